/*
 * Tests for the KDR CDR primitives. Each writer is checked against exact little-endian bytes
 * written as spaced hex, and each reader is run over hand-built InputBytes to check values,
 * normalisation, length limits and failures. Output streams come from kdr_output_cdr and are
 * compared through cdr_bytes and to_hex. Alignment counts from the stream start, so write_shift is
 * used to place values at odd offsets. The failure tests pin one rule across the demarshal
 * functions: once the stream's good bit is cleared, later reads return false, consume nothing and
 * leave their targets unchanged.
 */
#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"
#include "support/test_object.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <stdexcept>

namespace {

TEST(CdrPrimitives, WriteExactBytes)
{
  // Each row has a case name, a writer run on a fresh stream, and the expected bytes as hex whose
  // spaces only mark field edges.
  struct Row
  {
    const char* what;
    void (*write)(ACE_OutputCDR&);
    const char* bytes;
  };
  // Worked case: "abc" takes a 4-byte length of 3 and three bytes, then one zero octet pads to
  // offset 8 for the unsigned 5. Likewise 'A' at offset 0 is followed by three pads before the
  // float. Strings carry no terminator, so an embedded zero is kept and nothing follows it.
  const Row rows[] = {
    {"string then unsigned, zero padding",
     [](ACE_OutputCDR& o) { marshal_string(o, "abc"), marshal_item(o, 5u); }, "03000000 616263 00 05000000"},
    {"empty string", [](ACE_OutputCDR& o) { marshal_string(o, ""); }, "00000000"},
    {"long travels as 32 bits", [](ACE_OutputCDR& o) { marshal_item(o, -2L); }, "feffffff"},
    {"bool is one octet", [](ACE_OutputCDR& o) { marshal_bool(o, true), marshal_bool(o, false); }, "01 00"},
    {"char then float", [](ACE_OutputCDR& o) { marshal_item(o, 'A'), marshal_item(o, 1.0f); }, "41 000000 0000803f"},
    {"log priority", [](ACE_OutputCDR& o) { marshal_log_priority(o, LM_ERROR); }, "80000000"},
    {"time value", [](ACE_OutputCDR& o) { marshal_time_value(o, ACE_Time_Value(7, 8)); }, "07000000 08000000"},
    {"string with zero byte", [](ACE_OutputCDR& o) { marshal_string(o, std::string("a\0b", 3)); }, "03000000 610062"},
  };
  for (const Row& row : rows) {
    // A fresh stream per row makes every row's alignment start at offset zero.
    ACE_OutputCDR out = kdr_output_cdr();
    row.write(out);
    EXPECT_EQ(to_hex(cdr_bytes(out)), to_hex(hex(row.bytes))) << row.what;
  }
}

TEST(CdrPrimitives, PaddingFollowsStreamStart)
{
  // With shift 0 the unsigned sits at offset 0 and fills 4 bytes. With shifts 1 to 3 it is padded
  // to offset 4, giving 8 bytes.
  for (size_t shift = 0; shift < 4; ++shift) {
    ACE_OutputCDR out = kdr_output_cdr();
    write_shift(out, shift);
    marshal_item(out, 0x11223344u);
    const std::string bytes = cdr_bytes(out);
    ASSERT_EQ(bytes.size(), shift == 0 ? 4u : 8u) << shift;
    EXPECT_EQ(to_hex(bytes.substr(bytes.size() - 4)), "44 33 22 11");
    // Every byte ahead of the value, whether shifted or padding, must be zero.
    EXPECT_EQ(bytes.substr(0, bytes.size() - 4), std::string(bytes.size() - 4, '\0'));
  }
}

TEST(CdrPrimitives, ReadBackValues)
{
  // Layout: "abc" plus one pad, 5, -2, a bool octet of 2, 'A' at offset 13, two pads to 16, 1.0f,
  // the priority, then seconds 10 and microseconds 1,500,000.
  InputBytes data(hex("03000000 616263 00 05000000 feffffff 02 41 0000 0000803f 80000000 0a000000 60e31600"));
  std::string s = "old";
  unsigned u = 0;
  long l = 0;
  bool b = false;
  char c = 0;
  float f = 0;
  ACE_Log_Priority p = LM_SHUTDOWN;
  ACE_Time_Value tv;
  // The trailing 50 is the version argument passed to the readers throughout these tests.
  EXPECT_TRUE(demarshal_item(data.in, s, 50));
  EXPECT_TRUE(demarshal_item(data.in, u, 50));
  EXPECT_TRUE(demarshal_item(data.in, l, 50));
  EXPECT_TRUE(demarshal_item(data.in, b, 50));
  EXPECT_TRUE(demarshal_item(data.in, c, 50));
  EXPECT_TRUE(demarshal_item(data.in, f, 50));
  EXPECT_TRUE(demarshal_item(data.in, p, 50));
  EXPECT_TRUE(demarshal_time_value(data.in, tv));
  EXPECT_EQ(s, "abc");
  EXPECT_EQ(u, 5u);
  EXPECT_EQ(l, -2);
  EXPECT_TRUE(b) << "any non-zero octet is true";
  EXPECT_EQ(c, 'A');
  EXPECT_EQ(f, 1.0f);
  EXPECT_EQ(p, LM_ERROR);
  EXPECT_EQ(tv.sec(), 11) << "10 s and 1,500,000 us normalise";
  EXPECT_EQ(tv.usec(), 500000);
  // A remaining length of zero shows that every byte, padding included, was consumed.
  EXPECT_EQ(data.in.length(), 0u);
}

// All 256 octet values, including zero and the high bytes, must survive a round trip. The second,
// empty string checks that a non-empty target is overwritten with nothing.
TEST(CdrPrimitives, StringRoundTripsEveryByte)
{
  std::string all;
  for (int i = 0; i < 256; ++i)
    all += static_cast<char>(i);
  ACE_OutputCDR out = kdr_output_cdr();
  marshal_string(out, all);
  marshal_string(out, "");
  InputBytes data(cdr_bytes(out));
  std::string a;
  std::string empty = "not empty";
  EXPECT_TRUE(demarshal_string(data.in, a));
  EXPECT_TRUE(demarshal_string(data.in, empty));
  EXPECT_EQ(a, all);
  EXPECT_EQ(empty, "");
}

TEST(CdrPrimitives, StringLengthLimit)
{
  // Exactly the limit is accepted; the read then fails only for want of bytes.
  InputBytes at_limit(hex("00000001 616263"));
  std::string s;
  // The length 0x01000000 passes the limit check, but three bytes cannot back it, so the failure
  // comes through the stream and not through an exception.
  EXPECT_FALSE(demarshal_string(at_limit.in, s));
  EXPECT_FALSE(at_limit.in.good_bit());

  // Read little-endian, these are 0x01000001, 0x80000000 and 0xFFFFFFFF, each above the limit and
  // each expected to throw.
  for (const char* length : {"01000001", "00000080", "ffffffff"}) {
    InputBytes over(hex(length));
    try {
      demarshal_string(over.in, s);
      // Reached only if demarshal_string returned without throwing.
      FAIL() << length;
    }
    catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Demarshalled length exceeds limit");
    }
  }
}

