/*
 * Checks the KDR_Object base through the test object from support: how name() comes from the
 * stored name or from the timestamp and tag, what copying carries, and the errors from base
 * operations a type does not implement. It also checks the length framing. marshal_with_length
 * writes a 4-byte count of the body bytes ahead of the body. demarshal_with_length reads that
 * count only from version 42, and uses it to pass over body bytes the reader left unread.
 */
#include "kdr/kdr_object.h"
#include "support/bytes.h"
#include "support/test_object.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Fixes the timestamp at the epoch so the name derived from the time is known exactly.
Test_Object object_at_zero()
{
  Test_Object o;
  o.set_timestamp(Timestamp(0, 0));
  return o;
}

TEST(KdrObject, NameIsBaseNameOfStoredName)
{
  const struct
  {
    const char* stored;
    const char* name;
  } rows[] = {
    {"data/site/a.conf", "a.conf"}, {"data\\site\\a.conf", "a.conf"}, {"dir/", ""},
    {"plain", "plain"},             {"x/y\\z", "y\\z"},
  };
  // Only the part after the last '/' is kept when there is one, so "x/y\\z" gives "y\\z"; a name
  // with no '/' splits at its last backslash, and a trailing separator leaves an empty name.
  for (const auto& row : rows) {
    Test_Object o;
    o.assign_name(row.stored);
    EXPECT_EQ(o.name(), row.name) << row.stored;
  }
}

TEST(KdrObject, NameWithoutStoredNameIsTimeAndTag)
{
  Test_Object o = object_at_zero();
  // With no stored name the name is the timestamp down to milliseconds, joined by dashes, then a
  // dot and the type tag.
  EXPECT_EQ(o.name(), "1970-01-01-00-00-00-000.test");
  o.set_timestamp(Timestamp(Timestamp("2019-09-10-12-34-56-789", "-")));
  EXPECT_EQ(o.name(), "2019-09-10-12-34-56-789.test");
}

TEST(KdrObject, CopyAssignmentKeepsDestinationLines)
{
  Test_Object source = object_at_zero();
  source.assign_name("src");
  source.set_lines({"a"});
  Test_Object target;
  target.set_lines({"b"});
  // Assigning through the base reference copies the stored name and timestamp but keeps the
  // target's lines; copy construction below does carry the lines.
  static_cast<KDR_Object&>(target) = source;
  EXPECT_EQ(target.stored_name(), "src");
  EXPECT_EQ(target.timestamp().seconds(), 0);
  EXPECT_EQ(target.lines(), std::vector<std::string>{"b"});
  Test_Object copy(source);
  EXPECT_EQ(copy.lines(), std::vector<std::string>{"a"});
}

TEST(KdrObject, BaseOperationsThrowWithTag)
{
  struct Bare : Test_Object
  {
    // Calling the base versions directly shows that they throw std::runtime_error with the type
    // tag in the message.
    KDR_Object* create() const override { return KDR_Object::create(); }
    KDR_Object* clone() const override { return KDR_Object::clone(); }
  } bare;
  // Returns the what() text of a runtime_error, or "no exception" when the call returns normally.
  const auto message = [](auto call) {
    try {
      call();
    }
    catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
    return std::string("no exception");
  };
  EXPECT_EQ(message([&] { bare.create(); }), "Virtual constructor undefined for class 'test'");
  EXPECT_EQ(message([&] { bare.clone(); }), "Virtual constructor undefined for class 'test'");
  EXPECT_EQ(message([&] { bare.object_lines(); }), "class 'test' does not have object_lines()");
  EXPECT_EQ(message([&] { bare.object_lines({}); }),
            "class 'test' does not have object_lines(const std::vector<std::string>&)");
  EXPECT_EQ(message([&] { bare.add_to_average(bare, false); }), "class 'test' does not have add_to_average()");
  EXPECT_EQ(bare.type(), "test");
}

TEST(KdrObject, FramingCountsBodyBytesOnly)
{
  Test_Object o;
  o.number = 7;
  o.text = "ab";
  // Shifts 1 to 3 leave the stream unaligned, so the count is padded to offset 4; its value 0x0a =
  // 10 counts the number (4), the string length (4) and "ab" (2), but not itself.
  for (size_t shift = 0; shift < 4; ++shift) {
    ACE_OutputCDR out = kdr_output_cdr();
    write_shift(out, shift);
    o.marshal_with_length(out);
    const std::string bytes = cdr_bytes(out);
    const size_t slot = shift == 0 ? 0 : 4;
    EXPECT_EQ(to_hex(bytes.substr(slot)), "0a 00 00 00 07 00 00 00 02 00 00 00 61 62") << shift;
  }
  struct Empty : Test_Object
  {
    // A body that writes nothing is framed by a zero count alone.
    bool marshal(ACE_OutputCDR& out) const override { return out.good_bit(); }
  } empty;
  ACE_OutputCDR out = kdr_output_cdr();
  empty.marshal_with_length(out);
  EXPECT_EQ(to_hex(cdr_bytes(out)), "00 00 00 00");
}

TEST(KdrObject, FramedReaderByVersion)
{
  struct Row
  {
    const char* what;
    unsigned version;
    const char* bytes;
    unsigned number;
    const char* text;
    unsigned next;
  };
  // Below 42 there is no count. At 44 the test object reads only its number, and the rest of the
  // 10 counted bytes is skipped. A reader that goes past a short count (4) is not wound back. A
  // count of 0x80000000 is not used to skip.
  const Row rows[] = {
    {"below 42 no count", 41, "07000000 2a000000", 7, "", 42},
    {"count equals body", 50, "0a000000 07000000 02000000 6162 0000 2a000000", 7, "ab", 42},
    {"unread rest skipped", 44, "0a000000 07000000 02000000 6162 0000 2a000000", 7, "", 42},
    {"reader past count", 50, "04000000 07000000 02000000 6162 0000 2a000000", 7, "ab", 42},
    {"huge count never skipped", 50, "00000080 07000000 00000000 2a000000", 7, "", 42},
  };
  for (const Row& row : rows) {
    InputBytes data(hex(row.bytes));
    Test_Object o;
    o.demarshal_with_length(data.in, row.version, false);
    unsigned next = 0;
    // Reading the trailing item checks that the stream ends up on the 42 in every row.
    EXPECT_TRUE(demarshal_item(data.in, next, row.version)) << row.what;
    EXPECT_EQ(o.number, row.number) << row.what;
    EXPECT_EQ(o.text, row.text) << row.what;
    EXPECT_EQ(next, row.next) << row.what;
  }
}

TEST(KdrObject, SkipBeyondDataFailsStream)
{
  // A count of 16 with only four body bytes behind it: the skip runs past the end and fails the
  // stream.
  InputBytes data(hex("10000000 07000000"));
  Test_Object o;
  o.demarshal_with_length(data.in, 44, false);
  EXPECT_FALSE(data.in.good_bit());
}

} // namespace
