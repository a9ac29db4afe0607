#include "kdr/kdr_interpolating_vector.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"
#include "support/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

using Curve = KDR_Interpolating_Vector;
using Points = std::vector<std::pair<float, float>>;

const float inf = std::numeric_limits<float>::infinity();

// Reads `bytes` into `curve` at `version`.
void read_into(Curve& curve, const std::string& bytes, unsigned version)
{
  InputBytes data(bytes);
  curve.demarshal(data.in, version, false);
}

// Values 0, 10, 20 at 1, 1.5, 2.
Curve three_points()
{
  return Curve({0, 10, 20}, 0.5f, 1);
}

Curve spline(const std::vector<float>& values, const std::vector<float>& abscissas, float left, float right)
{
  Curve c;
  c.values = values;
  c.abscissas = abscissas;
  c.interp_method = 1;
  c.left_derivative = left;
  c.right_derivative = right;
  return c;
}

const char* const default_body = "0000803f 00000000 00000000 00000000 00000000 0000807f 0000807f";

TEST(KdrInterpolatingVector, Defaults)
{
  Curve c;
  EXPECT_EQ(c.type_tag(), "interpolating_vector");
  EXPECT_EQ(c.dx, 1.0f);
  EXPECT_EQ(c.x0, 0.0f);
  EXPECT_EQ(c.left_derivative, inf);
  EXPECT_EQ(c.right_derivative, inf);
  EXPECT_EQ(c.interp_method, 0u);
  EXPECT_EQ(c.x_first(), 0.0f);
  EXPECT_EQ(c.x_last(), 0.0f);
  EXPECT_EQ(c.length(), 0.0f);
  EXPECT_EQ(error_of<std::range_error>([&] { c.y(0, true, false); }), "KDR_Interpolating_Vector::y()");
}

// dx and x0 come before the two tables; alignment counts from the stream start.
TEST(KdrInterpolatingVector, WireForms)
{
  Curve spl = spline({1, 2}, {0, 4}, 1, -0.5f);
  spl.dx = 2;
  struct Row { const char* what; Curve curve; const char* bytes; };
  const Row rows[] = {
    {"default", Curve(), default_body},
    {"linear", three_points(),
     "0000003f 0000803f 03000000 00000000 00002041 0000a041 03000000 0000803f 0000c03f 00000040 "
     "00000000 0000807f 0000807f"},
    {"spline", spl,
     "00000040 00000000 02000000 0000803f 00000040 02000000 00000000 00008040 01000000 0000803f 000000bf"},
  };
  for (const Row& r : rows) {
    for (size_t shift = 0; shift < 4; ++shift) {
      const std::string padding((4 - shift) % 4, '\0');
      EXPECT_EQ(to_hex(body_of(r.curve, shift)), to_hex(padding + hex(r.bytes))) << r.what << " shift " << shift;
    }
    Curve back({5}, 3, 3);
    back.interp_method = 7;
    read_into(back, hex(r.bytes), 50);
    EXPECT_EQ(to_hex(body_of(back)), to_hex(hex(r.bytes))) << r.what;
  }
  EXPECT_EQ(hex(default_body).size(), 28u);
}

