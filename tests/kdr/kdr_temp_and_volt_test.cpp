/*
 * Tests KDR_Temp_And_Volt, whose readings_ map a name to a float value. Its body is a count,
 * followed by each name and value in ascending name order. Rows are written at several start
 * offsets and read back into an object holding an old reading. Further tests cover a repeated
 * name, counts that are refused or cut short and what readings_ holds after each, and copying,
 * assignment and the missing line form.
 */
#include "kdr/kdr_temp_and_volt.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"
#include "support/errors.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Readings = std::map<std::string, float>;

// Reads `bytes` placed `shift` octets after the stream start into `object`.
std::string read_into(KDR_Temp_And_Volt& object, const std::string& bytes, size_t shift = 0)
{
  // The leading zero octets are skipped, so the read starts off a four-byte boundary, as the body
  // did when it was written at that shift.
  InputBytes data(std::string(shift, '\0') + bytes);
  data.in.skip_bytes(shift);
  return error_of([&] { object.demarshal(data.in, 50, false); });
}

TEST(KdrTempAndVolt, BodiesInAscendingNameOrder)
{
  const struct
  {
    const char* what;
    size_t shift;
    Readings readings;
    const char* bytes;
  } rows[] = {
    {"empty", 0, {}, "00000000"},
    {"two readings", 0, {{"U", 12.0f}, {"T1", 21.5f}}, "02000000 02000000 5431 0000 0000ac41 01000000 55 000000 00004041"},
    {"after one octet", 1, {{"U", 12.0f}, {"T1", 21.5f}},
     "000000 02000000 02000000 5431 0000 0000ac41 01000000 55 000000 00004041"},
    {"after three octets", 3, {{"U", 12.0f}}, "00 01000000 01000000 55 000000 00004041"},
  };
  // At shift 1 three padding octets come before the count, at shift 3 one octet; "T1" precedes "U"
  // in the bytes.
  for (const auto& row : rows) {
    KDR_Temp_And_Volt tv;
    tv.readings_ = row.readings;
    EXPECT_EQ(to_hex(body_of(tv, row.shift)), to_hex(hex(row.bytes))) << row.what;
    KDR_Temp_And_Volt back;
    back.readings_ = {{"old", 1}};
    EXPECT_EQ(read_into(back, hex(row.bytes), row.shift), "no exception") << row.what;
    EXPECT_EQ(back.readings_, row.readings) << row.what;
  }
}

TEST(KdrTempAndVolt, RepeatedNameKeepsTheLastValue)
{
  KDR_Temp_And_Volt tv;
  EXPECT_EQ(read_into(tv, hex("02000000 01000000 55 000000 0000803f 01000000 55 000000 00000040")), "no exception");
  EXPECT_EQ(tv.readings_, (Readings{{"U", 2.0f}}));
}

TEST(KdrTempAndVolt, RefusedCounts)
{
  // Counts above the limit are refused before readings_ is touched.
  for (const char* count : {"01000001", "ffffffff"}) {
    KDR_Temp_And_Volt tv;
    tv.readings_ = {{"T", 1}};
    EXPECT_EQ(read_into(tv, hex(count)), "Demarshalled length exceeds limit");
    EXPECT_EQ(tv.readings_, (Readings{{"T", 1}}));
  }
  // The limit itself passes, but eight bytes cannot hold that many readings: the
  // readings are emptied once the count has passed the limit.
  KDR_Temp_And_Volt tv;
  tv.readings_ = {{"T", 1}};
  EXPECT_EQ(read_into(tv, hex("00000001 00000000")), "Invalid ACE_Message_Block contents");
  EXPECT_TRUE(tv.readings_.empty());
  // No count at all: refused before the readings change.
  tv.readings_ = {{"T", 1}};
  EXPECT_EQ(read_into(tv, hex("01")), "Invalid ACE_Message_Block contents");
  EXPECT_EQ(tv.readings_, (Readings{{"T", 1}}));
  // A reading cut short ends the read; only whole readings are kept.
  EXPECT_EQ(read_into(tv, hex("02000000 01000000 55 000000 00004041 02000000 5431")), "Invalid ACE_Message_Block contents");
  // Only the whole "U" stays; the cut "T1" is not stored, and the old "T" was cleared.
  EXPECT_EQ(tv.readings_, (Readings{{"U", 12}}));
}

TEST(KdrTempAndVolt, CopiesAndAssignment)
{
  KDR_Temp_And_Volt tv;
  tv.readings_ = {{"T", 1}};
  // Both the copy and the assignment keep the name after the slash.
  tv.assign_name("a/b.tempandvolt");
  KDR_Temp_And_Volt copy(tv);
  EXPECT_EQ(copy.readings_, tv.readings_);
  EXPECT_EQ(copy.name(), "b.tempandvolt");
  KDR_Temp_And_Volt assigned;
  assigned = tv;
  EXPECT_EQ(assigned.readings_, tv.readings_);
  EXPECT_EQ(assigned.name(), "b.tempandvolt");
  EXPECT_EQ(error_of([&] { tv.object_lines(); }), "class 'tempandvolt' does not have object_lines()");
}

} // namespace
