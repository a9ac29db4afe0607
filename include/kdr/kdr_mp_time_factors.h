#ifndef KDR_MP_TIME_FACTORS_H
#define KDR_MP_TIME_FACTORS_H

#include "kdr/kdr_interpolating_vector.h"
#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"

#include <map>
#include <string>

// A curve of multiplication factors per unsigned key. The record only stores and
// carries them; nothing here evaluates a curve.
class KDR_MP_Time_Factors : public KDR_Object_Impl<KDR_MP_Time_Factors>
{
public:
  static std::string class_type_tag() { return "mptf"; }

  bool marshal(ACE_OutputCDR& out) const override;
  // Each curve is read framed into a fresh curve, then assigned to its key.
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  std::map<unsigned, KDR_Interpolating_Vector> factors;
};

#endif