TEST(CdrPrimitives, ShortStreamsFailThroughTheStream)
{
  // A length announcing more bytes than remain: nothing is consumed, the target is kept.
  InputBytes data(hex("05000000 6162"));
  std::string s = "kept";
  EXPECT_FALSE(demarshal_string(data.in, s));
  EXPECT_FALSE(data.in.good_bit());
  EXPECT_EQ(s, "kept");
  EXPECT_EQ(data.in.length(), 2u);

  // Three bytes are too short for a 4-byte unsigned or an 8-byte time value. Both reads fail and
  // both targets keep their values.
  InputBytes three(hex("010203"));
  unsigned u = 9;
  EXPECT_FALSE(demarshal_item(three.in, u, 50));
  EXPECT_EQ(u, 9u);
  ACE_Time_Value tv(1, 2);
  EXPECT_FALSE(demarshal_time_value(three.in, tv));
  EXPECT_EQ(tv, ACE_Time_Value(1, 2));
}

TEST(CdrPrimitives, FailStreamConsumesNothing)
{
  InputBytes data(hex("01000000"));
  // fail_stream clears the good bit without moving the read position, so all four bytes remain.
  fail_stream(data.in);
  EXPECT_FALSE(data.in.good_bit());
  EXPECT_EQ(data.in.length(), 4u);
}

