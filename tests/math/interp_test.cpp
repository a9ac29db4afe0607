#include "math/interp.h"

#include "support/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

using Interp::Linear;
using Interp::Spline;

const double inf = std::numeric_limits<double>::infinity();

std::vector<float> ramp(size_t n, float step = 1.0f)
{
  std::vector<float> v(n);
  for (size_t i = 0; i < n; ++i)
    v[i] = static_cast<float>(i) * step;
  return v;
}

TEST(Interp, LinearInsideAndAlongTheEndIntervals)
{
  const std::vector<float> x{0, 1, 2, 3}, y{0, 10, 20, 30};
  Linear up(x, y);
  struct Row { float x; double want; };
  for (const Row& r : {Row{1.5f, 15}, Row{-1, -10}, Row{4, 40}, Row{0, 0}, Row{3, 30}, Row{2.25f, 22.5}})
    EXPECT_EQ(up.interpolate(r.x), r.want) << r.x;

  const std::vector<float> xd{3, 2, 1, 0}, yd{30, 20, 10, 0};
  Linear down(xd, yd);
  for (const Row& r : {Row{1.5f, 15}, Row{-1, -10}, Row{4, 40}, Row{0.5f, 5}})
    EXPECT_EQ(down.interpolate(r.x), r.want) << r.x;
}

// The last abscissa is never compared: at or above it the last interval is used,
// however wide.
TEST(Interp, ZeroWidthLastInterval)
{
  const std::vector<float> x{0, 1, 1}, y{0, 5, 7};
  Linear linear(x, y);
  Spline spline(x, y, inf, inf);
  for (float at : {1.0f, 1.5f, 9.0f}) {
    EXPECT_EQ(linear.locate(at), 1);
    EXPECT_EQ(linear.interpolate(at), 5.0) << at;
    EXPECT_EQ(error_of<std::runtime_error>([&] { spline.interpolate(at); }), "Spline::rawinterp()");
  }
  EXPECT_EQ(linear.interpolate(0.5f), 2.5);
}

