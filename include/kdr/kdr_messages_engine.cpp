/*
 * Packs and unpacks the engine status text, the message's only field; reading ignores the version.
 */
#include "kdr/kdr_messages_engine.h"

bool KDR_MSG_Engine_Status::marshal(ACE_OutputCDR& out) const
{
  marshal_string(out, status_);
  return out.good_bit();
}

bool KDR_MSG_Engine_Status::demarshal(ACE_InputCDR& in, const unsigned&, const bool&)
{
  demarshal_string(in, status_);
  return in.good_bit();
}
