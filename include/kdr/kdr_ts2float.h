#ifndef KDR_TS2FLOAT_H
#define KDR_TS2FLOAT_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"
#include "utils/timestamp.h"

#include <map>
#include <string>
#include <vector>

// A series of values keyed by time, at most one per millisecond.
class KDR_TS2Float : public KDR_Object_Impl<KDR_TS2Float>
{
public:
  KDR_TS2Float() = default;
  // A copy carries the series only: a fresh object part and no name of its own.
  KDR_TS2Float(const KDR_TS2Float& other);
  KDR_TS2Float& operator=(const KDR_TS2Float& other) = default;

  static std::string class_type_tag();

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;
  std::string name() const override;
  void set_name(const std::string& n) override;
  // One line per value: "2019-09-10T12:34:56.789Z", a tab, the value.
  std::vector<std::string> object_lines() const override;
  void object_lines(const std::vector<std::string>& lines) override;

  std::map<Timestamp, float> values;
  std::string file_name;
};

#endif
