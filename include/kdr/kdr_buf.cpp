/*
 * Stores a byte vector in its CDR vector form; a read reports the stream's state.
 */
#include "kdr/kdr_buf.h"

#include "kdr/kdr_marshal_demarshal.h"

bool KDR_Buf::marshal(ACE_OutputCDR& out) const
{
  return marshal_vector(out, bytes);
}

bool KDR_Buf::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_vector(in, bytes, version);
  return in.good_bit();
}
