/*
 * Declares a record that holds float offsets keyed by unsigned numbers, kept in a map that forms
 * its entire body.
 */
#ifndef KDR_OFFSETS_H
#define KDR_OFFSETS_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"

#include <map>
#include <string>

// Offsets by key.
class KDR_Offsets : public KDR_Object_Impl<KDR_Offsets>
{
public:
  static std::string class_type_tag() { return "offsets"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  std::map<unsigned, float> offsets_;
};

#endif
