/*
 * Writes and reads the offset map through the shared map helpers, as the whole body.
 */
#include "kdr/kdr_offsets.h"

#include "kdr/kdr_marshal_demarshal.h"

bool KDR_Offsets::marshal(ACE_OutputCDR& out) const
{
  return marshal_map(out, offsets_);
}

bool KDR_Offsets::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_map(in, offsets_, version);
  return in.good_bit();
}
