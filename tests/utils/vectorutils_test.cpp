/*
 * Checks vu::irregular_interpolation: linear between table points, clamped to the end values
 * outside them, NaN passed through, and invalid tables refused.
 */
#include "utils/vectorutils.h"

#include "support/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

TEST(VectorUtils, IrregularInterpolationIsClamped)
{
  const std::vector<float> xs{0, 1, 3}, ys{0, 2, 0};
  struct Row { float x, want; };
  // Between (0,0) and (1,2) the line rises 2 per unit, so 0.25 gives 0.5; outside [0,3] the end
  // value 0 comes back.
  for (const Row& r : {Row{2, 1}, Row{-1, 0}, Row{4, 0}, Row{0, 0}, Row{1, 2}, Row{3, 0}, Row{0.25f, 0.5f}})
    EXPECT_EQ(vu::irregular_interpolation(r.x, xs, ys), r.want) << r.x;
  EXPECT_EQ(vu::irregular_interpolation(-5, {2}, {9}), 9.0f);
  EXPECT_EQ(vu::irregular_interpolation(1.5f, {1, 2}, {10, 20}), 15.0f);
  // Two single steps of the default influence line: 0.5 halfway up and down.
  EXPECT_EQ(vu::irregular_interpolation(50 * 0.01f, {-1, 0, 1}, {0, 1, 0}), 0.5f);
  EXPECT_TRUE(std::isnan(vu::irregular_interpolation(NAN, xs, ys)));
}

TEST(VectorUtils, IrregularInterpolationRefusesBadTables)
{
  // Empty, repeated and descending x values are refused, and so are y tables of another length.
  const std::vector<std::vector<float>> bad_xs = {{}, {0, 1, 1}, {0, 2, 1}, {1, 0}};
  for (const auto& xs : bad_xs)
    EXPECT_EQ(error_of<std::invalid_argument>([&] { vu::irregular_interpolation(0.5f, xs, std::vector<float>(xs.size())); }),
              "vu::irregular_interpolation()");
  EXPECT_EQ(error_of<std::invalid_argument>([] { vu::irregular_interpolation(0, {0, 1}, {0}); }),
            "vu::irregular_interpolation()");
  EXPECT_EQ(error_of<std::invalid_argument>([] { vu::irregular_interpolation(0, {0}, {}); }),
            "vu::irregular_interpolation()");
}

} // namespace
