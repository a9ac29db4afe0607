/*
 * Tests the generic message templates and the engine, control, replay and connection messages. Two
 * test-only classes wrap the empty and single-payload templates so each payload type can be
 * written at start offsets 0 to 3, read back and compared, and its default body checked. Further
 * tests pin down framing by version, string and flag alignment, configuration reading with its
 * change callback, time normalisation, the string length limit, and how maps, vectors and packed
 * objects are replaced or kept on bad input. A last table runs every listed tag through the
 * factory, its default body, read-back and clone.
 */
#include "kdr/kdr_messages.h"

#include "kdr/kdr_buf.h"
#include "kdr/kdr_conf.h"
#include "kdr/kdr_messages_control.h"
#include "kdr/kdr_messages_engine.h"
#include "kdr/kdr_object_factory.h"
#include "kdr/kdr_packed_object.h"
#include "support/bytes.h"
#include "support/errors.h"
#include "support/object_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

// A message with no payload, so its body is empty.
class Test_Empty_Message : public KDR_MSG_Empty<Test_Empty_Message>
{
public:
  static std::string class_type_tag() { return "msg_test_empty"; }
};

// One payload of type T under the shared tag "msg_test"; the inherited constructors let a value be
// passed at construction.
template <class T>
class Test_Message : public KDR_MSG_Scalar<Test_Message<T>, T>
{
public:
  using KDR_MSG_Scalar<Test_Message<T>, T>::KDR_MSG_Scalar;
  static std::string class_type_tag() { return "msg_test"; }
};

// What the framed body of `message` reads back to: written after `shift` octets,
// read at `version` into a fresh message of its class.
std::string read_back(const KDR_Object& message, size_t shift, unsigned version = 50)
{
  ACE_OutputCDR out = kdr_output_cdr();
  // Shift octets go ahead of the frame, so padding inside the body depends on the start offset.
  write_shift(out, shift);
  message.marshal_with_length(out);
  InputBytes data(cdr_bytes(out));
  // Skipping the same octets starts the reader where the frame began.
  data.in.skip_bytes(shift);
  const std::unique_ptr<KDR_Object> back(message.create());
  // The return value is not checked; the stream's state and its remaining length are checked after
  // this call.
  back->demarshal_with_length(data.in, version, false);
  EXPECT_TRUE(data.in.good_bit());
  EXPECT_EQ(data.in.length(), 0u);
  // The rewritten body at the same shift is returned, so callers compare it with the original's
  // body.
  return body_of(*back, shift);
}

// The default body of a payload type, and a value of it that writes and reads back
// at every start offset; reading the default body over that value empties it again.
template <class T>
void check_payload(const std::string& default_hex, const T& sample)
{
  // Failures name the payload type, since one test runs many types.
  SCOPED_TRACE(typeid(T).name());
  const Test_Message<T> empty;
  EXPECT_EQ(to_hex(body_of(empty)), to_hex(hex(default_hex)));
  const Test_Message<T> filled(sample);
  for (size_t shift = 0; shift < 4; ++shift)
    EXPECT_EQ(to_hex(read_back(filled, shift)), to_hex(body_of(filled, shift))) << "shift " << shift;
  // The sample must differ from the default, or the overwrite check below would prove nothing.
  EXPECT_NE(body_of(filled), body_of(empty));
  Test_Message<T> overwritten(sample);
  // Reading the default body over the sample must replace every part of it, lists and maps
  // included, not merge into it.
  InputBytes data(body_of(empty));
  overwritten.demarshal(data.in, 50, false);
  EXPECT_EQ(to_hex(body_of(overwritten)), to_hex(body_of(empty)));
}

KDR_Packed_Object sample_packed()
{
  KDR_Buf buf;
  buf.bytes = {'a', 'b', 'c'};
  return KDR_Packed_Object(buf, false);
}

// One section "s" with key k set to v, as a later check reads back.
KDR_Conf sample_conf()
{
  KDR_Conf conf;
  conf.object_lines({"[s]", "k=v"});
  return conf;
}

