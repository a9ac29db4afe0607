/*
 * Checks Timestamp's text forms, its parsing of separated date and time fields, ordering at
 * millisecond resolution, sums and differences with carry, the CDR pair it writes and reads, and
 * that a default Timestamp holds local wall-clock time. Operands with microseconds outside 0 to
 * 999999 are expected to come out with the excess carried into the seconds.
 */
#include "utils/timestamp.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"

#include <gtest/gtest.h>

#include <ctime>
#include <new>
#include <stdexcept>

namespace {

TEST(Timestamp, Texts)
{
  const Timestamp zero(0, 0);
  EXPECT_EQ(zero.str("-", true), "1970-01-01-00-00-00-000");
  const Timestamp t = Timestamp("2019-09-10-12-34-56-789", "-");
  EXPECT_EQ(t.str("-", true), "2019-09-10-12-34-56-789");
  EXPECT_EQ(t.str("-", false), "2019-09-10-12-34-56");
  EXPECT_EQ(t.str("-", "T", ":", true, "."), "2019-09-10T12:34:56.789");
  EXPECT_EQ(t.str("", "", "", true, ""), "20190910123456789");
  EXPECT_EQ(t.date_str("/"), "2019/09/10");
  EXPECT_EQ(t.second_str(), "56");
  EXPECT_EQ(t.msec_str(), "789");
  // Milliseconds are cut, not rounded: 999999 µs gives 999.
  EXPECT_EQ(Timestamp(0, 999999).msec_str(), "999");
  // Negative seconds break down as unsigned 32-bit counts.
  EXPECT_EQ(Timestamp(-1, 0).second(), 15);
}

TEST(Timestamp, SeparatorLimitOfTextBuffer)
{
  const Timestamp t(0, 0);
  EXPECT_THROW(t.date_str(std::string(1020, '-').c_str()), std::bad_alloc);
  // The longest accepted text is 2047 characters: 8 digits plus twice 1019 is 2046 and fits, while
  // twice 1020 makes 2048 and throws.
  EXPECT_EQ(t.date_str(std::string(1019, '-').c_str()).size(), 8u + 2 * 1019);
  // A time text has 6 digits and two separators, plus the point and 3 digits when milliseconds are
  // shown: 6 + 2038 + 1 + 3 = 2048 throws, and without the point 2047 passes.
  EXPECT_THROW(t.time_str(std::string(1019, ':').c_str(), true, "."), std::bad_alloc);
  EXPECT_NO_THROW(t.time_str(std::string(1019, ':').c_str(), true, ""));
  // Without milliseconds the separators may be one character longer: 6 + 2040 = 2046 passes and 6
  // + 2042 = 2048 throws.
  EXPECT_THROW(t.time_str(std::string(1021, ':').c_str(), false, ""), std::bad_alloc);
  EXPECT_NO_THROW(t.time_str(std::string(1020, ':').c_str(), false, ""));
}

TEST(Timestamp, Parse)
{
  // Leading, trailing and repeated separators are skipped. The seventh field is a fraction of a
  // second read as its first six digits, padded on the right: "5" is 500000 µs, "000123" is 123
  // and "1234567" keeps 123456. Fields after it are ignored.
  const struct
  {
    const char* text;
    const char* separators;
    long seconds;
    long microseconds;
  } rows[] = {
    {"2019-09-10-12-34-56-789", "-", 1568118896, 789000},
    {"2019-09-10 12:34:56", "- :", 1568118896, 0},
    {"2019-09-10", "-", 1568073600, 0},
    {"--2019--09-10--", "-", 1568073600, 0},
    {"2019-09-10-12-34-56-5", "-", 1568118896, 500000},
    {"2019-09-10-12-34-56-000123", "-", 1568118896, 123},
    {"2019-09-10-12-34-56-1234567", "-", 1568118896, 123456},
    {"2019-09-10-12-34-56-789-junk", "-", 1568118896, 789000},
  };
  for (const auto& row : rows) {
    const Timestamp t(row.text, row.separators);
    EXPECT_EQ(t.seconds(), row.seconds) << row.text;
    EXPECT_EQ(t.microseconds(), row.microseconds) << row.text;
  }
  EXPECT_EQ(Timestamp("12:34:56.789", ":.").microseconds(), 789000) << "time of day only";
}

TEST(Timestamp, ParseFailures)
{
  // Five or nine fields, no fields at all, or a non-digit time field are refused with the
  // constructor's own text, which quotes the input.
  for (const char* text : {"1-2-3-4-5", "1-2-3-4-5-6-7-8-9", "---", "", "2019-09-10-12-34-56-x", "1:2:x:4"}) {
    try {
      Timestamp t(text, "-:");
      FAIL() << text;
    }
    catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string("Timestamp::Timestamp(const std::string&, const std::string&), _time == '") + text + "'");
    }
  }
  // A date's own conversion error passes through unchanged.
  try {
    Timestamp t("2019-x-10", "-");
    FAIL();
  }
  catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "unsigned Convert::str2unsigned(const std::string&)");
  }
}

