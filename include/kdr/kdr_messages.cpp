/*
 * An empty body: both methods only report whether the stream is good.
 */
#include "kdr/kdr_messages.h"

bool KDR_MSG_Base::marshal(ACE_OutputCDR& out) const
{
  return out.good_bit();
}

bool KDR_MSG_Base::demarshal(ACE_InputCDR& in, const unsigned&, const bool&)
{
  return in.good_bit();
}