using Process_Status = std::map<std::string, std::pair<bool, float>>;
using Queue_Status = std::map<std::string, unsigned>;

TEST(MessagePayloads, EveryPayloadTypeDefaultsAndRoundTrips)
{
  const std::string zero = "00000000";
  // A default packed object writes six zero words.
  const std::string packed = zero + zero + zero + zero + zero + zero;
  check_payload<std::string>(zero, "abc");
  check_payload<std::pair<std::string, std::vector<std::string>>>(zero + zero, {"a", {"", "bc"}});
  check_payload<std::pair<std::string, KDR_Packed_Object>>(zero + packed, {"p", sample_packed()});
  check_payload<ACE_Time_Value>(zero + zero, ACE_Time_Value(-5, -7));
  // Default trace: an empty string, a false octet and three padding octets before the next aligned
  // word, then two unsigned values, a float and an unsigned, all zero.
  check_payload<std::pair<std::pair<std::string, bool>, std::pair<std::pair<unsigned, unsigned>, std::pair<float, unsigned>>>>(
    zero + "00 000000" + zero + zero + zero + zero, {{"r", true}, {{1, 2}, {0.5f, 3}}});
  check_payload<std::pair<std::pair<std::string, std::string>, std::pair<bool, int>>>(zero + zero + "00 000000" + zero,
                                                                                      {{"a", "bc"}, {true, -1}});
  check_payload<std::vector<unsigned>>(zero, {7, 9});
  check_payload<float>(zero, -1.5f);
  check_payload<std::vector<Timestamp>>(zero, {Timestamp(1, 2), Timestamp(-3, 0)});
  check_payload<std::pair<std::string, std::vector<std::pair<float, std::pair<float, unsigned>>>>>(
    zero + zero, {"p", {{0.25f, {0.5f, 4}}}});
  check_payload<std::pair<std::string, std::vector<float>>>(zero + zero, {"f", {1.0f, 2.0f}});
  check_payload<std::vector<std::string>>(zero, {"x", "yz"});
  // Default configuration: byte count 8, flag 1 in a four-octet word, empty text.
  check_payload<KDR_Conf>("08000000 01000000" + zero, sample_conf());
  check_payload<std::vector<std::pair<std::string, KDR_Packed_Object>>>(zero, {{"a", sample_packed()}, {"b", {}}});
  check_payload<std::pair<std::string, std::vector<char>>>(zero + zero, {"b", {'\0', 'x'}});
  check_payload<std::pair<KDR_Packed_Object, std::string>>(packed + zero, {sample_packed(), "e"});
  check_payload<std::pair<std::string, std::vector<KDR_Packed_Object>>>(zero + zero, {"s", {sample_packed()}});
  check_payload<unsigned>(zero, 0xfffffffeu);
  check_payload<std::map<unsigned, std::pair<std::string, unsigned>>>(zero, {{2, {"q", 5}}, {1, {"", 0}}});
  check_payload<std::pair<Process_Status, Queue_Status>>(zero + zero, {{{"p", {true, 1.0f}}}, {{"q", 2}}});
  check_payload<Process_Status>(zero, {{"b", {false, 2.0f}}, {"a", {true, 0.5f}}});
  check_payload<Queue_Status>(zero, {{"b", 1}, {"a", 2}});
  check_payload<std::pair<std::string, std::string>>(zero + zero, {"a", "b"});
  // The flag octet ends the body with no padding after it.
  check_payload<std::pair<std::string, bool>>(zero + "00", {"a", true});
}

