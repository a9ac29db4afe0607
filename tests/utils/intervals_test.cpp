#include "utils/intervals.h"

#include "support/bytes.h"
#include "support/errors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

template <class T>
std::string written(const T& value)
{
  ACE_OutputCDR out = kdr_output_cdr();
  value.marshal(out);
  return to_hex(cdr_bytes(out));
}

TEST(Intervals, TwoValueConstructorNeverLeavesUpperBelowLower)
{
  struct Row { float lower, upper, want_lower, want_upper; };
  for (const Row& r : {Row{5, 2, 5, 5}, Row{2, 5, 2, 5}, Row{2, NAN, 2, 2}, Row{-1, -1, -1, -1}}) {
    const Intrvl<float> range(r.lower, r.upper);
    EXPECT_EQ(range.lower(), r.want_lower);
    EXPECT_EQ(range.upper(), r.want_upper);
  }
  const Intrvl<unsigned> range(7, 3);
  EXPECT_EQ(range.upper(), 7u);
}

TEST(Intervals, WireForms)
{
  Intervals<float> floats;
  floats.ranges = {Intrvl<float>(1, 2), Intrvl<float>(3, 4)};
  EXPECT_EQ(written(floats), to_hex(hex("02000000 0000803f 00000040 00004040 00008040")));
  EXPECT_EQ(written(Intervals<unsigned>()), "00 00 00 00");

  // Alignment counts from the stream start: the count and the bounds move together.
  ACE_OutputCDR out = kdr_output_cdr();
  write_shift(out, 1);
  Intervals<unsigned> one;
  one.ranges = {Intrvl<unsigned>(1, 2)};
  one.marshal(out);
  EXPECT_EQ(to_hex(cdr_bytes(out)), to_hex(hex("00 000000 01000000 01000000 02000000")));
}

TEST(Intervals, ReadingKeepsStoredOrderAndReplacesTheList)
{
  InputBytes data(hex("01000000 0000a040 00000040"));
  Intervals<float> list;
  list.ranges = {Intrvl<float>(1, 1), Intrvl<float>(2, 2), Intrvl<float>(3, 3)};
  EXPECT_TRUE(list.demarshal(data.in));
  ASSERT_EQ(list.ranges.size(), 1u);
  EXPECT_EQ(list.ranges[0].lower(), 5.0f);
  EXPECT_EQ(list.ranges[0].upper(), 2.0f);
}

TEST(Intervals, DamagedCounts)
{
  Intervals<unsigned> list;
  list.ranges = {Intrvl<unsigned>(1, 2)};
  {
    // No count at all: the list stays as it was.
    InputBytes data(hex("0100"));
    EXPECT_FALSE(list.demarshal(data.in));
    EXPECT_EQ(list.ranges.size(), 1u);
  }
  {
    // Two ranges announced, one present: the second stays default and the stream fails.
    InputBytes data(hex("02000000 03000000 04000000"));
    EXPECT_FALSE(list.demarshal(data.in));
    ASSERT_EQ(list.ranges.size(), 2u);
    EXPECT_EQ(list.ranges[0].upper(), 4u);
    EXPECT_EQ(list.ranges[1].upper(), 0u);
  }
  {
    InputBytes data(hex("01000001"));
    EXPECT_EQ(error_of([&] { list.demarshal(data.in); }), "Demarshalled length exceeds limit");
  }
  {
    // Far more ranges than eight bytes each could fill are refused before resizing.
    InputBytes data(hex("00000001 00000000"));
    EXPECT_EQ(error_of([&] { list.demarshal(data.in); }), "Invalid ACE_Message_Block contents");
    EXPECT_EQ(list.ranges.size(), 2u);
  }
}

} // namespace
