/*
 * Stores the readings map as the object's whole body, read with the stream's version; the flag is
 * ignored.
 */
#include "kdr/kdr_temp_and_volt.h"

#include "kdr/kdr_marshal_demarshal.h"

std::string KDR_Temp_And_Volt::class_type_tag()
{
  return "tempandvolt";
}

bool KDR_Temp_And_Volt::marshal(ACE_OutputCDR& out) const
{
  return marshal_map(out, readings_);
}

bool KDR_Temp_And_Volt::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_assigned(in, readings_, version);
  return in.good_bit();
}
