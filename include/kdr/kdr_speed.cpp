/*
 * Stores the speed entries as the object's whole body; reading ignores the flag.
 */
#include "kdr/kdr_speed.h"

#include "kdr/kdr_marshal_demarshal.h"

std::string KDR_Speed::class_type_tag()
{
  return "speed";
}

bool KDR_Speed::marshal(ACE_OutputCDR& out) const
{
  return marshal_map(out, entries_);
}

bool KDR_Speed::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_assigned(in, entries_, version);
  return in.good_bit();
}
