#ifndef KDR_DISTRIBUTION_H
#define KDR_DISTRIBUTION_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"

#include <map>
#include <string>

// A table of values by bin. Averaging adds another distribution's values bin by bin:
// the table then holds running sums, which callers divide themselves.
class KDR_Distribution : public KDR_Object_Impl<KDR_Distribution>
{
public:
  static std::string class_type_tag();

  bool marshal(ACE_OutputCDR& out) const override;
  // Streams below format version 12 are refused with std::invalid_argument.
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;
  // With `first`, or while this table is empty, the table becomes a copy of the other's;
  // otherwise both must have the same bins. Anything else throws std::invalid_argument
  // and leaves the table as it was.
  void add_to_average(const KDR_Object& other, const bool& first) override;

  std::map<unsigned, float> histogram;
};

// Distributions by key, with a file name of their own.
class KDR_Distributions : public KDR_Object_Impl<KDR_Distributions>
{
public:
  static std::string class_type_tag();

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;
  std::string name() const override;
  void set_name(const std::string& n) override;
  // Averages each of the other's distributions into the one under the same key,
  // adding an empty one where this set has none. A distribution that refuses stops
  // the walk: the keys before it keep their new sums, it and the later ones are unchanged.
  void add_to_average(const KDR_Object& other, const bool& first) override;

  std::map<unsigned, KDR_Distribution> distributions;
  std::string file_name;
};

#endif
