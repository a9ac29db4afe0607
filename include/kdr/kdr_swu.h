#ifndef KDR_SWU_H
#define KDR_SWU_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"

#include <ace/Log_Priority.h>

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// The objects of one group, in the order they were added; never null.
using SWU_Vector = std::vector<std::unique_ptr<KDR_Object>>;
// Groups by name.
using SWU_Map = std::map<std::string, SWU_Vector>;

// A container of objects of any class, grouped by name, with log entries and a
// flag. It owns what it holds: copies clone every object, and reading rebuilds
// each one through the object factory from the tag written before it.
class KDR_SWU : public KDR_Object_Impl<KDR_SWU>
{
public:
  // A log priority as its number: a stream may carry any 32-bit value, which the
  // enumeration itself cannot hold.
  using Log_Priority = std::underlying_type_t<ACE_Log_Priority>;
  using Log_Entry = std::pair<Log_Priority, std::pair<std::string, std::string>>;

  // Containers nested deeper than this in a stream are refused.
  static constexpr unsigned max_nesting = 64;

  KDR_SWU() = default;
  KDR_SWU(const KDR_SWU& other);
  KDR_SWU& operator=(const KDR_SWU& other);
  ~KDR_SWU() override = default;

  static std::string class_type_tag() { return "swu"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;
  std::string name() const override;
  void set_name(const std::string& name) override;

  // Deletes every object and empties the log; the file name stays.
  void clear();

  SWU_Map groups;
  std::vector<Log_Entry> log;
  bool flag = false;
  std::string file_name;

private:
  static SWU_Map clone_groups(const SWU_Map& groups);
  // Reads one held object: its tag, body and header; null when the stream fails.
  static std::unique_ptr<KDR_Object> demarshal_held(ACE_InputCDR& in, const unsigned& version, const bool& partial);
};

#endif
