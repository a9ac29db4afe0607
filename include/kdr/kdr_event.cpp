#include "kdr/kdr_event.h"

#include "kdr/kdr_marshal_demarshal.h"

bool KDR_Module_Trace_Item::marshal(ACE_OutputCDR& out) const
{
  marshal_item(out, text_1);
  marshal_item(out, text_2);
  marshal_item(out, time);
  return out.good_bit();
}

bool KDR_Module_Trace_Item::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_item(in, text_1, version);
  demarshal_item(in, text_2, version);
  demarshal_item(in, time, version);
  return in.good_bit();
}
