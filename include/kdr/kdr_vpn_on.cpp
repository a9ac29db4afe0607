/*
 * Neither direction moves any bytes; each reports only the stream's state.
 */
#include "kdr/kdr_vpn_on.h"

bool KDR_VPN_On::marshal(ACE_OutputCDR& out) const
{
  return out.good_bit();
}

bool KDR_VPN_On::demarshal(ACE_InputCDR& in, const unsigned&, const bool&)
{
  return in.good_bit();
}
