#include "kdr/kdr_mp_factors.h"

#include "kdr/kdr_marshal_demarshal.h"

// The map comes first although `number` is declared before it.
bool KDR_MP_Factors::marshal(ACE_OutputCDR& out) const
{
  marshal_map(out, factors);
  marshal_item(out, number);
  marshal_item(out, default_factor);
  return out.good_bit();
}

bool KDR_MP_Factors::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_map(in, factors, version);
  demarshal_item(in, number, version);
  demarshal_item(in, default_factor, version);
  return in.good_bit();
}
