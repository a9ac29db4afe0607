/*
 * Declares the spectrum and PSD record classes, each with a static type tag and marshal and
 * demarshal overrides defined in kdr_fft.cpp.
 */
#ifndef KDR_FFT_H
#define KDR_FFT_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"

#include <map>
#include <string>
#include <vector>

// One spectrum: its values, a counter and a scalar.
class KDR_Spectrum : public KDR_Object_Impl<KDR_Spectrum>
{
public:
  static std::string class_type_tag() { return "spectrum"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  std::vector<float> values_;
  // Initialized to zero, so a spectrum that has not been filled still marshals defined values.
  unsigned counter_ = 0;
  float scalar_ = 0;
};

// Power spectral densities: spectra by key.
class KDR_PSD : public KDR_Object_Impl<KDR_PSD>
{
public:
  static std::string class_type_tag() { return "psd"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  std::map<unsigned, KDR_Spectrum> spectra_;
};

#endif
