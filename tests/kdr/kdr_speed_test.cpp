/*
 * Tests the marshalled body of KDR_Speed, whose entries_ map a key to an Entry that holds a float
 * and a float collection. Each row is written and compared with its expected bytes, then read back
 * into an object that already holds another entry. Further tests cover a key repeated in the
 * stream, and counts that are refused or cut short, checking both the error text and what entries_
 * holds afterwards.
 */
#include "kdr/kdr_speed.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"
#include "support/errors.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Entries = std::map<unsigned, KDR_Speed::Entry>;

// Reads at format version 50 and returns the text error_of reports, which is "no exception" when
// the read succeeds.
std::string read_into(KDR_Speed& speed, const std::string& bytes)
{
  InputBytes data(bytes);
  return error_of([&] { speed.demarshal(data.in, 50, false); });
}

TEST(KdrSpeed, BodiesWithSortedCollections)
{
  const struct
  {
    const char* what;
    Entries entries;
    const char* bytes;
  } rows[] = {
    {"empty", {}, "00000000"},
    {"a repeated value", {{7, {2.5f, {3.0f, 1.0f, 3.0f}}}},
     "01000000 07000000 00002040 03000000 0000803f 00004040 00004040"},
    {"ascending keys", {{9, {1.0f, {}}}, {2, {-1.0f, {0.5f}}}},
     "02000000 02000000 000080bf 01000000 0000003f 09000000 0000803f 00000000"},
  };
  for (const auto& row : rows) {
    KDR_Speed speed;
    speed.entries_ = row.entries;
    // The expected bytes put keys in ascending order and each collection in ascending order with
    // its repeats kept.
    EXPECT_EQ(to_hex(body_of(speed)), to_hex(hex(row.bytes))) << row.what;
    KDR_Speed back;
    // Prefilled so the read has to replace this entry rather than merge with it.
    back.entries_ = {{1, {1.0f, {1.0f}}}};
    EXPECT_EQ(read_into(back, hex(row.bytes)), "no exception") << row.what;
    EXPECT_EQ(back.entries_, row.entries) << row.what;
  }
}

TEST(KdrSpeed, RepeatedKeyKeepsTheLastEntry)
{
  KDR_Speed speed;
  EXPECT_EQ(read_into(speed, hex("02000000 07000000 0000803f 00000000 07000000 00000040 01000000 0000a040")),
            "no exception");
  // The second entry for key 7 replaces the first whole, collection included.
  EXPECT_EQ(speed.entries_, (Entries{{7, {2.0f, {5.0f}}}}));
}

TEST(KdrSpeed, RefusedCounts)
{
  const Entries before = {{1, {1.0f, {1.0f}}}};
  const struct
  {
    const char* what;
    const char* bytes;
    const char* error;
    Entries after;
  } rows[] = {
    {"entry count above the limit", "01000001", "Demarshalled length exceeds limit", before},
    // Emptied once the count has passed the limit, as by any damaged entry list.
    {"entry count at the limit in eight bytes", "00000001 00000000", "Invalid ACE_Message_Block contents", {}},
    {"collection count above the limit", "02000000 03000000 00000040 00000000 04000000 00000040 01000001",
     "Demarshalled length exceeds limit", {{3, {2.0f, {}}}}},
    {"no entry count", "0100", "Invalid ACE_Message_Block contents", before},
    // The entry cut short is not stored with made-up values.
    {"collection count missing", "02000000 03000000 00000040 00000000 04000000 00000040",
     "Invalid ACE_Message_Block contents", {{3, {2.0f, {}}}}},
    {"collection cut short", "01000000 03000000 00000040 02000000 0000803f", "Invalid ACE_Message_Block contents", {}},
  };
  for (const auto& row : rows) {
    KDR_Speed speed;
    // Each row starts from the same single entry, so "after" shows whether a refused read kept it,
    // emptied it or partly replaced it.
    speed.entries_ = before;
    EXPECT_EQ(read_into(speed, hex(row.bytes)), row.error) << row.what;
    EXPECT_EQ(speed.entries_, row.after) << row.what;
  }
}

} // namespace
