#include "kdr/kdr_channel_map.h"

#include "kdr/kdr_marshal_demarshal.h"

bool KDR_Channel_Map::marshal(ACE_OutputCDR& out) const
{
  return marshal_vector(out, names_);
}

bool KDR_Channel_Map::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  // The list takes the stream's count, each name read in place; a count the stream
  // could not supply or cannot back is refused before the list changes.
  demarshal_vector(in, names_, version);
  return in.good_bit();
}
