/*
 * Checks that a framed KDR_VPN_On is a zero byte count with no body, so demarshal_with_length
 * leaves the next item readable.
 */
#include "kdr/kdr_vpn_on.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"

#include <gtest/gtest.h>

namespace {

TEST(KdrVPNOn, FramedAsAZeroByteCount)
{
  const KDR_VPN_On vpn;
  EXPECT_EQ(vpn.type_tag(), "vpn_on");
  EXPECT_EQ(to_hex(framed_of(vpn)), "00 00 00 00");
  InputBytes data(hex("00000000 07000000"));
  KDR_VPN_On back;
  back.demarshal_with_length(data.in, 50, false);
  unsigned next = 0;
  demarshal_item(data.in, next, 50);
  EXPECT_EQ(next, 7u);
}

} // namespace
