/*
 * Checks KDR_ACE_Log_Record: its body bytes at several stream offsets, reading them back, refusing
 * damaged bodies, cloning, and its tag, version, default name and lack of a text form. fill and
 * expect_record set and compare the same four log record fields, so a test can show which values
 * survive.
 */
#include "kdr/kdr_ace_log_record.h"
#include "support/bytes.h"
#include "support/object_state.h"
#include "support/errors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

void fill(KDR_ACE_Log_Record& r, const char* message)
{
  r.log_record.type(LM_ERROR);
  r.log_record.pid(0x77);
  r.log_record.time_stamp(ACE_Time_Value(0x11223344, 0x55));
  r.log_record.msg_data(message);
}

void expect_record(const ACE_Log_Record& r, ACE_UINT32 type, long pid, const ACE_Time_Value& t, const char* message)
{
  EXPECT_EQ(r.type(), type);
  EXPECT_EQ(r.pid(), pid);
  EXPECT_EQ(r.time_stamp(), t);
  EXPECT_STREQ(r.msg_data(), message);
}

// The body that fill(record, "hello") writes at offset 0; ReadBack reads it back.
const char* const hello_body = "80000000 77000000 44332211 00000000 55000000 06000000 68656c6c6f00";

TEST(KdrAceLogRecord, BodyBytes)
{
  KDR_ACE_Log_Record record;
  fill(record, "hello");
  EXPECT_EQ(to_hex(body_of(record)), to_hex(hex(hello_body)));
  // The seconds are aligned to 8 from the stream start, the padding is zero.
  EXPECT_EQ(to_hex(body_of(record, 1)),
            to_hex(hex("000000 80000000 77000000 00000000 44332211 00000000 55000000 06000000 68656c6c6f00")));
  EXPECT_EQ(to_hex(body_of(record, 4)),
            to_hex(hex("80000000 77000000 00000000 44332211 00000000 55000000 06000000 68656c6c6f00")));
  // A shift of 8 keeps the alignment of offset 0, so the body is unchanged.
  EXPECT_EQ(to_hex(body_of(record, 8)), to_hex(hex(hello_body)));
}

TEST(KdrAceLogRecord, ReadBack)
{
  KDR_ACE_Log_Record record;
  InputBytes data(hex(hello_body));
  record.demarshal(data.in, 50, false);
  EXPECT_TRUE(data.in.good_bit());
  // No bytes are left over, so the whole body was consumed.
  EXPECT_EQ(data.in.length(), 0u);
  expect_record(record.log_record, LM_ERROR, 0x77, ACE_Time_Value(0x11223344, 0x55), "hello");

  // A message without its stored zero still ends; an empty length gives the empty text.
  InputBytes unterminated(hex("08000000 01000000 00000000 00000000 02000000 03000000 616263"));
  record.demarshal(unterminated.in, 50, false);
  EXPECT_TRUE(unterminated.in.good_bit());
  expect_record(record.log_record, LM_INFO, 1, ACE_Time_Value(0, 2), "abc");
  // Reading into the same record again replaces the message it already holds.
  InputBytes empty(hex("08000000 01000000 00000000 00000000 02000000 00000000"));
  record.demarshal(empty.in, 50, false);
  EXPECT_TRUE(empty.in.good_bit());
  EXPECT_STREQ(record.log_record.msg_data(), "");
}

// ACE's own reader allocates length + 1 bytes first: 0xFFFFFFFF wraps to an empty
// allocation that it then writes past.
TEST(KdrAceLogRecord, DamagedLengthFailsTheStream)
{
  // Each body has a damaged message length or ends early. Every one must return false, clear the
  // stream's good bit and leave the record as fill set it.
  const char* const bodies[] = {
    "80000000 77000000 44332211 00000000 55000000 ffffffff 68656c6c6f00",
    "80000000 77000000 44332211 00000000 55000000 07000000 68656c6c6f00",
    "80000000 77000000 44332211 00000000 55000000 01000001 68656c6c6f00",
    "80000000 77000000 44332211 00000000 55000000 0600",
    "80000000 77000000 44332211",
  };
  for (const char* body : bodies) {
    KDR_ACE_Log_Record record;
    fill(record, "kept");
    InputBytes data(hex(body));
    EXPECT_FALSE(record.demarshal(data.in, 50, false)) << body;
    EXPECT_FALSE(data.in.good_bit()) << body;
    expect_record(record.log_record, LM_ERROR, 0x77, ACE_Time_Value(0x11223344, 0x55), "kept");
  }
}

TEST(KdrAceLogRecord, CloneCopiesTheRecord)
{
  Object_State<KDR_ACE_Log_Record> record;
  fill(record, "hello");
  // The clone must carry this object state as well as the log record.
  record.set_state(Timestamp(9, 8), "stored", {"line"});
  const std::unique_ptr<KDR_Object> clone(record.clone());
  auto& copy = dynamic_cast<KDR_ACE_Log_Record&>(*clone);
  expect_record(copy.log_record, LM_ERROR, 0x77, ACE_Time_Value(0x11223344, 0x55), "hello");
  EXPECT_EQ(copy.timestamp().seconds(), 9);
  EXPECT_EQ(copy.name(), "stored");
  EXPECT_EQ(lines_of(copy), std::vector<std::string>{"line"});
  copy.log_record.msg_data("changed");
  // Changing the copy's message leaves the source's message as it was, so the two do not share it.
  EXPECT_STREQ(record.log_record.msg_data(), "hello");
}

TEST(KdrAceLogRecord, NameAndNoTextForm)
{
  KDR_ACE_Log_Record record;
  EXPECT_EQ(record.type_tag(), "ace_log_record");
  EXPECT_EQ(record.version(), 50u);
  // The default name is the timestamp printed with "-" separators and milliseconds, followed by
  // ".ace_log_record".
  EXPECT_EQ(record.name(), record.timestamp().str("-", true) + ".ace_log_record");
  EXPECT_STREQ(record.log_record.msg_data(), "");
  EXPECT_EQ(error_of<std::runtime_error>([&] { record.object_lines(); }), "class 'ace_log_record' does not have object_lines()");
}

}  // namespace