TEST(KdrInterpolatingVector, VersionGates)
{
  // Version 17: dx, x0 and the values only; the end derivatives become natural.
  const std::string v17 = hex("0000003f 0000803f 02000000 00002041 0000a041");
  Curve fresh;
  fresh.left_derivative = 1;
  read_into(fresh, v17, 17);
  EXPECT_EQ(fresh.dx, 0.5f);
  EXPECT_EQ(fresh.x0, 1.0f);
  EXPECT_EQ(fresh.values, (std::vector<float>{10, 20}));
  EXPECT_TRUE(fresh.abscissas.empty());
  EXPECT_EQ(fresh.left_derivative, inf);
  EXPECT_EQ(fresh.right_derivative, inf);
  // A curve read over keeps its abscissas and method.
  Curve old = spline({1, 2, 3}, {0, 1, 2}, 1, 1);
  read_into(old, v17, 17);
  EXPECT_EQ(old.abscissas, (std::vector<float>{0, 1, 2}));
  EXPECT_EQ(old.interp_method, 1u);
  EXPECT_EQ(old.values.size(), 2u);

  // Version 23: a spline without end derivatives is natural at both ends.
  Curve v23;
  v23.left_derivative = 0;
  read_into(v23, hex("0000803f 00000000 03000000 00000000 0000803f 00000000 "
                     "03000000 00000000 0000803f 00000040 01000000"), 23);
  EXPECT_EQ(v23.left_derivative, inf);
  EXPECT_EQ(v23.right_derivative, inf);
  EXPECT_EQ(v23.y(0.5f, false, false), 0.6875f);

  // A linear curve's abscissas are rebuilt on its grid, whatever was stored.
  Curve off_grid;
  read_into(off_grid, hex("0000003f 0000803f 03000000 00000000 00002041 0000a041 "
                          "03000000 00000000 0000a040 00001041 00000000 0000807f 0000807f"), 50);
  EXPECT_EQ(off_grid.abscissas, (std::vector<float>{1, 1.5f, 2}));
  EXPECT_EQ(off_grid.y(1.25f, false, false), 5.0f);
  // ... while a spline keeps its own.
  Curve spline_back;
  read_into(spline_back, body_of(spline({0, 1, 0}, {0, 5, 9}, 1, -1)), 50);
  EXPECT_EQ(spline_back.abscissas, (std::vector<float>{0, 5, 9}));
}

// i * dx + x0 in extended precision, rounded once: single precision would round
// 200 * 0.01f to 2 and give exactly 1.
TEST(KdrInterpolatingVector, GridIsFormedInExtendedPrecision)
{
  const Curve grid(std::vector<float>(201, 0.0f), 0.01f, -1);
  ASSERT_EQ(grid.abscissas.size(), 201u);
  EXPECT_EQ(grid.abscissas[0], -1.0f);
  EXPECT_EQ(grid.abscissas[200], std::nextafter(1.0f, 0.0f));
  EXPECT_EQ(grid.abscissas[100], -0x1.8p-26f);
  EXPECT_EQ(grid.x_last(), std::nextafter(1.0f, 0.0f));
  EXPECT_EQ(grid.length(), 2.0f);
}

TEST(KdrInterpolatingVector, ValuesInsideAndOutside)
{
  Curve c = three_points();
  struct Row { float x; bool extrapolate, hold; float want; };
  const Row rows[] = {
    {1.25f, false, false, 5}, {1, false, false, 0}, {2, true, true, 20}, {1.75f, true, true, 15},
    {0, false, false, 0}, {0, true, false, -20}, {0, true, true, 0},
    {3, false, true, 0}, {3, true, false, 40}, {3, true, true, 20},
    {NAN, false, false, 0}, {NAN, true, true, 20},
  };
  for (const Row& r : rows)
    EXPECT_EQ(c.y(r.x, r.extrapolate, r.hold), r.want) << r.x << " " << r.extrapolate << r.hold;

  c.dx = 0;
  for (float x : {0.0f, 1.25f, 3.0f})
    EXPECT_EQ(error_of<std::range_error>([&] { c.y(x, true, false); }), "KDR_Interpolating_Vector::y()");

  Curve single({7}, 1, 2);
  EXPECT_EQ(error_of<std::runtime_error>([&] { single.y(2, false, false); }), "Base::locate()");
  EXPECT_EQ(single.y(5, true, false), 7.0f);
  EXPECT_EQ(single.y(-5, true, false), 7.0f);

  // A method without an interpolator evaluates nothing inside, but extrapolates.
  Curve other = three_points();
  other.interp_method = 2;
  EXPECT_EQ(error_of<std::range_error>([&] { other.y(1.5f, true, false); }), "KDR_Interpolating_Vector::y()");
  EXPECT_EQ(other.y(3, true, false), 40.0f);
  EXPECT_EQ(other.y(3, false, false), 0.0f);

  // Splines extrapolate along straight lines too, and fail on a zero-width interval.
  Curve s = spline({0, 1, 0}, {0, 1, 2}, inf, inf);
  EXPECT_EQ(s.y(0.5f, false, false), 0.6875f);
  EXPECT_EQ(s.y(3, true, false), -1.0f);
  Curve flat = spline({0, 1, 0}, {0, 1, 1}, inf, inf);
  EXPECT_EQ(error_of<std::runtime_error>([&] { flat.y(1, false, false); }), "Spline::rawinterp()");
}

