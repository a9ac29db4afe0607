/*
 * Checks that the error hooks turn an error record into a std::runtime_error whose text is the
 * function name followed by a phrase chosen by the record's kind. It also checks that kmath's
 * double and long double functions report domain, singularity, overflow and underflow failures
 * through those hooks. Valid arguments, a NaN argument and merely inexact results must come back
 * as plain values.
 */
#include "math/matherr.h"

#include "support/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

TEST(MathErrorHooks, TextsOfEveryKind)
{
  // Kinds 1 to 5 and 7 each have their own phrase; 0, 6, 8 and -1 lie outside them and all expect
  // "unknown error".
  struct Row { int kind; const char* text; };
  const Row rows[] = {
    {1, "f: Argument domain error"}, {2, "f: Argument singularity"}, {3, "f: Argument overflow"},
    {4, "f: Underflow range error"}, {5, "f: loss of significance"}, {7, "f: FPU stack fault"},
    {0, "f: unknown error"}, {6, "f: unknown error"}, {8, "f: unknown error"}, {-1, "f: unknown error"},
  };
  for (const Row& r : rows) {
    // The three numeric fields are left zero, so the expected text depends on the kind and the
    // name alone.
    math_error_record e{r.kind, "f", 0, 0, 0};
    math_error_record_long el{r.kind, "f", 0, 0, 0};
    // error_of returns "no exception" when the hook returns normally, so a hook that does not
    // throw fails as a text mismatch instead of ending the test run.
    EXPECT_EQ(error_of<std::runtime_error>([&] { math_error_hook(&e); }), r.text);
    EXPECT_EQ(error_of<std::runtime_error>([&] { math_error_hook_long(&el); }), r.text);
  }
}

// The library's failures arrive through the hooks, told apart by errno and the flag
// raised with a range error.
TEST(MathErrorHooks, ElementaryFunctionsReportThroughTheHooks)
{
  // The rows hold captureless lambdas, which convert to plain function pointers, so one row type
  // fits every call.
  struct Row { double (*call)(); const char* text; };
  // pow(-8.0, 1.0/3.0) is a domain error, not -2, because the exponent is not an integer; pow(0.0,
  // -1.0) divides by zero and so counts as a singularity.
  const Row rows[] = {
    {[] { return kmath::sqrt(-1.0); }, "sqrt: Argument domain error"},
    {[] { return kmath::log(-1.0); }, "log: Argument domain error"},
    {[] { return kmath::acos(2.0); }, "acos: Argument domain error"},
    {[] { return kmath::pow(-8.0, 1.0 / 3.0); }, "pow: Argument domain error"},
    {[] { return kmath::log(0.0); }, "log: Argument singularity"},
    {[] { return kmath::log10(0.0); }, "log10: Argument singularity"},
    {[] { return kmath::pow(0.0, -1.0); }, "pow: Argument singularity"},
    {[] { return kmath::exp(1000.0); }, "exp: Argument overflow"},
    {[] { return kmath::cosh(1000.0); }, "cosh: Argument overflow"},
    {[] { return kmath::pow(10.0, 400.0); }, "pow: Argument overflow"},
    {[] { return kmath::exp(-1000.0); }, "exp: Underflow range error"},
    {[] { return kmath::pow(10.0, -400.0); }, "pow: Underflow range error"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(error_of<std::runtime_error>(r.call), r.text);
}

TEST(MathErrorHooks, LongDoubleFunctionsReportThroughTheLongHook)
{
  // The long double overloads report under the l-suffixed names (sqrtl, logl, expl), so each row
  // also checks which hook and name are used.
  struct Row { long double (*call)(); const char* text; };
  const Row rows[] = {
    {[] { return kmath::sqrt(-1.0L); }, "sqrtl: Argument domain error"},
    {[] { return kmath::log(0.0L); }, "logl: Argument singularity"},
    {[] { return kmath::exp(100000.0L); }, "expl: Argument overflow"},
    {[] { return kmath::exp(-100000.0L); }, "expl: Underflow range error"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(error_of<std::runtime_error>(r.call), r.text);
}

TEST(MathErrorHooks, ValidArgumentsPassThrough)
{
  // Exact equality holds here because each expected result is exactly representable.
  EXPECT_EQ(kmath::sqrt(16.0), 4.0);
  // The long double root has no short literal, so the library's own std::sqrt gives the expected
  // value.
  EXPECT_EQ(kmath::sqrt(2.0L), std::sqrt(2.0L));
  EXPECT_EQ(kmath::pow(2.0, 10.0), 1024.0);
  EXPECT_EQ(kmath::log(1.0), 0.0);
  EXPECT_EQ(kmath::atan2(0.0, 1.0), 0.0);
  // A result that is merely inexact, or NaN from a NaN argument, is no error.
  EXPECT_TRUE(std::isnan(kmath::sqrt(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_EQ(kmath::exp(0.0), 1.0);
  EXPECT_EQ(kmath::sin(0.0L), 0.0L);
}

} // namespace