// An empty message frames as a zero count; readers at version 42 and up read that count, and older
// ones read nothing.
TEST(MessageBase, EmptyBodyFramedAsItsCountAlone)
{
  const Test_Empty_Message m;
  EXPECT_EQ(body_of(m), "");
  ACE_OutputCDR out = kdr_output_cdr();
  m.marshal_with_length(out);
  EXPECT_EQ(to_hex(cdr_bytes(out)), "00 00 00 00");
  for (const unsigned version : {42u, 41u}) {
    InputBytes data(hex("00000000 07000000"));
    Test_Empty_Message back;
    back.demarshal_with_length(data.in, version, false);
    // At 42 the count takes four octets and 07000000 remains; at 41 nothing is taken and all eight
    // octets remain.
    EXPECT_EQ(data.in.length(), version >= 42 ? 4u : 8u) << version;
  }
  EXPECT_EQ(m.version(), 50u);
  EXPECT_EQ(error_of([&] { m.object_lines(); }), "class 'msg_test_empty' does not have object_lines()");
  // add_to_average, like object_lines, throws an error naming the class.
  EXPECT_EQ(error_of([&] { Test_Empty_Message().add_to_average(m, false); }),
            "class 'msg_test_empty' does not have add_to_average()");
}

// Rows of {what, payload, body after `shift` octets}: strings and booleans unaligned,
// four-byte items aligned from the stream start.
TEST(MessagePayloads, StringAndFlagPairBytes)
{
  using Pair = std::pair<std::string, bool>;
  const struct
  {
    const char* what;
    Pair payload;
    size_t shift;
    // Excludes the shift octets but includes the padding they cause.
    const char* bytes;
  } rows[] = {
    {"at the start", {"abc", true}, 0, "03000000 616263 01"},
    {"after one octet", {"abc", true}, 1, "000000 03000000 616263 01"},
    {"after three octets", {"abc", true}, 3, "00 03000000 616263 01"},
    {"empty string", {"", true}, 0, "00000000 01"},
    {"false", {"x", false}, 2, "0000 01000000 78 00"},
  };
  for (const auto& row : rows) {
    const Test_Message<Pair> m(row.payload);
    EXPECT_EQ(to_hex(body_of(m, row.shift)), to_hex(hex(row.bytes))) << row.what;
    InputBytes data(std::string(row.shift, '\0') + hex(row.bytes));
    data.in.skip_bytes(row.shift);
    // The reader starts from "old" and the opposite flag, so both members must be overwritten.
    Test_Message<Pair> back({"old", !row.payload.second});
    back.demarshal(data.in, 50, false);
    EXPECT_EQ(back.value(), row.payload) << row.what;
  }
  // A non-zero octet reads as true.
  InputBytes data(hex("00000000 07"));
  Test_Message<Pair> back;
  back.demarshal(data.in, 50, false);
  EXPECT_TRUE(back.value().second);
}

TEST(MessagePayloads, ValueValueRefAndSetValue)
{
  Test_Message<unsigned> u;
  Test_Message<float> f;
  EXPECT_EQ(u.value(), 0u);
  EXPECT_EQ(f.value(), 0.0f);
  EXPECT_EQ(to_hex(body_of(u)), "00 00 00 00");
  u.set_value(7);
  // value_ref gives the held value to change in place: 7 becomes 8.
  u.value_ref() += 1;
  EXPECT_EQ(u.value(), 8u);
}

// Counts change-callback calls; each test resets it before use.
int callbacks = 0;
void count_callback(void*, KDR_Conf*)
{
  ++callbacks;
}

