/*
 * Declares the "map" object type, the ordered channel names that are written to and read from a
 * CDR stream as one vector.
 */
#ifndef KDR_CHANNEL_MAP_H
#define KDR_CHANNEL_MAP_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"

#include <string>
#include <vector>

// The names of the channels, in channel order.
class KDR_Channel_Map : public KDR_Object_Impl<KDR_Channel_Map>
{
public:
  static std::string class_type_tag() { return "map"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  std::vector<std::string> names_;
};

#endif
