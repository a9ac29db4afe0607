/*
 * Writes the calibration factors to a CDR stream and reads them back in the same field order, with
 * the reader stopping early for older format versions. The cf speed compensation curve is neither
 * written nor read.
 */
#include "kdr/kdr_cf.h"

#include "kdr/kdr_marshal_demarshal.h"

// The W1 adjustment settings come before the curves: they are the oldest part of
// the form.
bool KDR_CF::marshal(ACE_OutputCDR& out) const
{
  marshal_item(out, factor_);
  marshal_bool(out, adjust_W1_enabled_);
  marshal_item(out, adjust_W1_percent_);
  marshal_bool(out, adjust_W1_across_all_axles_);
  marshal_bool(out, temp_comp_enabled_);
  marshal_pair(out, temp_comp_);
  marshal_bool(out, tod_comp_enabled_);
  marshal_pair(out, tod_comp_);
  marshal_bool(out, adjust_W1_speed_comp_enabled_);
  marshal_pair(out, adjust_W1_speed_comp_);
  marshal_map(out, factors_);
  return out.good_bit();
}

bool KDR_CF::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_item(in, factor_, version);
  demarshal_bool(in, adjust_W1_enabled_);
  demarshal_item(in, adjust_W1_percent_, version);
  demarshal_bool(in, adjust_W1_across_all_axles_);
  // Streams before version 10 end after the W1 adjustment, and the later fields keep their current
  // values.
  if (version < 10)
    return in.good_bit();
  demarshal_bool(in, temp_comp_enabled_);
  demarshal_pair(in, temp_comp_, version);
  demarshal_bool(in, tod_comp_enabled_);
  demarshal_pair(in, tod_comp_, version);
  demarshal_bool(in, adjust_W1_speed_comp_enabled_);
  demarshal_pair(in, adjust_W1_speed_comp_, version);
  // Only version 23 and later streams carry the factors by key.
  if (version < 23)
    return in.good_bit();
  demarshal_map(in, factors_, version);
  return in.good_bit();
}
