/*
 * Declares the speed object, whose whole stream form is the entries map written and read in
 * kdr_speed.cpp.
 */
#ifndef KDR_SPEED_H
#define KDR_SPEED_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"

#include <map>
#include <set>
#include <string>
#include <utility>

// Per key a value and a sorted collection of values.
class KDR_Speed : public KDR_Object_Impl<KDR_Speed>
{
public:
  using Entry = std::pair<float, std::multiset<float>>;

  static std::string class_type_tag();

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  // Keys are unique and kept ascending; the multiset may hold equal values.
  std::map<unsigned, Entry> entries_;
};

#endif
