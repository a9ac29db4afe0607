#ifndef KDR_CF_H
#define KDR_CF_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// Calibration factors: a base factor, its compensation curves, the W1 adjustment
// and factors by key.
class KDR_CF : public KDR_Object_Impl<KDR_CF>
{
public:
  // Abscissae, then the factor at each of them.
  using Curve = std::pair<std::vector<float>, std::vector<float>>;

  static std::string class_type_tag() { return "cf"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  float factor_ = 1;
  bool temp_comp_enabled_ = false;
  Curve temp_comp_;
  bool tod_comp_enabled_ = false;
  Curve tod_comp_;
  // Copied with the object but never stored.
  bool cf_speed_comp_enabled_ = false;
  Curve cf_speed_comp_;
  bool adjust_W1_enabled_ = false;
  float adjust_W1_percent_ = 0;
  bool adjust_W1_across_all_axles_ = false;
  bool adjust_W1_speed_comp_enabled_ = false;
  Curve adjust_W1_speed_comp_;
  std::map<unsigned, float> factors_;
};

#endif