// Tables of different lengths (an old form, a stored spline whose tables disagree)
// use the points both hold, and nothing reads past either table.
TEST(KdrInterpolatingVector, TablesOfDifferentLengths)
{
  Curve more_abscissas = spline({0, 1, 0}, {0, 1, 2, 3, 4}, inf, inf);
  EXPECT_EQ(more_abscissas.x_last(), 4.0f);
  EXPECT_EQ(more_abscissas.y(0.5f, false, false), 0.6875f);
  EXPECT_EQ(more_abscissas.y(5, true, false), -3.0f);
  EXPECT_EQ(more_abscissas.y(5, true, true), 0.0f);
  EXPECT_EQ(more_abscissas.samples(0), (Points{{0, 0}, {1, 1}, {2, 0}}));

  Curve more_values = spline({0, 1, 0, 5, 5}, {0, 1}, inf, inf);
  EXPECT_EQ(more_values.y(0.5f, false, false), 0.5f);
  EXPECT_EQ(more_values.y(-1, true, false), -1.0f);
  EXPECT_EQ(more_values.y(3, true, true), 1.0f);
  EXPECT_EQ(more_values.samples(0), (Points{{0, 0}, {1, 1}}));

  // A version-17 curve read into a new object has values but no abscissas.
  Curve no_abscissas;
  read_into(no_abscissas, hex("0000803f 00000000 02000000 0000803f 00000040"), 17);
  EXPECT_EQ(error_of<std::runtime_error>([&] { no_abscissas.y(0, true, false); }), "Base::locate()");
  EXPECT_EQ(no_abscissas.y(1, false, false), 0.0f);
  EXPECT_EQ(error_of<std::range_error>([&] { no_abscissas.y(1, true, false); }), "KDR_Interpolating_Vector::y()");
  EXPECT_EQ(no_abscissas.samples(0), Points{});
  EXPECT_EQ(no_abscissas.samples(1), (Points{{0, 0}, {0, 0}}));
}

TEST(KdrInterpolatingVector, Samples)
{
  Curve c({3, 4, 5}, 1, 0);
  EXPECT_EQ(c.samples(0), (Points{{0, 3}, {1, 4}, {2, 5}}));
  // The ends carry 0 and the interior stops a step early.
  EXPECT_EQ(c.samples(0.5f), (Points{{0, 0}, {0.5f, 3.5f}, {1, 4}, {2, 0}}));
  for (float step : {1.0f, 0.7f, 2.0f, 5.0f, inf, -0.5f, -1e-30f, -inf, std::numeric_limits<float>::denorm_min() * -1})
    EXPECT_EQ(c.samples(step), (Points{{0, 0}, {2, 0}})) << step;
  EXPECT_EQ(c.samples(0.25f).size(), 8u);
  // The count of steps is a float quotient: 1 / 0.1f rounds to exactly 10 steps, so
  // eight interior points lie between the ends (a long double quotient would give seven).
  KDR_Interpolating_Vector unit;
  unit.values = {0, 1};
  unit.abscissas = {0, 1};
  EXPECT_EQ(unit.samples(0.1f).size(), 10u);

  // A quotient without a value, or more points than any list may hold, is refused
  // before anything is made.
  for (float step : {NAN, 1e-30f, std::numeric_limits<float>::denorm_min(), 1e-7f})
    EXPECT_EQ(error_of<std::invalid_argument>([&] { c.samples(step); }), "KDR_Interpolating_Vector::samples()")
        << step;
  EXPECT_EQ(c.samples(1e-4f).size(), 20000u);

  Curve cleared = three_points();
  cleared.clear();
  EXPECT_EQ(cleared.samples(0), Points{});
  EXPECT_EQ(cleared.samples(1), (Points{{0, 0}, {0, 0}}));
  Curve descending = spline({1, 2, 3}, {2, 1, 0}, inf, inf);
  EXPECT_EQ(descending.samples(0.5f), (Points{{2, 0}, {0, 0}}));
}