TEST(Timestamp, MillisecondOrder)
{
  // Ordering compares whole milliseconds: 100 and 200 µs fall in the same millisecond, so neither
  // is less than the other.
  EXPECT_FALSE(Timestamp(5, 100) < Timestamp(5, 200));
  EXPECT_FALSE(Timestamp(5, 200) < Timestamp(5, 100));
  EXPECT_TRUE(Timestamp(5, 100) < Timestamp(5, 1100));
  EXPECT_TRUE(Timestamp(4, 999999) < Timestamp(5, 0));
}

TEST(Timestamp, Difference)
{
  Timestamp a(10, 100);
  // The microseconds borrow a second: 10.000100 - 8.000200 = 1.999900.
  a -= Timestamp(8, 200);
  EXPECT_EQ(a.seconds(), 1);
  EXPECT_EQ(a.microseconds(), 999900);
}

TEST(Timestamp, Sum)
{
  Timestamp a(10, 900000);
  // += returns the object itself, and 10.9 + 1.2 carries into 12.1.
  EXPECT_EQ(&(a += Timestamp(1, 200000)), &a);
  EXPECT_EQ(a.seconds(), 12);
  EXPECT_EQ(a.microseconds(), 100000);
  // Operands outside the normal range come out normalised.
  a = Timestamp(5, 1500000);
  // 5 s plus 1500000 µs is 6.5 s, and adding minus 2 s gives 4.5 s.
  a += Timestamp(0, -2000000);
  EXPECT_EQ(a.seconds(), 4);
  EXPECT_EQ(a.microseconds(), 500000);
}

TEST(Timestamp, CdrFormIsNormalisedPair)
{
  ACE_OutputCDR out = kdr_output_cdr();
  marshal_timestamp(out, Timestamp(5, 1500000));
  // The pair is normalised before it is written: the little-endian words are 6 and 0x0007A120,
  // which is 500000.
  EXPECT_EQ(to_hex(cdr_bytes(out)), "06 00 00 00 20 a1 07 00");
  InputBytes data(cdr_bytes(out));
  Timestamp t(0, 0);
  t.demarshal(data.in);
  EXPECT_EQ(t.seconds(), 6);
  EXPECT_EQ(t.microseconds(), 500000);
}

TEST(Timestamp, NowIsLocalWallClock)
{
  const std::time_t utc = std::time(nullptr);
  std::tm local{};
  localtime_r(&utc, &local);
  // The bias is in seconds west of UTC, the negated tm_gmtoff. A default Timestamp holds UTC plus
  // the local offset, and two seconds allow for the clock moving between the calls.
  EXPECT_EQ(Timestamp::time_zone_bias(), -local.tm_gmtoff);
  const long expected = static_cast<long>(utc + local.tm_gmtoff);
  EXPECT_NEAR(static_cast<double>(Timestamp().seconds()), static_cast<double>(expected), 2.0);
}

} // namespace
