#ifndef KDR_VPN_ON_H
#define KDR_VPN_ON_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"

#include <string>

// Says that the VPN is on: the object itself is the message, its body is empty.
class KDR_VPN_On : public KDR_Object_Impl<KDR_VPN_On>
{
public:
  static std::string class_type_tag() { return "vpn_on"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;
};

#endif
