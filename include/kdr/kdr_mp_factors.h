#ifndef KDR_MP_FACTORS_H
#define KDR_MP_FACTORS_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"

#include <map>
#include <string>

// Multiplication factors keyed by an unsigned number, with a default factor.
// The record only stores and carries them; nothing here looks a factor up.
class KDR_MP_Factors : public KDR_Object_Impl<KDR_MP_Factors>
{
public:
  static std::string class_type_tag() { return "mpf"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  unsigned number = 0;
  std::map<unsigned, float> factors;
  float default_factor = 1.0f;
};

#endif