// The default configuration: the flag true, an empty entry text.
TEST(MessagePayloads, ConfigurationFramedAndVersioned)
{
  // Bodies of the default configuration at each version: from 42 the byte count 8 leads, at 41 and
  // 23 there is no count, and at 22 a further zero word comes before the flag.
  const struct
  {
    unsigned version;
    const char* bytes;
  } rows[] = {
    {50, "08000000 01000000 00000000"},
    {42, "08000000 01000000 00000000"},
    {41, "01000000 00000000"},
    {23, "01000000 00000000"},
    {22, "00000000 01000000 00000000"},
  };
  EXPECT_EQ(to_hex(body_of(Test_Message<KDR_Conf>())), to_hex(hex(rows[0].bytes)));
  for (const auto& row : rows) {
    InputBytes data(hex(row.bytes));
    // Starts from the sample, so the read must clear its section and restore the flag.
    Test_Message<KDR_Conf> m(sample_conf());
    EXPECT_FALSE(m.value().flag());
    // The callback sits on the held configuration, so a read through the message triggers it.
    m.value_ref().set_change_callback(count_callback, nullptr);
    callbacks = 0;
    m.demarshal(data.in, row.version, false);
    EXPECT_EQ(callbacks, 2) << "cleared, then filled: " << row.version;
    EXPECT_EQ(data.in.length(), 0u) << row.version;
    EXPECT_TRUE(m.value_ref().sections().empty()) << row.version;
    EXPECT_TRUE(m.value_ref().flag()) << row.version;
  }
  // A longer body from a newer writer is passed over.
  InputBytes data(hex("0c000000 01000000 00000000 4e455721 05000000"));
  Test_Message<KDR_Conf> m;
  m.demarshal(data.in, 50, false);
  unsigned after = 0;
  data.in.read_ulong(after);
  EXPECT_EQ(after, 5u);
}

TEST(MessagePayloads, ConfigurationCallbackAndCopies)
{
  Test_Message<KDR_Conf> m;
  callbacks = 0;
  // set_value fires the held configuration's callback only once one is installed.
  m.set_value(sample_conf());
  EXPECT_EQ(callbacks, 0) << "no callback installed";
  m.value_ref().set_change_callback(count_callback, nullptr);
  m.set_value(sample_conf());
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(m.value_ref().sections().at("s").at("k"), "v");

  // value() is a copy: the flag false and no callback, the held one unchanged.
  const Test_Message<KDR_Conf> fresh;
  EXPECT_FALSE(fresh.value().flag());
  // Index 4 is the first octet after the byte count: the written flag is 1, though the copy from
  // value() reports false.
  EXPECT_EQ(body_of(fresh)[4], '\1');
  KDR_Conf copy = m.value();
  callbacks = 0;
  copy.clear();
  // Clearing a copy does not reach the callback; clearing through value_ref does.
  EXPECT_EQ(callbacks, 0);
  m.value_ref().clear();
  EXPECT_EQ(callbacks, 1);
}

// Sets seconds and microseconds separately, so an out-of-range microsecond count stays as given.
ACE_Time_Value time_value(time_t sec, suseconds_t usec)
{
  ACE_Time_Value tv;
  tv.sec(sec);
  tv.usec(usec);
  return tv;
}

TEST(MessagePayloads, TimesWrittenAsTheyStandAndReadNormalised)
{
  KDR_MSG_Sleep sleep;
  EXPECT_EQ(to_hex(body_of(sleep)), to_hex(hex("00000000 00000000")));
  // Two and a half seconds in the microseconds are held as set ...
  sleep.set_value(time_value(1, 2500000));
  EXPECT_EQ(sleep.value().sec(), 1);
  EXPECT_EQ(sleep.value().usec(), 2500000);
  EXPECT_EQ(KDR_MSG_Sleep(sleep).value().usec(), 2500000);
  // 2500000 is 0x2625a0, written little-endian as a0252600 after the seconds.
  EXPECT_EQ(to_hex(body_of(sleep)), to_hex(hex("01000000 a0252600")));
  // ... and carried into the seconds when read; the signs are made to agree.
  const struct
  {
    const char* bytes;
    time_t sec;
    suseconds_t usec;
  } rows[] = {
    {"01000000 a0252600", 3, 500000},
    {"01000000 a01ce9ff", 0, -500000},
    {"ffffffff 20a10700", 0, -500000},
  };
  for (const auto& row : rows) {
    InputBytes data(hex(row.bytes));
    KDR_MSG_Sleep back;
    back.demarshal(data.in, 50, false);
    EXPECT_EQ(back.value().sec(), row.sec) << row.bytes;
    EXPECT_EQ(back.value().usec(), row.usec) << row.bytes;
  }

  // Time stamps are written ACE-normalised and read as stored.
  KDR_MSG_Latency latency;
  latency.set_value({Timestamp(1, 2500000)});
  // Count 1, then 3 s and 500000 (20a10700): the 2500000 microseconds are carried into the seconds
  // on writing.
  EXPECT_EQ(to_hex(body_of(latency)), to_hex(hex("01000000 03000000 20a10700")));
  InputBytes data(hex("01000000 01000000 a0252600"));
  latency.demarshal(data.in, 50, false);
  ASSERT_EQ(latency.value().size(), 1u);
  EXPECT_EQ(latency.value()[0].seconds(), 1);
  // Reading keeps 1 s and 2500000 as stored, unlike the Sleep message's reader.
  EXPECT_EQ(latency.value()[0].microseconds(), 2500000);
}