TEST(Interp, SplineEndConditions)
{
  const std::vector<float> x{0, 1, 2}, y{0, 1, 0};
  struct Row { double left, right; std::vector<double> d; double at_half; };
  const Row rows[] = {
    {inf, inf, {0, -3, 0}, 0.6875},
    {1e99, 1e99, {0, -3, 0}, 0.6875},
    {1, -1, {2, -4, 2}, 0.625},
    {0, 0, {6, -6, 6}, 0.5},
  };
  for (const Row& r : rows) {
    Spline s(x, y, r.left, r.right);
    ASSERT_EQ(s.second_derivatives.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
      EXPECT_NEAR(s.second_derivatives[i], r.d[i], 1e-12) << r.left << " " << i;
    EXPECT_NEAR(s.interpolate(0.5f), r.at_half, 1e-12) << r.left;
    EXPECT_NEAR(s.interpolate(1.5f), r.at_half, 1e-12) << r.left;
    EXPECT_EQ(s.interpolate(1.0f), 1.0) << r.left;
  }
  // The natural condition needs an end derivative strictly above 9.9e98; NaN clamps.
  EXPECT_NE(Spline(x, y, 9.9e98, inf).second_derivatives[0], 0.0);
  EXPECT_EQ(Spline(x, y, inf, 1e99).second_derivatives[2], 0.0);
  EXPECT_TRUE(std::isnan(Spline(x, y, std::nan(""), inf).second_derivatives[0]));
}

// A longer natural spline through a parabola: the interior second derivatives stay
// near 2 and the values near x squared, clear of the ends.
TEST(Interp, SplineThroughAParabola)
{
  std::vector<float> x = ramp(21, 0.5f), y(x.size());
  for (size_t i = 0; i < x.size(); ++i)
    y[i] = x[i] * x[i];
  Spline s(x, y, 0, 20);
  for (double d : s.second_derivatives)
    EXPECT_NEAR(d, 2.0, 1e-9);
  for (float at : {0.25f, 3.3f, 7.1f, 9.9f})
    EXPECT_NEAR(s.interpolate(at), double(at) * at, 1e-6) << at;
}

TEST(Interp, TooShortTables)
{
  const std::vector<float> one{2}, seven{7}, none;
  Linear linear(one, seven);
  EXPECT_EQ(error_of<std::runtime_error>([&] { linear.interpolate(2); }), "Base::locate()");
  EXPECT_EQ(error_of<std::runtime_error>([&] { linear.hunt(2); }), "Base::hunt()");
  // A spline of fewer than two points is built without a curve and fails the same way.
  for (const std::vector<float>* x : {&one, &none}) {
    Spline spline(*x, *x, 1, 1);
    EXPECT_EQ(spline.second_derivatives.size(), x->size());
    EXPECT_EQ(error_of<std::runtime_error>([&] { spline.interpolate(2); }), "Base::locate()");
  }
  // Ordinates fewer than abscissas: only the points both tables have are used.
  const std::vector<float> x{0, 1, 2, 3}, y{0, 10};
  Spline spline(x, y, inf, inf);
  EXPECT_EQ(spline.n, 2);
  EXPECT_EQ(spline.second_derivatives.size(), 2u);
  EXPECT_EQ(spline.interpolate(3), 30.0);
  Linear short_linear(x, seven);
  EXPECT_EQ(error_of<std::runtime_error>([&] { short_linear.interpolate(0); }), "Base::locate()");
}

TEST(Interp, TwoPointsUseIntervalZero)
{
  const std::vector<float> x{1, 2}, y{5, 7};
  Linear linear(x, y);
  for (float at : {-5.0f, 1.0f, 1.5f, 2.0f, 9.0f, NAN}) {
    EXPECT_EQ(linear.locate(at), 0) << at;
    EXPECT_EQ(linear.hunt(at), 0) << at;
  }
  EXPECT_EQ(linear.interpolate(3), 9.0);
}

TEST(Interp, CorrelationWindowIsTheFourthRootOfTheLength)
{
  struct Row { size_t n; int window; };
  for (const Row& r : {Row{0, 1}, Row{1, 1}, Row{15, 1}, Row{16, 2}, Row{80, 2}, Row{81, 3}, Row{10000, 10}}) {
    const std::vector<float> x = ramp(r.n);
    EXPECT_EQ(Linear(x, x).correlation_window, r.window) << r.n;
  }
}

// Evaluations in increasing order bisect once and then hunt; a jump beyond the
// window bisects again. The intervals always equal those of bisection alone.
TEST(Interp, HuntingFindsTheIntervalsOfBisection)
{
  const std::vector<float> x = ramp(1001);
  std::vector<float> y(x.size());
  for (size_t i = 0; i < y.size(); ++i)
    y[i] = static_cast<float>(i % 7);
  Linear hunting(x, y), bisecting(x, y);
  EXPECT_EQ(hunting.correlated, 0);
  for (int i = 0; i < 1000; ++i) {
    const float at = i + 0.5f;
    EXPECT_EQ(hunting.interpolate(at), 0.5 * (y[i] + y[i + 1])) << at;
    EXPECT_EQ(hunting.saved_index, i);
    EXPECT_EQ(hunting.correlated, 1);
  }
  hunting.interpolate(10.5f);
  EXPECT_EQ(hunting.correlated, 0);

  std::mt19937 random(11);
  std::uniform_real_distribution<float> anywhere(-20.0f, 1020.0f), step(-8.0f, 8.0f);
  float at = 500;
  for (int k = 0; k < 5000; ++k) {
    at = k % 50 == 0 ? anywhere(random) : at + step(random);
    bisecting.correlated = 0;
    ASSERT_EQ(hunting.interpolate(at), bisecting.interpolate(at)) << at;
    ASSERT_EQ(hunting.saved_index, bisecting.saved_index) << at;
  }
  // Descending tables and a saved index outside the table hunt the same way.
  const std::vector<float> xd(x.rbegin(), x.rend());
  Linear down(xd, y), down_bisecting(xd, y);
  for (float a : {3.5f, 5.25f, 2.0f, 900.5f, 899.0f, -3.0f, 1004.0f}) {
    down.saved_index = a > 800 ? 2000 : down.saved_index;
    EXPECT_EQ(down.hunt(a), down_bisecting.locate(a)) << a;
  }
}

// NaN at either end of the table makes it count as descending.
TEST(Interp, NanEndsCountAsDescending)
{
  const std::vector<float> x{NAN, 1, 2, 3}, y{0, 1, 2, 3};
  Linear nan_first(x, y);
  EXPECT_EQ(nan_first.locate(2.5f), 0);
  const std::vector<float> x2{3, 2, 1, NAN};
  Linear nan_last(x2, y);
  EXPECT_EQ(nan_last.locate(1.5f), 1);
}

} // namespace
