/*
 * Tests KDR_TS2Float, a time series that maps Timestamps to floats and carries a file name. Its
 * body is the file name, a count, and each time's seconds, microseconds and value in time order.
 * Its line form is one "time, tab, value" line per entry, with ISO times to the millisecond. The
 * tests check both forms, how loose lines are parsed and which ones are refused, naming and
 * cloning, and a series file read through KDR_FS into a packed object.
 */
#include "kdr/kdr_ts2float.h"

#include "kdr/kdr_fs.h"
#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"
#include "support/stored_file.h"
#include "support/temp_dir.h"

#include "support/errors.h"
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace {

using Lines = std::vector<std::string>;

std::string lines_error(KDR_TS2Float& series, const Lines& lines)
{
  // Returns the error text raised when the series is set from `lines`.
  return error_of([&] { series.object_lines(lines); });
}

// Parsed from a dash-separated date and time, so that tests can place other times relative to it.
const Timestamp at = Timestamp("2019-09-10-12-34-56", "-");

TEST(KdrTs2Float, CdrBody)
{
  KDR_TS2Float series;
  // Empty: a zero-length file name and a zero count.
  EXPECT_EQ(to_hex(body_of(series)), "00 00 00 00 00 00 00 00");

  series.file_name = "ab";
  series.values[Timestamp(0x11223344, 789000)] = 1.5f;
  series.values[Timestamp(5, 0)] = -2;
  // Entries follow in time order, so second 5 comes before the larger one, and microseconds are
  // written whole, here 789000.
  const std::string bytes = hex("02000000 6162 0000"
                                "02000000"
                                "05000000 00000000 000000c0"
                                "44332211 080a0c00 0000c03f");
  EXPECT_EQ(to_hex(body_of(series)), to_hex(bytes));

  KDR_TS2Float back;
  back.values[Timestamp(1, 0)] = 7;
  InputBytes data(bytes);
  back.demarshal(data.in, 50, false);
  EXPECT_TRUE(data.in.good_bit());
  EXPECT_EQ(back.file_name, "ab");
  EXPECT_EQ(body_of(back), bytes);
}

TEST(KdrTs2Float, LinesRoundTrip)
{
  KDR_TS2Float series;
  series.values[Timestamp(at.seconds(), 999999)] = 1234567;
  series.values[Timestamp(at.seconds() - 1, 789000)] = 0.1f;
  // Times print to milliseconds, and 999999 microseconds gives .999, cut rather than rounded;
  // values keep six significant digits, so 1234567 prints as 1.23457e+06.
  const Lines lines = series.object_lines();
  EXPECT_EQ(lines, (Lines{"2019-09-10T12:34:55.789Z\t0.1", "2019-09-10T12:34:56.999Z\t1.23457e+06"}));

  KDR_TS2Float back;
  back.object_lines(lines);
  ASSERT_EQ(back.values.size(), 2u);
  // Read back, the time is 999000 microseconds and the value 1234570, so a round trip through
  // lines loses precision.
  EXPECT_EQ(back.values.rbegin()->first.microseconds(), 999000);
  EXPECT_EQ(back.values.rbegin()->second, 1234570.0f);
  EXPECT_EQ(back.values.begin()->second, 0.1f);
}

TEST(KdrTs2Float, ReadingLines)
{
  KDR_TS2Float series;
  series.values[at] = 3;
  series.object_lines({});
  EXPECT_TRUE(series.values.empty());

  // Tab, space, and comma followed by space all separate fields. A date without a time means
  // midnight, and a field after the value is ignored.
  series.object_lines({"2019-09-10T12:34:57.000Z\t2", "2019-09-10T12:34:56.000Z 1",
                       "2019-09-10T12:34:56.000400Z\t5", "2019-09-10, 4 ignored"});
  ASSERT_EQ(series.values.size(), 3u);
  auto it = series.values.begin();
  EXPECT_EQ(it->first.seconds(), at.seconds() - (12 * 3600 + 34 * 60 + 56));
  EXPECT_EQ(it->second, 4);
  ++it;
  // Two times within one millisecond are one entry holding the later value.
  EXPECT_EQ(it->first.seconds(), at.seconds());
  // The entry's microseconds are 0, the millisecond that both lines share.
  EXPECT_EQ(it->first.microseconds(), 0);
  EXPECT_EQ(it->second, 5);
  ++it;
  EXPECT_EQ(it->second, 2);
}

TEST(KdrTs2Float, LineErrors)
{
  // Rows cover an empty line, separators only, a cut date, a missing value, a non-number and
  // "inf", each with the error text it throws.
  const struct
  {
    const char* line;
    const char* error;
  } rows[] = {
    {"", "std::string& ParseLine::operator[](const unsigned&)"},
    {" ,\t", "std::string& ParseLine::operator[](const unsigned&)"},
    {"2019-09\t1", "Timestamp::Timestamp(const std::string&, const std::string&), _time == '2019-09'"},
    {"2019-09-10T12:34:56.789Z", "float ParseLine::getFloat(const size_t& index) const"},
    {"2019-09-10T12:34:56.789Z\tx", "float Convert::str2float(const std::string&)"},
    {"2019-09-10T12:34:56.789Z\tinf", "float Convert::str2float(const std::string&)"},
  };
  // Each bad line follows a good one, and the good one's value is still there after the error.
  for (const auto& row : rows) {
    KDR_TS2Float series;
    EXPECT_EQ(lines_error(series, {"2019-09-10\t1", row.line}), row.error) << row.line;
    EXPECT_EQ(series.values.size(), 1u) << row.line;
  }
  KDR_TS2Float series;
  series.values[at] = std::numeric_limits<float>::infinity();
  // Infinity prints as "inf", even though reading such a line is refused.
  EXPECT_EQ(series.object_lines(), Lines{"2019-09-10T12:34:56.000Z\tinf"});
}

TEST(KdrTs2Float, NamesAndCopies)
{
  KDR_TS2Float series;
  series.assign_name("/data/site/x.ts2float");
  EXPECT_EQ(series.name(), "x.ts2float");
  // set_name keeps the directory and swaps the extension for ".ts2float".
  series.set_name("dir/series.txt");
  EXPECT_EQ(series.name(), "dir/series.ts2float");
  // The cut is at the last dot even when that dot is in the directory: "a.b/c" becomes
  // "a.ts2float".
  series.set_name("a.b/c");
  EXPECT_EQ(series.file_name, "a.ts2float");
  EXPECT_EQ(series.type_tag(), "ts2float");
  EXPECT_EQ(series.version(), 50u);

  series.values[at] = 1;
  // A clone copies the values but not file_name, and its name differs from the one assigned.
  const std::unique_ptr<KDR_Object> clone(series.clone());
  const auto& copy = dynamic_cast<const KDR_TS2Float&>(*clone);
  ASSERT_EQ(copy.values.size(), 1u);
  EXPECT_EQ(copy.values.begin()->second, 1);
  EXPECT_TRUE(copy.file_name.empty());
  EXPECT_NE(copy.name(), "x.ts2float");
  EXPECT_THROW(series.add_to_average(series, false), std::runtime_error);
}

// A ts2float file on the file store's road: read as lines, built by the factory, packed.
TEST(KdrTs2Float, FileStoreReadsSeriesFiles)
{
  const Temp_Dir temp;
  const std::string good = temp.path("x.ts2float");
  const std::string bad = temp.path("bad.ts2float");
  write_file(good, "2019-09-10T12:34:56.789Z\t1.5\n2019-09-10T12:34:55.000Z\t-2\n");
  // The bad file holds an empty line between two good ones.
  write_file(bad, "2019-09-10T12:34:56.789Z\t1.5\n\n2019-09-10T12:34:55.000Z\t-2\n");

  const KDR_FS store(true);
  // The store builds the series from the file's lines and packs it; unpacking gives the file's
  // base name and the lines in time order.
  const KDR_Packed_Object packed = store.read_packed_object(good);
  EXPECT_EQ(packed.type(), "ts2float");
  KDR_TS2Float series;
  series.unpack(packed, false);
  EXPECT_EQ(series.name(), "x.ts2float");
  EXPECT_EQ(series.object_lines(), (Lines{"2019-09-10T12:34:55.000Z\t-2", "2019-09-10T12:34:56.789Z\t1.5"}));

  // The empty line makes the factory fail, and the store reports this as a std::runtime_error that
  // names the type.
  EXPECT_EQ(error_of<std::runtime_error>([&] { store.read_packed_object(bad); }), "kdr_object::factory(ts2float, _lines)");
}

} // namespace
