/*
 * Checks the KDR_Offsets body: a count, then key and float pairs in ascending key order, so {5:
 * 1.5, 1: -1} writes key 1 first. Reading replaces any earlier entries, keeps the last value of a
 * repeated key, and refuses a count of 0x01000001.
 */
#include "kdr/kdr_offsets.h"

#include "support/bytes.h"
#include "support/errors.h"

#include <gtest/gtest.h>

namespace {

TEST(KdrOffsets, KeysAscendingAndTheLastOfARepeatedKey)
{
  KDR_Offsets offsets;
  EXPECT_EQ(offsets.type_tag(), "offsets");
  EXPECT_EQ(to_hex(body_of(offsets)), "00 00 00 00");
  offsets.offsets_ = {{5, 1.5f}, {1, -1}};
  const std::string bytes = hex("02000000 01000000 000080bf 05000000 0000c03f");
  EXPECT_EQ(to_hex(body_of(offsets)), to_hex(bytes));
  EXPECT_EQ(read_body<KDR_Offsets>(bytes, 50).offsets_, offsets.offsets_);

  const KDR_Offsets twice = read_body(hex("02000000 03000000 0000803f 03000000 00000040"), 50, offsets);
  EXPECT_EQ(twice.offsets_, (std::map<unsigned, float>{{3, 2.0f}}));
  EXPECT_EQ(error_of([&] { read_body(hex("01000001"), 50, offsets); }), "Demarshalled length exceeds limit");
}

} // namespace
