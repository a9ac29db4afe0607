/*
 * Writes reconstruction items in their newest form and reads older forms by version: before 14
 * only the distance bounds and index lists, before 26 also the force flag, and from 26 on the
 * ratio map and reference axle too.
 */
#include "kdr/kdr_reconstruct.h"

#include "kdr/kdr_marshal_demarshal.h"

bool KDR_Reconstruct_Item::marshal(ACE_OutputCDR& out) const
{
  marshal_vector(out, min_axle_distance);
  marshal_vector(out, max_axle_distance);
  marshal_vector(out, index_value_lists);
  marshal_bool(out, force);
  marshal_map(out, ratio_ratios);
  // Stays last, matching the read order the version gates below rely on.
  marshal_item(out, ratio_reference_axle);
  return out.good_bit();
}

bool KDR_Reconstruct_Item::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_vector(in, min_axle_distance, version);
  demarshal_vector(in, max_axle_distance, version);
  demarshal_vector(in, index_value_lists, version);
  // Fields the stream lacks keep their current values rather than being reset.
  if (version < 14)
    return in.good_bit();
  demarshal_bool(in, force);
  if (version < 26)
    return in.good_bit();
  demarshal_map(in, ratio_ratios, version);
  demarshal_item(in, ratio_reference_axle, version);
  return in.good_bit();
}

bool KDR_Reconstruct::marshal(ACE_OutputCDR& out) const
{
  return marshal_vector(out, items);
}

bool KDR_Reconstruct::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  // Items already held are read in place: each keeps what its version does not carry.
  demarshal_vector(in, items, version);
  return in.good_bit();
}