TEST(MessagePayloads, StringLengthLimit)
{
  // 0x1000000 (16777216) is the longest string accepted; one more is refused.
  for (const ACE_CDR::ULong length : {0x1000000u, 0x1000001u}) {
    std::string bytes(4, '\0');
    std::memcpy(&bytes[0], &length, 4);
    // The full length of octets follows, so only the limit can cause the refusal, not missing
    // data.
    bytes.append(length, 'a');
    InputBytes data(bytes);
    Test_Message<std::string> m("old");
    const std::string error = error_of([&] { m.demarshal(data.in, 50, false); });
    if (length == 0x1000000u) {
      EXPECT_EQ(error, "no exception");
      EXPECT_EQ(m.value().size(), length);
    }
    else {
      EXPECT_EQ(error, "Demarshalled length exceeds limit");
      // A refused string leaves the old value.
      EXPECT_EQ(m.value(), "old");
    }
  }
}

TEST(MessagePayloads, MapsReplaceTheirEntries)
{
  // Each process: its name, the flag, and the float aligned to four from the stream start.
  const struct
  {
    const char* name;
    const char* bytes;
  } rows[] = {
    {"a", "01000000 01000000 61 01 0000 0000c03f"},
    {"ab", "01000000 02000000 6162 01 00 0000c03f"},
    {"abc", "01000000 03000000 616263 01 0000c03f"},
  };
  for (const auto& row : rows) {
    KDR_MSG_Engine_Process_Status m;
    m.set_value({{row.name, {true, 1.5f}}});
    EXPECT_EQ(to_hex(body_of(m)), to_hex(hex(row.bytes))) << row.name;
    InputBytes data(hex(row.bytes));
    KDR_MSG_Engine_Process_Status back;
    // The existing entry "z" must be gone after the read, not merged with the new one.
    back.set_value({{"z", {false, 0.0f}}});
    back.demarshal(data.in, 50, false);
    EXPECT_EQ(back.value(), m.value()) << row.name;
  }
  // Names in byte order; a repeated name keeps the later value.
  KDR_MSG_Engine_Queue_Status queues;
  queues.set_value({{"b", 2}, {"a", 1}});
  // Written in key order, "a" before "b", though set the other way round.
  EXPECT_EQ(to_hex(body_of(queues)), to_hex(hex("02000000 01000000 61 000000 01000000 01000000 62 000000 02000000")));
  InputBytes data(hex("02000000 01000000 61 000000 01000000 01000000 61 000000 02000000"));
  KDR_MSG_Engine_Queue_Status back;
  back.set_value({{"z", 9}});
  back.demarshal(data.in, 50, false);
  // Both entries are named "a"; the second's value 2 wins and "z" is gone.
  EXPECT_EQ(back.value(), (KDR_Engine_Queue_Status{{"a", 2}}));
  // A count the stream cannot supply is refused before the map changes.
  InputBytes short_data(hex("0100"));
  EXPECT_EQ(error_of<std::underflow_error>([&] { back.demarshal(short_data.in, 50, false); }),
            "Invalid ACE_Message_Block contents");
  EXPECT_EQ(back.value(), (KDR_Engine_Queue_Status{{"a", 2}}));
}

