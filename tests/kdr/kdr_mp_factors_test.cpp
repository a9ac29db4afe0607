/*
 * Checks that KDR_MP_Factors writes its factor map and its two scalars as a fixed byte body. It
 * checks that reading that body at any of several versions replaces every field of an object that
 * already holds other values. It also checks how a repeated key and an oversized count are read.
 */
#include "kdr/kdr_mp_factors.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"
#include "support/errors.h"

#include <gtest/gtest.h>

namespace {

TEST(KdrMpFactors, Bodies)
{
  KDR_MP_Factors two;
  // A std::map keeps its keys sorted, so the bytes list key 2 before key 7 whatever order is
  // written here.
  two.factors = {{7, 1.25f}, {2, 0.5f}};
  two.number = 9;
  two.default_factor = -2;
  const struct
  {
    const char* what;
    KDR_MP_Factors factors;
    std::string bytes;
  } rows[] = {
    {"default", KDR_MP_Factors(), hex("00000000 00000000 0000803f")},
    {"two factors, keys ascending", two,
     hex("02000000 02000000 0000003f 07000000 0000a03f 09000000 000000c0")},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(to_hex(body_of(row.factors)), to_hex(row.bytes)) << row.what;
    // For shifts 1 to 3 the expected output is 4 - shift zero bytes and then the same body, e.g.
    // three zero bytes for shift 1, so the body stays on a four-byte boundary.
    for (size_t shift = 1; shift < 4; ++shift)
      EXPECT_EQ(body_of(row.factors, shift), std::string(4 - shift, '\0') + row.bytes) << row.what;
    // No version gate: every version reads the same three items.
    for (unsigned version : {1u, 41u, 50u}) {
      KDR_MP_Factors stale;
      // Filled first so the checks below show that reading replaces the map instead of merging
      // into it.
      stale.factors = {{1, 3}};
      stale.number = 4;
      const KDR_MP_Factors back = read_body<KDR_MP_Factors>(row.bytes, version, stale);
      EXPECT_EQ(back.factors, row.factors.factors) << row.what;
      EXPECT_EQ(back.number, row.factors.number) << row.what;
      EXPECT_EQ(back.default_factor, row.factors.default_factor) << row.what;
    }
  }
}

TEST(KdrMpFactors, RepeatedKeyAndCountLimit)
{
  const std::string repeated = hex("02000000 02000000 0000003f 02000000 0000a03f 00000000 0000803f");
  // Both entries carry key 2, and only one survives, holding 1.25.
  EXPECT_EQ(read_body<KDR_MP_Factors>(repeated, 50).factors, (std::map<unsigned, float>{{2, 1.25f}}));

  KDR_MP_Factors kept;
  kept.factors = {{1, 3}};
  InputBytes data(hex("01000001 00000000 0000803f"));
  EXPECT_EQ(error_of([&] { kept.demarshal(data.in, 50, false); }), "Demarshalled length exceeds limit");
  // The failed read leaves the earlier contents untouched.
  EXPECT_EQ(kept.factors, (std::map<unsigned, float>{{1, 3}}));
}

} // namespace
