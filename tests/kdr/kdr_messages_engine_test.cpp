/*
 * Tests the engine messages. A relaunch travels under the launch tag, so the factory rebuilds it
 * as a plain launch message. Engine status writes the same body as a scalar string message at any
 * alignment. The process-and-queue status packs two maps into one body. Bodies come from body_of
 * and are compared byte for byte with hex.
 */
#include "kdr/kdr_messages_engine.h"

#include "kdr/kdr_object_factory.h"
#include "kdr/kdr_packed_object.h"
#include "support/bytes.h"
#include "support/errors.h"
#include "support/object_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace {

// Whether the object is of class T itself, not of a class derived from it.
template <class T>
bool is_exactly(const KDR_Object& object)
{
  // typeid on a reference to a polymorphic object yields its dynamic type, so a derived class does
  // not match.
  return typeid(object) == typeid(T);
}

// A scalar message with a string payload, used as the byte-for-byte reference for engine status.
class String_Message : public KDR_MSG_Scalar<String_Message, std::string>
{
public:
  using KDR_MSG_Scalar::KDR_MSG_Scalar;
  static std::string class_type_tag() { return "msg_test_string"; }
};

TEST(EngineMessages, RelaunchTravelsAsLaunch)
{
  KDR_MSG_MCP_Relaunch_Process relaunch;
  EXPECT_EQ(relaunch.type_tag(), "msg_mcp_launch_process");
  const std::unique_ptr<KDR_Object> made(kdr_object::factory("msg_mcp_launch_process"));
  ASSERT_TRUE(is_exactly<KDR_MSG_MCP_Launch_Process>(*made));
  EXPECT_EQ(static_cast<KDR_MSG_MCP_Launch_Process&>(*made).value(), (std::pair<std::string, bool>{"", false}));

  relaunch.set_value({"engine", true});
  // Cloning keeps the relaunch class; only the trip through the factory by type tag turns it into
  // a launch message.
  EXPECT_TRUE(is_exactly<KDR_MSG_MCP_Relaunch_Process>(*std::unique_ptr<KDR_Object>(relaunch.clone())));
  const KDR_Packed_Object packed(relaunch, false);
  const std::unique_ptr<KDR_Object> rebuilt(kdr_object::factory(packed.type()));
  rebuilt->unpack(packed, false);
  ASSERT_TRUE(is_exactly<KDR_MSG_MCP_Launch_Process>(*rebuilt));
  EXPECT_EQ(static_cast<KDR_MSG_MCP_Launch_Process&>(*rebuilt).value(), relaunch.value());
}

TEST(EngineMessages, EngineStatusWritesAStringPayload)
{
  // Shifts 0 to 3 check that the padding ahead of the string matches too.
  for (const std::string text : {"", "ok", "abcde"})
    for (size_t shift = 0; shift < 4; ++shift)
      EXPECT_EQ(to_hex(body_of(KDR_MSG_Engine_Status(text), shift)), to_hex(body_of(String_Message(text), shift)));
  EXPECT_EQ(to_hex(body_of(KDR_MSG_Engine_Status("ok"))), "02 00 00 00 6f 6b");

  KDR_MSG_Engine_Status status("old");
  InputBytes data(hex("02000000 6f6b"));
  status.demarshal(data.in, 50, false);
  EXPECT_EQ(status.status(), "ok");
  InputBytes too_long(hex("01000001"));
  // The overlong length throws, and the status read before it is kept.
  EXPECT_EQ(error_of([&] { status.demarshal(too_long.in, 50, false); }), "Demarshalled length exceeds limit");
  EXPECT_EQ(status.status(), "ok");
  EXPECT_EQ(KDR_MSG_Engine_Status(status).status(), "ok");
}

TEST(EngineMessages, ProcessAndQueueStatusInOneBody)
{
  KDR_MSG_Engine_Process_And_Queue_Status both;
  both.set_value({{{"b", {false, 2.0f}}, {"a", {true, 0.5f}}}, {{"q", 3}}});
  // Map entries come out in key order, "a" before "b". Each entry is a string, a bool, two pads
  // and a float, followed by the one-entry queue map holding "q" with the value 3.
  EXPECT_EQ(to_hex(body_of(both)), to_hex(hex("02000000"
                                              "01000000 61 01 0000 0000003f"
                                              "01000000 62 00 0000 00000040"
                                              "01000000 01000000 71 000000 03000000")));

  // A copy is a new message with the source's maps.
  Object_State<KDR_MSG_Engine_Process_And_Queue_Status> source;
  source.set_value(both.value());
  source.set_state(Timestamp(1, 0), "stored", {"line"});
  const std::unique_ptr<KDR_Object> clone(source.clone());
  const auto& copy = static_cast<const KDR_MSG_Engine_Process_And_Queue_Status&>(*clone);
  EXPECT_EQ(copy.value(), both.value());
  // The clone gets a fresh timestamp later than the source's 1 s, a name built from that timestamp
  // and the type tag, and none of the source's lines.
  EXPECT_GT(copy.timestamp().seconds(), 1);
  EXPECT_EQ(copy.name(), copy.timestamp().str("-", true) + ".msg_mcp_process_and_queue_status");
  EXPECT_TRUE(lines_of(copy).empty());
}

} // namespace