TEST(KdrInterpolatingVector, SplineReadsBackToTheSameCurve)
{
  Curve written = spline({0, 1, 0, 2}, {0, 1, 2, 4}, 1, -1);
  Curve back;
  read_into(back, body_of(written), 50);
  for (float x = -1; x <= 5; x += 0.125f)
    EXPECT_EQ(back.y(x, true, false), written.y(x, true, false)) << x;
  Curve clamped = spline({0, 1, 0}, {0, 1, 2}, 1, -1);
  EXPECT_EQ(clamped.y(0.5f, false, false), 0.625f);
  Curve flat_ends = spline({0, 1, 0}, {0, 1, 2}, 0, 0);
  EXPECT_EQ(flat_ends.y(0.5f, false, false), 0.5f);
}

// The interpolator points into the tables: copies never share it, assignment and
// reading drop the target's before its tables change. Under the address sanitizer
// a kept interpolator would read freed memory here.
TEST(KdrInterpolatingVector, InterpolatorIsNeverShared)
{
  auto original = std::make_unique<Curve>(three_points());
  original->set_name("n");
  EXPECT_EQ(original->y(1.25f, false, false), 5.0f);
  const Curve copy(*original);
  std::unique_ptr<KDR_Object> clone(original->clone());
  original.reset();
  Curve c2 = copy;
  EXPECT_EQ(c2.y(1.75f, false, false), 15.0f);
  EXPECT_EQ(static_cast<Curve&>(*clone).y(1.75f, false, false), 15.0f);

  Curve target({1, 2, 3, 4, 5, 6, 7, 8}, 1, 0);
  EXPECT_EQ(target.y(2, false, false), 3.0f);
  target = Curve({100, 200}, 1, 0);
  EXPECT_EQ(target.y(0.5f, false, false), 150.0f);
  Curve& self = target;
  target = self;
  EXPECT_EQ(target.y(0.5f, false, false), 150.0f);
  EXPECT_EQ(target.dx, 1.0f);

  target.clear();
  EXPECT_EQ(target.dx, 1.0f);
  EXPECT_TRUE(target.values.empty() && target.abscissas.empty());
  EXPECT_EQ(error_of<std::range_error>([&] { target.y(0, true, false); }), "KDR_Interpolating_Vector::y()");

  // In-place changes need reset_interp before the next evaluation.
  Curve in_place({0, 1}, 1, 0);
  EXPECT_EQ(in_place.y(0.5f, false, false), 0.5f);
  in_place.values = {0, 10, 20, 30};
  in_place.abscissas = {0, 1, 2, 3};
  in_place.reset_interp();
  EXPECT_EQ(in_place.y(2.5f, false, false), 25.0f);
}

TEST(KdrInterpolatingVector, ReadThatFailsHalfWayLeavesNoStaleInterpolator)
{
  Curve c({0, 1, 2, 3}, 1, 0);
  EXPECT_EQ(c.y(1.5f, false, false), 1.5f);
  // New values, then an abscissa count above the limit.
  EXPECT_EQ(error_of<std::runtime_error>([&] {
              read_into(c, hex("0000803f 00000000 08000000 " + std::string(8, '0') + " 0000803f 00000040 00004040 "
                               "00008040 0000a040 0000c040 0000e040 01000001"), 50);
            }),
            "Demarshalled length exceeds limit");
  ASSERT_EQ(c.values.size(), 8u);
  EXPECT_EQ(c.values[7], 7.0f);
  c.abscissas = {0, 1, 2, 3, 4, 5, 6, 7};
  EXPECT_EQ(c.y(6.5f, false, false), 6.5f);

  // A stream that ends inside the abscissas keeps the later fields as they were.
  Curve s = spline({0, 1, 0}, {0, 1, 2}, 1, -1);
  EXPECT_EQ(s.y(0.5f, false, false), 0.625f);
  read_into(s, hex("0000803f 00000000 02000000 00000000 0000803f 02000000 00000000"), 50);
  EXPECT_EQ(s.values, (std::vector<float>{0, 1}));
  EXPECT_EQ(s.abscissas, (std::vector<float>{0, 1}));
  EXPECT_EQ(s.interp_method, 1u);
  EXPECT_EQ(s.left_derivative, 1.0f);
  EXPECT_EQ(s.y(0.5f, false, false), 0.75f);
}

} // namespace
