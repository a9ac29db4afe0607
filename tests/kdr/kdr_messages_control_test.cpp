/*
 * Tests the replay control messages. A factory-made replay start carries a default payload until a
 * stream overwrites it, and a default replayed message holds zeros and writes a body of fixed
 * size.
 */
#include "kdr/kdr_messages_control.h"

#include "kdr/kdr_object_factory.h"
#include "support/bytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(ControlMessages, ReplayStartDefaultsToTheEngineReplayList)
{
  const std::unique_ptr<KDR_Object> made(kdr_object::factory("msg_object_replay_start"));
  auto& start = dynamic_cast<KDR_MSG_Object_Replay_Start&>(*made);
  using Payload = KDR_MSG_Object_Replay_Start::payload_type;
  EXPECT_EQ(start.value(), (Payload{{"/usr/engine/rply.list", "root"}, {true, 0}}));

  // Read over the default, the stream's payload wins; copies carry it.
  InputBytes data(hex("01000000 61 000000 00000000 00 000000 f9ffffff"));
  // Trace: string "a" plus one pad, an empty string, a false bool plus three pads, then -7.
  start.demarshal(data.in, 50, false);
  EXPECT_EQ(start.value(), (Payload{{"a", ""}, {false, -7}}));
  EXPECT_EQ(KDR_MSG_Object_Replay_Start(start).value(), start.value());
}

TEST(ControlMessages, ReplayedDefaultsToZeros)
{
  const KDR_MSG_Object_Replay_Replayed replayed;
  EXPECT_EQ(replayed.value(), (KDR_MSG_Object_Replay_Replayed::payload_type{{"", false}, {{0, 0}, {0.0f, 0}}}));
  // The second argument of body_of is the shift ahead of the body.
  EXPECT_EQ(body_of(replayed, 2).size(), 26u) << "two octets of alignment ahead of the string";
}

} // namespace
