/*
 * Declares the temperature-and-voltage object, whose stream form is only its readings map.
 */
#ifndef KDR_TEMP_AND_VOLT_H
#define KDR_TEMP_AND_VOLT_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"

#include <map>
#include <string>

// Temperature and voltage readings by name.
class KDR_Temp_And_Volt : public KDR_Object_Impl<KDR_Temp_And_Volt>
{
public:
  static std::string class_type_tag();

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  // One value per name, ordered by name.
  std::map<std::string, float> readings_;
};

#endif
