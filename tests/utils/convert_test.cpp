/*
 * Checks the Convert helpers against fixed tables of inputs and expected results. The tables cover
 * the predicates for unsigned, integer and float text, the text-to-number readers with their
 * wrap-around and refusals, regex matching, number and float formatting, the bounded printf-style
 * formatter, path splitting and the conversion of calendar fields to a time value. Each refusal is
 * checked by comparing what error_of returns for the call with one of the message texts defined
 * first. The time cases run under several TZ settings through ScopedTimeZone, which puts the
 * earlier setting back so later tests see the environment unchanged.
 */
#include "utils/convert.h"

#include "support/errors.h"
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Exception texts that the refusals below must match character for character.
const char* const str2unsigned_error = "unsigned Convert::str2unsigned(const std::string&)";
const char* const str2long_error = "long Convert::str2long(const std::string&)";
const char* const hex_error = "unsigned long Convert::hexstr2unsignedlong(const std::string&)";
const char* const str2float_error = "float Convert::str2float(const std::string&)";
const char* const spf_error = "std::string Convert::spf(const char* fmt, ...)";

// One table drives all four predicates, and is_long is held to the same column as is_int. A lone
// sign counts as an integer but not as unsigned or float, and a trailing line feed passes is_float
// only.
TEST(Convert, AcceptanceTests) {
  struct Row {
    std::string text;
    bool is_unsigned, is_int, is_float;
  };
  const Row rows[] = {
      {"", false, false, false},
      {"007", true, true, true},
      {"+", false, true, false},
      {"-", false, true, false},
      {"-12", false, true, true},
      {"1-2", false, false, false},
      {"+-1", false, false, false},
      {" 7", false, false, false},
      {"7 ", false, false, false},
      {"7\n", false, false, true},  // PCRE's $ also matches before a final line feed
      {"\xB7", false, false, false},
      {"1.", false, false, true},
      {".5", false, false, true},
      {"-1.5e-3", false, false, true},
      {"1E10", false, false, true},
      {".", false, false, false},
      {"1e", false, false, false},
      {"e5", false, false, false},
      {"1,5", false, false, false},
      {"0x1F", false, false, false},
      {"inf", false, false, false},
      {"nan", false, false, false},
      {std::string("1\0", 2), false, false, false},
  };
  for (const Row& r : rows) {
    // The quotes in the failure message make leading and trailing blanks and line feeds visible.
    EXPECT_EQ(Convert::is_unsigned(r.text), r.is_unsigned) << "'" << r.text << "'";
    EXPECT_EQ(Convert::is_int(r.text), r.is_int) << "'" << r.text << "'";
    EXPECT_EQ(Convert::is_long(r.text), r.is_int) << "'" << r.text << "'";
    EXPECT_EQ(Convert::is_float(r.text), r.is_float) << "'" << r.text << "'";
  }
}

