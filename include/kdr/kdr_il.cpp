#include "kdr/kdr_il.h"

#include "kdr/kdr_marshal_demarshal.h"

KDR_IL_Knot::KDR_IL_Knot(const KDR_IL_Knot& other)
  : KDR_Object_Impl(), position(other.position), value(other.value), range_1(other.range_1), range_2(other.range_2)
{
}

bool KDR_IL_Knot::marshal(ACE_OutputCDR& out) const
{
  marshal_item(out, position);
  marshal_item(out, value);
  marshal_item(out, range_1);
  marshal_item(out, range_2);
  return out.good_bit();
}

bool KDR_IL_Knot::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_item(in, position, version);
  demarshal_item(in, value, version);
  // The ranges are rebuilt through their two-value constructor, which raises an
  // upper bound stored below the lower one to the lower one. A bound the stream
  // cannot supply keeps its value.
  float bounds[4] = {range_1.lower(), range_1.upper(), range_2.lower(), range_2.upper()};
  for (float& bound : bounds)
    demarshal_item(in, bound, version);
  range_1 = Intrvl<float>(bounds[0], bounds[1]);
  range_2 = Intrvl<float>(bounds[2], bounds[3]);
  return in.good_bit();
}
