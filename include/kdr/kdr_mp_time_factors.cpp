/*
 * Packs and unpacks the map of curves; writing returns the map writer's result, reading returns
 * the stream's state.
 */
#include "kdr/kdr_mp_time_factors.h"

#include "kdr/kdr_marshal_demarshal.h"

bool KDR_MP_Time_Factors::marshal(ACE_OutputCDR& out) const
{
  return marshal_map(out, factors);
}

bool KDR_MP_Time_Factors::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_map(in, factors, version);
  return in.good_bit();
}