TEST(MessagePayloads, VectorsReadInPlaceWithinTheBytesLeft)
{
  Test_Message<std::vector<std::string>> lines(std::vector<std::string>{"a", "b", "c"});
  // Three elements are replaced by the two read: "x" and an empty string.
  InputBytes two(hex("02000000 01000000 78 000000 00000000"));
  lines.demarshal(two.in, 50, false);
  EXPECT_EQ(lines.value(), (std::vector<std::string>{"x", ""}));
  // A damaged count is refused before the vector changes.
  InputBytes damaged(hex("ffffff00 00000000"));
  EXPECT_EQ(error_of([&] { lines.demarshal(damaged.in, 50, false); }), "Invalid ACE_Message_Block contents");
  EXPECT_EQ(lines.value(), (std::vector<std::string>{"x", ""}));
  Test_Message<std::pair<std::string, std::vector<KDR_Packed_Object>>> objects;
  // An empty string, then a count of 0x1000 = 4096 packed objects with only four octets behind it.
  InputBytes many(hex("00000000 00100000 00000000"));
  EXPECT_EQ(error_of([&] { objects.demarshal(many.in, 50, false); }), "Invalid ACE_Message_Block contents");
  EXPECT_TRUE(objects.value().second.empty());
}

// A packed object whose data the stream cannot back was left with the lengths it
// read and an empty buffer; written again, it read far past the buffer.
TEST(MessagePayloads, PackedObjectWithoutItsDataWritesItselfWhole)
{
  Test_Message<std::pair<std::string, KDR_Packed_Object>> m({"p", sample_packed()});
  // Path "p", five zero words, then a stated length of 0x7fffffff with only two data octets behind
  // it.
  InputBytes data(hex("01000000 70 000000 00000000 00000000 00000000 00000000 00000000 ffffff7f 6162"));
  m.demarshal(data.in, 50, false);
  EXPECT_TRUE(m.value().second.data().empty());
  // The element now writes as a default: the path, then 24 zero octets.
  EXPECT_EQ(to_hex(body_of(m)), to_hex(hex("01000000 70 000000") + std::string(24, '\0')));
}

// Every message of the engine, process manager, replay, connection events and
// control: its class by tag, its tag four ways, no text form, and its default body.
struct Message_Row
{
  std::string tag;
  const std::type_info& type;
  // The class's static tag function, checked to agree with the tag the factory was given.
  std::string (*class_tag)();
  // A message of the class whose object part holds a time, a stored name and lines.
  std::function<KDR_Object*()> with_state;
  std::string default_body;
  // False where the clone is expected to lose the time, name and lines set by with_state.
  bool clone_keeps_state;
};

// Builds a row from class M: its tag, type and tag function, a maker of a stateful instance, and
// the default body, converted from hex once here.
template <class M>
Message_Row message(const std::string& default_body, bool clone_keeps_state = true)
{
  return {M::class_type_tag(), typeid(M), &M::class_type_tag,
          [] {
            auto* m = new Object_State<M>;
            // Time of 1 s and 2000 microseconds, the name "stored" and one line, all checked on
            // the clone.
            m->set_state(Timestamp(1, 2000), "stored", {"line"});
            return m;
          },
          hex(default_body), clone_keeps_state};
}

