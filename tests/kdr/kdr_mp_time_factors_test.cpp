/*
 * Checks KDR_MP_Time_Factors, a map from keys to KDR_Interpolating_Vector curves. It covers its
 * empty and framed bodies and a byte-exact round trip. It also covers how curves stored at older
 * versions are read and what stored curves too short or uneven for interpolation return. Finally
 * it checks how a repeated key and an oversized count are read.
 */
#include "kdr/kdr_mp_time_factors.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"
#include "support/errors.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

// Body of a default-constructed curve, kept as space-separated words so tests can splice it into
// larger inputs.
const std::string default_curve = "0000803f 00000000 00000000 00000000 00000000 0000807f 0000807f";

TEST(KdrMpTimeFactors, Bodies)
{
  KDR_MP_Time_Factors factors;
  EXPECT_EQ(to_hex(body_of(factors)), "00 00 00 00");

  // operator[] inserts a default curve at key 3.
  factors.factors[3];
  ACE_OutputCDR out = kdr_output_cdr();
  factors.marshal_with_length(out);
  EXPECT_EQ(to_hex(cdr_bytes(out)), to_hex(hex("28000000 01000000 03000000 1c000000" + default_curve)));
  // The 44 bytes are the four-byte count of the frame plus a 40-byte body: entry count, key, the
  // curve's own byte count and its 28-byte body.
  EXPECT_EQ(cdr_bytes(out).size(), 44u);

  factors.factors[1] = KDR_Interpolating_Vector({1, 2}, 0.5f, -1);
  factors.factors[1].interp_method = 1;
  factors.factors[1].left_derivative = 2;
  const std::string body = body_of(factors);
  EXPECT_EQ(body_of(factors, 1), std::string(3, '\0') + body);
  // Reading at version 50 and writing again must give the same bytes, so every curve field set
  // above survives the trip.
  const KDR_MP_Time_Factors back = read_body<KDR_MP_Time_Factors>(body, 50);
  ASSERT_EQ(back.factors.size(), 2u);
  EXPECT_EQ(body_of(back), body);
  EXPECT_EQ(back.factors.at(1).left_derivative, 2);
}

TEST(KdrMpTimeFactors, CurvesFollowTheirOwnVersions)
{
  const struct
  {
    unsigned version;
    std::string bytes;
    size_t abscissas;
    float left_derivative;
  } rows[] = {
    // Below 42 a curve has no byte count; below 18 no abscissas; below 24 natural ends.
    {17, "01000000 02000000 0000803f 00000000 01000000 00004040", 0, std::numeric_limits<float>::infinity()},
    {23, "01000000 02000000 0000803f 00000000 01000000 00004040 01000000 00000000 00000000", 1,
     std::numeric_limits<float>::infinity()},
    // From 42 a curve body longer than its reader takes is passed over.
    {42, "01000000 02000000 28000000 0000803f 00000000 01000000 00004040 01000000 00000000 00000000"
         "00000040 00000040 ffffffff 07000000",
     1, 2},
  };
  for (const auto& row : rows) {
    KDR_MP_Time_Factors stale;
    // Key 9 must vanish: reading replaces the whole map, leaving only the stored key 2.
    stale.factors[9];
    InputBytes data(hex(row.bytes));
    stale.demarshal(data.in, row.version, false);
    ASSERT_EQ(stale.factors.size(), 1u) << row.version;
    const KDR_Interpolating_Vector& curve = stale.factors.at(2);
    EXPECT_EQ(curve.values, std::vector<float>{3}) << row.version;
    EXPECT_EQ(curve.abscissas.size(), row.abscissas) << row.version;
    EXPECT_EQ(curve.left_derivative, row.left_derivative) << row.version;
    // At version 42 the curve body carries trailing words its reader does not take. The next item
    // read must be the value after them, which shows the reader skipped ahead by the curve's byte
    // count.
    if (row.version == 42) {
      unsigned after = 0;
      demarshal_item(data.in, after, row.version);
      EXPECT_EQ(after, 7u);
    }
  }
}

TEST(KdrMpTimeFactors, StoredSplinesThatCannotBeEvaluated)
{
  // A spline of one point, and one whose tables differ in length.
  const KDR_MP_Time_Factors factors =
    read_body<KDR_MP_Time_Factors>(hex("02000000"
                     "01000000 24000000 0000803f 00000000 01000000 0000803f 01000000 00000000"
                     "01000000 0000807f 0000807f"
                     "02000000 30000000 0000803f 00000000 03000000 0000803f 00000040 00004040"
                     "02000000 00000000 0000803f 01000000 0000807f 0000807f"),
                 50);
  ASSERT_EQ(factors.factors.size(), 2u);
  EXPECT_EQ(factors.factors.at(1).abscissas.size(), 1u);
  EXPECT_EQ(factors.factors.at(2).values.size(), 3u);
  EXPECT_EQ(factors.factors.at(2).abscissas.size(), 2u);
  EXPECT_EQ(factors.factors.at(2).interp_method, 1u);
  // The one point: held outside, too short to interpolate at itself.
  KDR_Interpolating_Vector one = factors.factors.at(1);
  for (float x : {-1.0f, 0.5f, 2.0f})
    EXPECT_EQ(one.y(x, true, false), 1.0f) << x;
  // Only at the point's own abscissa does y reach the table search, which throws for this curve.
  EXPECT_EQ(error_of<std::runtime_error>([&] { one.y(0.0f, true, false); }), "Base::locate()");
  EXPECT_EQ(one.samples(0.25f), (std::vector<std::pair<float, float>>{{0, 0}, {0, 0}}));
  // Three values on two abscissas: the curve is the two points both tables have.
  KDR_Interpolating_Vector two = factors.factors.at(2);
  // The points follow the line through (0, 1) and (1, 2), continued past both ends: x = 0.5 gives
  // 1.5, x = 2 gives 3 and x = -1 gives 0.
  const std::pair<float, float> expected[] = {{-1, 0}, {0, 1}, {0.5f, 1.5f}, {1, 2}, {2, 3}};
  for (const auto& [x, value] : expected)
    EXPECT_FLOAT_EQ(two.y(x, true, false), value) << x;
  EXPECT_EQ(two.samples(0.25f), (std::vector<std::pair<float, float>>{{0, 0}, {0.25f, 1.25f}, {0.5f, 1.5f}, {1, 0}}));
}

TEST(KdrMpTimeFactors, RepeatedKeyAndCountLimit)
{
  // The second entry reuses key 5: a new first word, then default_curve without its first word and
  // space (nine characters). Only one entry survives, and its dx is 2.
  const KDR_MP_Time_Factors repeated =
    read_body<KDR_MP_Time_Factors>(hex("02000000 05000000 1c000000" + default_curve + "05000000 1c000000 00000040" +
                     default_curve.substr(9)),
                 50);
  ASSERT_EQ(repeated.factors.size(), 1u);
  EXPECT_EQ(repeated.factors.at(5).dx, 2);

  KDR_MP_Time_Factors kept;
  kept.factors[1];
  InputBytes data(hex("01000001"));
  EXPECT_EQ(error_of([&] { kept.demarshal(data.in, 50, false); }), "Demarshalled length exceeds limit");
  // The throw leaves the map as it was, still holding key 1.
  EXPECT_EQ(kept.factors.size(), 1u);
}

} // namespace
