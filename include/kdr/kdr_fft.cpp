/*
 * Streams a spectrum as its values, counter and scalar, and a PSD as its map of spectra by key.
 * Both are read back with the matching helpers in the same order.
 */
#include "kdr/kdr_fft.h"

#include "kdr/kdr_marshal_demarshal.h"

bool KDR_Spectrum::marshal(ACE_OutputCDR& out) const
{
  marshal_vector(out, values_);
  // The order of these three writes must stay in step with demarshal below.
  marshal_item(out, counter_);
  marshal_item(out, scalar_);
  return out.good_bit();
}

bool KDR_Spectrum::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_vector(in, values_, version);
  demarshal_item(in, counter_, version);
  demarshal_item(in, scalar_, version);
  return in.good_bit();
}

bool KDR_PSD::marshal(ACE_OutputCDR& out) const
{
  return marshal_map(out, spectra_);
}

bool KDR_PSD::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  // Each spectrum is read into a fresh object, then assigned to its key.
  demarshal_map(in, spectra_, version);
  return in.good_bit();
}