TEST(Messages, EveryTagMakesItsClass)
{
  const std::string z = "00000000";
  const Message_Row rows[] = {
    message<KDR_MSG_MCP_Launch_Process>(z + "00"),
    message<KDR_MSG_MCP_Process_Launched>(z),
    message<KDR_MSG_MCP_Kill_Process>(z),
    message<KDR_MSG_MCP_Process_Killed>(z),
    message<KDR_MSG_Get_Engine_Status>(""),
    message<KDR_MSG_Frontend_Connected>(z + z),
    message<KDR_MSG_Engine_Alive_Mode>(""),
    message<KDR_MSG_Engine_Allow_Monitoring>(z),
    message<KDR_MSG_Engine_Queue_Status>(z),
    message<KDR_MSG_Engine_Process_Status>(z),
    message<KDR_MSG_Engine_Process_And_Queue_Status>(z + z, false),
    message<KDR_MSG_Engine_Status>(z),
    message<KDR_MSG_Get_Engine_Process_And_Queue_Status>(""),
    message<KDR_MSG_TCP_Connection_Closed>(z),
    message<KDR_MSG_TCP_All_Connections_Closed>(z),
    message<KDR_MSG_SIGHUP>(z),
    message<KDR_MSG_SIGKILL>(z),
    message<KDR_MSG_Calculate_RCS_Percentiles>(z + z),
    message<KDR_MSG_RCS_Percentiles>(z + z),
    message<KDR_MSG_Latency>(z),
    message<KDR_MSG_Adjust_Clock>(z),
    message<KDR_MSG_Test_Connection>(""),
    message<KDR_MSG_Flush_After_Replay>(""),
    message<KDR_MSG_Zero_Channels>(z),
    message<KDR_MSG_Object_Replay_Start>("15000000 2f7573722f656e67696e652f72706c792e6c697374 000000"
                                         "04000000 726f6f74 01 000000 00000000"),
    message<KDR_MSG_Object_Replay_Started>(""),
    message<KDR_MSG_Object_Replay_Pause>(""),
    message<KDR_MSG_Object_Replay_Resume>(""),
    message<KDR_MSG_Object_Replay_Step>(""),
    message<KDR_MSG_Object_Replay_Stop>(""),
    message<KDR_MSG_Object_Replay_Stopped>(""),
    message<KDR_MSG_Object_Replay_Replayed>(z + "00 000000" + z + z + z + z),
    message<KDR_MSG_TSplit_Manual_Trigger_On>(""),
    message<KDR_MSG_TSplit_Manual_Trigger_Off>(""),
    message<KDR_MSG_NSWD_Line>(z + z),
    message<KDR_MSG_Set_Log_Prio_Filter>(z),
    message<KDR_MSG_Sleep>(z + z),
  };
  // Guards the long hex rows: replay start is 4 + 21 + 3 + 4 + 4 + 1 + 3 + 4 = 44 octets, and
  // replay replayed is 4 + 1 + 3 + 16 = 24.
  EXPECT_EQ(rows[24].default_body.size(), 44u);
  EXPECT_EQ(rows[31].default_body.size(), 24u);
  for (const Message_Row& row : rows) {
    SCOPED_TRACE(row.tag);
    const std::unique_ptr<KDR_Object> m(kdr_object::factory(row.tag));
    EXPECT_TRUE(typeid(*m) == row.type);
    EXPECT_EQ(m->type_tag(), row.tag);
    EXPECT_EQ(m->type(), row.tag);
    EXPECT_EQ(row.class_tag(), row.tag);
    EXPECT_EQ(m->version(), 50u);
    EXPECT_EQ(error_of([&] { m->object_lines(); }), "class '" + row.tag + "' does not have object_lines()");
    EXPECT_EQ(to_hex(body_of(*m)), to_hex(row.default_body));
    for (size_t shift = 0; shift < 4; ++shift)
      EXPECT_EQ(to_hex(read_back(*m, shift)), to_hex(body_of(*m, shift)));

    const std::unique_ptr<KDR_Object> source(row.with_state());
    const std::unique_ptr<KDR_Object> clone(source->clone());
    EXPECT_TRUE(typeid(*clone) == row.type);
    const bool kept = clone->timestamp().seconds() == 1 && clone->name() == "stored" &&
                      lines_of(*clone) == std::vector<std::string>{"line"};
    // Only the row for Process_And_Queue_Status expects the state to be lost.
    EXPECT_EQ(kept, row.clone_keeps_state);
  }
}

} // namespace