// A float text that fails late took time quadratic in its length to refuse: a
// text file line with 100,000 digits and a letter held a reader for seconds.
TEST(Convert, FloatTestTakesTimeLinearInTheText) {
  // With a million digits a quadratic scan far exceeds the two-second bound while a linear one
  // stays well inside it; the third text is long in all three parts and must still be accepted.
  const std::string digits(1000000, '1');
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(Convert::is_float(digits + "x"));
  EXPECT_FALSE(Convert::is_float("." + digits + "."));
  EXPECT_TRUE(Convert::is_float(digits + "." + digits + "e" + digits));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(Convert, Str2unsignedReadsModulo2To32) {
  EXPECT_EQ(Convert::str2unsigned("007"), 7u);
  EXPECT_EQ(Convert::str2unsigned("4294967295"), 4294967295u);
  // Overflow wraps instead of failing: 4294967296 is 2^32 and reads as 0, and 4294967301 is 2^32 +
  // 5 and reads as 5.
  EXPECT_EQ(Convert::str2unsigned("4294967296"), 0u);
  EXPECT_EQ(Convert::str2unsigned("4294967301"), 5u);
  EXPECT_EQ(Convert::str2unsigned("99999999999999999999"), 1661992959u);
  // Unlike is_int, a sign of either kind is refused, and so is the trailing line feed that
  // is_float lets through.
  for (const char* bad : {"", " 7", "+7", "-7", "7\n", "7a"})
    EXPECT_EQ(error_of<std::invalid_argument>([&] { Convert::str2unsigned(bad); }), str2unsigned_error) << bad;
}

TEST(Convert, Str2longWrapsAs32BitTwosComplement) {
  struct Row {
    const char* text;
    long value;
  };
  // A lone sign reads as 0. Values wrap modulo 2^32 into the signed range: 2147483648 is one past
  // the largest int and reads as -2147483648, and -4294967297 is -(2^32 + 1), which leaves -1.
  const Row rows[] = {
      {"0", 0},
      {"+", 0},
      {"-", 0},
      {"-12", -12},
      {"+12", 12},
      {"2147483647", 2147483647L},
      {"2147483648", -2147483648L},
      {"-2147483648", -2147483648L},
      {"4294967295", -1},
      {"4294967296", 0},
      {"-4294967297", -1},
  };
  for (const Row& r : rows) EXPECT_EQ(Convert::str2long(r.text), r.value) << r.text;
  // Only one leading sign is allowed, and the point makes "1.0" fail here although it is a float
  // text.
  for (const char* bad : {"", "1-", "+-1", "--1", " 1", "1.0"})
    EXPECT_EQ(error_of<std::invalid_argument>([&] { Convert::str2long(bad); }), str2long_error) << bad;
}

TEST(Convert, Hexstr2unsignedlong) {
  struct Row {
    const char* text;
    unsigned long value;
  };
  // Reading is lenient: leading blanks, a sign and an x or 0x prefix may come before the digits,
  // and reading stops at the first character that is not a hex digit, so "1x2x3" gives 1 and "1fz"
  // gives 31. A minus before plain digits wraps modulo 2^32, so "-1" gives 0xFFFFFFFF and
  // "-FFFFFFFF" gives 1, yet "-0x10" reads as 16. Leading zeros do not count toward the 32-bit
  // limit.
  const Row rows[] = {
      {"0x1F", 31},        {"1f", 31},          {"x1F", 31},       {"0X1f", 31},
      {"0x", 0},           {"-0x10", 16},       {"1x2x3", 1},      {"1fz", 31},
      {" \t1F", 31},       {"+a", 10},          {"-1", 0xFFFFFFFFul}, {"0xFFFFFFFF", 0xFFFFFFFFul},
      {"-FFFFFFFF", 1},    {"000000000001", 1},
  };
  for (const Row& r : rows) EXPECT_EQ(Convert::hexstr2unsignedlong(r.text), r.value) << r.text;
  // No field, no digit where the number begins, or more than 32 bits.
  for (const char* bad : {"", "x", "xXx", "g1", "0xg", "-", "- 1", " ", "0x100000000",
                          "-100000000", "0xFFFFFFFFFFFFFFFFFF"})
    EXPECT_EQ(error_of<std::invalid_argument>([&] { Convert::hexstr2unsignedlong(bad); }), hex_error) << bad;
}

TEST(Convert, Str2float) {
  EXPECT_EQ(Convert::str2float("1."), 1.0f);
  EXPECT_EQ(Convert::str2float(".5"), 0.5f);
  EXPECT_EQ(Convert::str2float("-1.5e-3"), -1.5e-3f);
  EXPECT_EQ(Convert::str2float("1E10"), 1e10f);
  // A trailing line feed is accepted here as in is_float, but a blank at either end is not.
  EXPECT_EQ(Convert::str2float("2.5\n"), 2.5f);
  // A magnitude past the float range gives infinity of the matching sign instead of an error; 1e39
  // exceeds the float maximum of about 3.4e38.
  EXPECT_EQ(Convert::str2float("1e39"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(Convert::str2float("-1e400"), -std::numeric_limits<float>::infinity());
  // Hexadecimal floats and the words inf and nan are refused, although the C library's strtof
  // accepts them.
  for (const char* bad : {"", ".", "1e", "e5", "1,5", " 1", "1 ", "inf", "nan", "0x1p3"})
    EXPECT_EQ(error_of<std::invalid_argument>([&] { Convert::str2float(bad); }), str2float_error) << bad;
}

TEST(Convert, Match) {
  // Capture groups in the pattern do not change the boolean result.
  EXPECT_TRUE(Convert::match("mail: Bob@Example.com, x", "(\\w+)@(\\w+)\\.com"));
  EXPECT_TRUE(Convert::match("abc", "b"));  // unanchored
  EXPECT_FALSE(Convert::match("abc", "^b"));
  EXPECT_FALSE(Convert::match("a(b", "a(b"));  // does not compile
  // The whole text is the subject, embedded zero bytes included.
  EXPECT_TRUE(Convert::match(std::string("a\0b", 3), "b$"));
  // An error of the match (here the backtracking limit) counts as no match.
  EXPECT_FALSE(Convert::match(std::string(40, 'a') + "!", "^(a+)+$"));
}

TEST(Convert, NumberToText) {
  EXPECT_EQ(Convert::int2str(-5), "-5");
  // The most negative int, whose magnitude is larger than the largest int, comes out in full.
  EXPECT_EQ(Convert::int2str(std::numeric_limits<int>::min()), "-2147483648");
  // The second argument is a minimum width padded with zeros. A longer number is never cut, as
  // 1234 at width 3 shows, and width 0 still prints one digit for 0.
  EXPECT_EQ(Convert::unsigned2str(7, 3), "007");
  EXPECT_EQ(Convert::unsigned2str(1234, 3), "1234");
  EXPECT_EQ(Convert::unsigned2str(0, 0), "0");
  EXPECT_EQ(Convert::unsigned2str(4294967295u, 1), "4294967295");
  // unsigned2hexstr writes lower-case digits and unsigned2HEXstr upper-case ones, and both pad
  // with zeros to the width.
  EXPECT_EQ(Convert::unsigned2hexstr(255, 4), "00ff");
  EXPECT_EQ(Convert::unsigned2HEXstr(255, 1), "FF");
  EXPECT_EQ(Convert::unsigned2HEXstr(0xDEADBEEF, 10), "00DEADBEEF");
}

TEST(Convert, Float2str) {
  // Precision counts significant digits as printf's %g does: trailing zeros are dropped, and very
  // small or very large values switch to exponent form, as 1e-05 and 1e+20 show.
  EXPECT_EQ(Convert::float2str(0.5f, 6), "0.5");
  EXPECT_EQ(Convert::float2str(1e-5f, 6), "1e-05");
  EXPECT_EQ(Convert::float2str(0.1f, 3), "0.1");
  EXPECT_EQ(Convert::float2str(1e20f, 6), "1e+20");
  // Precision 0 is treated like 1, again as %g does, which gives "0.1".
  EXPECT_EQ(Convert::float2str(0.1f, 0), "0.1");
  // Precisions beyond the old fixed buffer give the full text, never an overrun.
  EXPECT_EQ(Convert::float2str(0.1f, 57), "0.100000001490116119384765625");
  // With enough digits the exact binary value shows: the float nearest 1e20 is
  // 100000002004087734272.
  EXPECT_EQ(Convert::float2str(1e20f, 57), "100000002004087734272");
  const float smallest = std::numeric_limits<float>::denorm_min();
  // The smallest denormal takes 110 characters in full. Because trailing zeros are dropped, any
  // larger precision, up to the largest unsigned, yields the same text.
  const std::string exact = Convert::float2str(smallest, 200);
  EXPECT_EQ(exact.size(), 110u);
  EXPECT_EQ(exact.substr(0, 12), "1.4012984643");
  EXPECT_EQ(Convert::float2str(smallest, 4294967295u), exact);
  EXPECT_EQ(Convert::float2str(-std::numeric_limits<float>::infinity(), 6), "-inf");
}

TEST(Convert, SpfLimitsTheTextTo255Characters) {
  EXPECT_EQ(Convert::spf("%s-%d-%.2f", "a", 7, 0.5), "a-7-0.50");
  EXPECT_EQ(Convert::spf("%s", ""), "");
  // 255 characters is the longest result accepted. One more throws, whether it comes from an
  // argument or from a field width such as %300d, and a null format throws as well.
  const std::string longest(255, 'a');
  EXPECT_EQ(Convert::spf("%s", longest.c_str()), longest);
  const std::string too_long(256, 'a');
  EXPECT_EQ(error_of<std::invalid_argument>([&] { Convert::spf("%s", too_long.c_str()); }), spf_error);
  EXPECT_EQ(error_of<std::invalid_argument>([&] { Convert::spf("%300d", 1); }), spf_error);
  EXPECT_EQ(error_of<std::invalid_argument>([&] { Convert::spf(nullptr); }), spf_error);
}

TEST(Convert, ZlibErrorName) {
  // Only the codes -3, -4 and -5 have names; any other code, 0 included, gets a generic text that
  // carries the number.
  EXPECT_EQ(Convert::zlib_error_name(-3), "Z_DATA_ERROR");
  EXPECT_EQ(Convert::zlib_error_name(-4), "Z_MEM_ERROR");
  EXPECT_EQ(Convert::zlib_error_name(-5), "Z_BUF_ERROR");
  EXPECT_EQ(Convert::zlib_error_name(-2), "Unknown zlib error -2");
  EXPECT_EQ(Convert::zlib_error_name(0), "Unknown zlib error 0");
}

TEST(Convert, JoinStrings) {
  EXPECT_EQ(join_strings({}, ","), "");
  EXPECT_EQ(join_strings({"a"}, ","), "a");
  EXPECT_EQ(join_strings({"a", "b", "c"}, "\t"), "a\tb\tc");
  // The separator goes only between items, so three empty items give two separators and an empty
  // list gives an empty text.
  EXPECT_EQ(join_strings({"", "", ""}, "::"), "::::");
}

TEST(Convert, PathFunctions) {
  struct Row {
    std::string path;
    std::string dirname, dirname_strip_drive, basename, extension, strip_extension;
  };
  // A forward slash takes precedence over a backslash: "a/b\\c" splits at the slash and keeps
  // "b\\c" as the base name, while "a\\b" splits at the backslash. A separator at position 0
  // leaves an empty directory. Stripping the drive removes only the leading "D:" or "C:", so
  // "C:x:/y" becomes "x:/y". The extension follows the last dot anywhere in the path, which gives
  // "d/file" for "dir.d/file".
  const Row rows[] = {
      {"file.txt", "", "", "file.txt", "txt", "file"},
      {"D:\\dir\\file", "D:\\dir", "\\dir", "file", "", "D:\\dir\\file"},
      {"/file", "", "", "file", "", "/file"},
      {"dir/", "dir", "dir", "", "", "dir/"},
      {"a\\b", "a", "a", "b", "", "a\\b"},
      {"a/b\\c", "a", "a", "b\\c", "", "a/b\\c"},
      {"dir.d/file", "dir.d", "dir.d", "file", "d/file", "dir"},
      {"archive.tar.gz", "", "", "archive.tar.gz", "gz", "archive.tar"},
      {"C:x:/y/z", "C:x:/y", "x:/y", "z", "", "C:x:/y/z"},
      {"", "", "", "", "", ""},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Convert::dirname(r.path, false), r.dirname) << r.path;
    EXPECT_EQ(Convert::dirname(r.path, true), r.dirname_strip_drive) << r.path;
    EXPECT_EQ(Convert::basename(r.path), r.basename) << r.path;
    EXPECT_EQ(Convert::extension(r.path), r.extension) << r.path;
    EXPECT_EQ(Convert::strip_extension(r.path), r.strip_extension) << r.path;
  }
  // Every backslash becomes a slash, doubled ones too, and nothing is collapsed.
  EXPECT_EQ(Convert::forward_slashes("a\\b/c\\\\d"), "a/b/c//d");
}

// Sets TZ for one scope and restores the previous setting.
class ScopedTimeZone {
public:
  explicit ScopedTimeZone(const char* zone) {
    // The old value is copied into a string at once, because setenv may invalidate the pointer
    // that getenv returned.
    const char* old = std::getenv("TZ");
    had_old_ = old != nullptr;
    if (had_old_) old_ = old;
    setenv("TZ", zone, 1);
    // tzset makes the C library reread TZ; without it the time functions could keep using the
    // earlier zone.
    tzset();
  }
  ~ScopedTimeZone() {
    // When there was no earlier TZ the variable is removed rather than set to empty, so the system
    // default zone comes back.
    if (had_old_)
      setenv("TZ", old_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

private:
  bool had_old_ = false;
  std::string old_;
};

struct FieldsRow {
  unsigned year, month, day, hour, minute, second;
  time_t expected;
};

// Out-of-range fields roll over as timegm rolls them: month 13 is January of the next year, day 0
// is the last day of the previous month, and 24:60:60 adds a day, an hour and a minute, so
// 946684800 + 86400 + 3660 = 946774860.
const FieldsRow fields_rows[] = {
    {1970, 1, 1, 0, 0, 0, 0},
    {2000, 1, 1, 0, 0, 0, 946684800},
    {2000, 7, 1, 12, 0, 0, 962452800},
    {2000, 2, 29, 0, 0, 0, 951782400},
    {2000, 2, 30, 0, 0, 0, 951868800},  // = 2000-03-01
    {2000, 3, 1, 0, 0, 0, 951868800},
    {2000, 13, 1, 0, 0, 0, 978307200},  // = 2001-01-01
    {2001, 1, 0, 0, 0, 0, 978220800},   // = 2000-12-31
    {2001, 0, 1, 0, 0, 0, 975628800},   // = 2000-12-01
    {2000, 1, 1, 24, 60, 60, 946774860},
    {2100, 2, 29, 0, 0, 0, 4107542400},  // 2100 is no leap year: 2100-03-01
    // The hours skipped and repeated by daylight saving in central Europe.
    {2019, 3, 31, 2, 30, 0, 1553999400},
    {2019, 10, 27, 2, 30, 0, 1572143400},
    {1969, 12, 31, 23, 59, 59, -1},
    {1900, 1, 1, 0, 0, 0, -2208988800},
};

TEST(Convert, TimeValueFromFieldsCountsTheFieldsAsUtcInEveryZone) {
  // The zones include daylight saving, half-hour offsets and a half-hour daylight shift, so any
  // influence of the local zone on the result would show.
  for (const char* zone : {"UTC", "Europe/Berlin", "America/New_York", "Australia/Lord_Howe",
                           "Asia/Kolkata"}) {
    ScopedTimeZone tz(zone);
    for (const FieldsRow& r : fields_rows) {
      const ACE_Time_Value tv = Convert::time_value_from_fields(r.year, r.month, r.day, r.hour,
                                                                r.minute, r.second);
      EXPECT_EQ(tv.sec(), r.expected) << zone << " " << r.year << "-" << r.month << "-" << r.day
                                      << " " << r.hour << ":" << r.minute << ":" << r.second;
      // The fields carry no fraction, so the microseconds must be zero.
      EXPECT_EQ(tv.usec(), 0);
    }
  }
}

TEST(Convert, TimeValueFromFieldsAgreesWithTimegm) {
  // timegm is the C library's own UTC inverse of gmtime; compare a spread of dates,
  // out-of-range members included.
  for (unsigned year = 1960; year <= 2110; year += 7)
    for (unsigned month = 0; month <= 14; month += 1)
      for (unsigned day : {0u, 1u, 15u, 28u, 29u, 31u, 32u})
        for (unsigned hour : {0u, 2u, 23u, 25u}) {
          std::tm t{};
          t.tm_year = static_cast<int>(year) - 1900;
          t.tm_mon = static_cast<int>(month) - 1;
          t.tm_mday = static_cast<int>(day);
          t.tm_hour = static_cast<int>(hour);
          t.tm_min = 59;
          // 61 seconds, like the out-of-range hours, days and months, checks that overflow carries
          // into the next minute exactly as timegm carries it.
          t.tm_sec = 61;
          EXPECT_EQ(Convert::time_value_from_fields(year, month, day, hour, 59, 61).sec(),
                    timegm(&t))
              << year << "-" << month << "-" << day << " " << hour;
        }
}

TEST(Convert, TimeValueFromStrings) {
  EXPECT_EQ(Convert::time_value_from_strings("2000", "01", "01", "00", "00", "00").sec(),
            946684800);
  EXPECT_EQ(Convert::time_value_from_strings("2019", "09", "10", "12", "34", "56").sec(),
            1568118896);
  // A blank or a sign in any field is refused with str2unsigned's own error text rather than a
  // text of this function.
  EXPECT_EQ(error_of<std::invalid_argument>([] { Convert::time_value_from_strings("2000", "1", "1", "0", " 0", "0"); }),
            str2unsigned_error);
  EXPECT_EQ(error_of<std::invalid_argument>([] { Convert::time_value_from_strings("2000", "-1", "1", "0", "0", "0"); }),
            str2unsigned_error);
}

}  // namespace