// ACE keeps handing out items that fit in what is left after a read has failed:
// behind a string whose length ran past the end, the next string was "Y" and the
// next bool true, taken from bytes that belong to no field.
TEST(CdrPrimitives, AFailedStreamStaysFailed)
{
  // The length 64 runs past the 13 bytes that follow, so the first read fails after taking only
  // its 4-byte length.
  InputBytes data(hex("40000000 01000000 59000000 00000000 01"));
  std::string s = "kept";
  ASSERT_FALSE(demarshal_string(data.in, s));
  const size_t left = data.in.length();
  ASSERT_EQ(left, 13u) << "the length stays consumed";

  unsigned u = 1;
  int i = 2;
  long l = 3;
  float f = 4;
  short sh = 5;
  double d = 6;
  char c = 'c';
  bool b = false;
  ACE_CDR::LongLong ll = 7;
  ACE_CDR::Octet o = 8;
  ACE_Log_Priority p = LM_DEBUG;
  ACE_Time_Value tv(9, 10);
  Timestamp t(11, 12);
  Test_Object object;
  object.number = 13;
  object.text = "object";
  KDR_Packed_Object packed(object, false);
  std::map<unsigned, unsigned> m{{14, 15}};
  std::multiset<float> ms{16};
  // Every reader of the family is tried on the failed stream, and each result is kept for the
  // check below.
  const bool reads[] = {
    demarshal_string(data.in, s),
    demarshal_item(data.in, u, 50),
    demarshal_item(data.in, i, 50),
    demarshal_item(data.in, l, 50),
    demarshal_item(data.in, f, 50),
    demarshal_item(data.in, sh, 50),
    demarshal_item(data.in, d, 50),
    demarshal_item(data.in, c, 50),
    demarshal_bool(data.in, b),
    demarshal_cdr(data.in, ll),
    demarshal_cdr(data.in, o),
    demarshal_log_priority(data.in, p),
    demarshal_time_value(data.in, tv),
    demarshal_item(data.in, t, 50),
    demarshal_object(data.in, object, 50),
    demarshal_item(data.in, packed, 50),
    demarshal_map(data.in, m, 50),
    demarshal_skip(data.in, 1),
    demarshal_available(data.in, 0),
  };
  // The multiset reader sits outside the array and is checked only through its target.
  demarshal_multiset(data.in, ms, 50);
  for (size_t k = 0; k < std::size(reads); ++k)
    EXPECT_FALSE(reads[k]) << "read " << k;
  // No reader advanced the read position.
  EXPECT_EQ(data.in.length(), left) << "nothing consumed";
  EXPECT_FALSE(data.in.good_bit());
  EXPECT_EQ(s, "kept");
  EXPECT_EQ(std::make_tuple(u, i, l, f, sh, d, c, b, ll, o, p), std::make_tuple(1u, 2, 3L, 4.0f, short{5}, 6.0, 'c', false,
                                                                               ACE_CDR::LongLong{7}, ACE_CDR::Octet{8}, LM_DEBUG));
  EXPECT_EQ(tv, ACE_Time_Value(9, 10));
  EXPECT_EQ(t.time_value(), ACE_Time_Value(11, 12));
  EXPECT_EQ(std::make_pair(object.number, object.text), std::make_pair(13u, std::string("object")));
  EXPECT_EQ(packed.type(), "test");
  // The packed object keeps its non-empty payload, so buflen still matches its data.
  EXPECT_EQ(packed.buflen(), packed.data().size()) << "the payload stays";
  EXPECT_NE(packed.buflen(), 0u);
  EXPECT_EQ(m, (std::map<unsigned, unsigned>{{14, 15}}));
  EXPECT_EQ(ms, std::multiset<float>{16});
}

TEST(CdrPrimitives, ShortAndDoubleAlignToTheirSize)
{
  // An octet, a short at 2, a double at 8; then a short at 16 and a double at 24.
  ACE_OutputCDR out = kdr_output_cdr();
  marshal_bool(out, true);
  marshal_item(out, short{-17});
  marshal_item(out, 1.0);
  marshal_item(out, short{0x0102});
  marshal_item(out, -0.1);
  const std::string bytes = hex("01 00 efff 00000000 000000000000f03f 0201 000000000000 9a9999999999b9bf");
  EXPECT_EQ(to_hex(cdr_bytes(out)), to_hex(bytes));
  InputBytes data(bytes);
  bool b = false;
  short s1 = 0;
  short s2 = 0;
  double d1 = 0;
  double d2 = 0;
  // The bool read is left unchecked. It only moves the position to offset 1, so the later reads
  // meet the alignment that was written.
  demarshal_item(data.in, b, 50);
  EXPECT_TRUE(demarshal_item(data.in, s1, 50));
  EXPECT_TRUE(demarshal_item(data.in, d1, 50));
  EXPECT_TRUE(demarshal_item(data.in, s2, 50));
  EXPECT_TRUE(demarshal_item(data.in, d2, 50));
  EXPECT_EQ(s1, -17);
  EXPECT_EQ(d1, 1.0);
  EXPECT_EQ(s2, 0x0102);
  EXPECT_EQ(d2, -0.1);
  // All 32 bytes have been consumed, so a further double cannot be read.
  EXPECT_FALSE(demarshal_item(data.in, d2, 50)) << "nothing left";
}

} // namespace
