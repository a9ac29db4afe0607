/*
 * Finds the table interval that holds an abscissa and evaluates a curve over it. Base bisects the
 * whole table, or, when the previous look-up landed within correlation_window of the one before,
 * it hunts outward from the saved index. finish stores the result in saved_index and correlated
 * for the next call, then shifts it so the stencil fits inside the table. Linear and Spline supply
 * rawinterp. Spline computes its second derivatives once, in the constructor, and only reads them
 * afterwards.
 */
#include "math/interp.h"

#include "math/matherr.h"
#include "utils/convert.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <stdexcept>

namespace Interp {

namespace {

int table_length(size_t size, size_t count)
{
  // Example: an x of 10 points with a count of 8 gives n = 8; the default count of size_t(-1)
  // takes the whole table.
  return static_cast<int>(std::min<size_t>(std::min(size, count), INT_MAX));
}

// Above this an end derivative stands for a natural end.
constexpr double natural_end = 9.9e98;

} // namespace

Base::Base(const std::vector<float>& x, const float* y, int m, size_t count)
  : n(table_length(x.size(), count)), stencil(m), x_table(x.data()), y_table(y)
{
  // Successive searches within the fourth root of the table length count as
  // correlated.
  try {
    // Example: n = 16 gives 2, n = 3 gives 1, and n = 0 gives 0, which is raised to 1.
    const int root = static_cast<int>(kmath::sqrt(kmath::sqrt(static_cast<double>(n))));
    correlation_window = std::max(root, 1);
  }
  catch (...) {
    throw std::runtime_error("Interp::Base::Base(), n = " + Convert::int2str(n));
  }
}

double Base::interpolate(const float& x)
{
  const double xx = x;
  // correlated starts at 0, so the first look-up always bisects.
  const int j = correlated == 1 ? hunt(xx) : locate(xx);
  return rawinterp(j, xx);
}

void Base::check_size(const char* where) const
{
  if (n < 2 || stencil < 2 || stencil > n)
    throw std::runtime_error(where);
}

// NaN at either end makes the table count as descending.
bool Base::ascending() const
{
  return x_table[n - 1] >= x_table[0];
}

int Base::locate(const double& x)
{
  check_size("Base::locate()");
  return finish(bisect(x, 0, n - 1, ascending()));
}

int Base::hunt(const double& x)
{
  int lo = saved_index;
  int hi = 0;
  int step = 1;
  check_size("Base::hunt()");
  const bool ascnd = ascending();
  if (lo < 0 || lo > n - 1) {
    lo = 0;
    hi = n - 1;
  }
  else if ((x >= X(lo)) == ascnd) {
    for (;;) {
      // Compared as a distance, so that a long table cannot overflow lo + step.
      if (step >= n - 1 - lo) {
        hi = n - 1;
        break;
      }
      hi = lo + step;
      if ((x < X(hi)) == ascnd)
        break;
      lo = hi;
      step += step;
    }
  }
  else {
    hi = lo;
    for (;;) {
      // The search stops at index 0 once the next step would reach or pass it.
      if (step >= lo) {
        lo = 0;
        break;
      }
      lo -= step;
      if ((x >= X(lo)) == ascnd)
        break;
      hi = lo;
      step += step;
    }
  }
  return finish(bisect(x, lo, hi, ascnd));
}

int Base::bisect(double x, int lo, int hi, bool ascnd) const
{
  while (hi - lo > 1) {
    const int mid = (hi + lo) >> 1;
    if ((x >= X(mid)) == ascnd)
      lo = mid;
    else
      hi = mid;
  }
  // An x below the table gives 0, and one above gives n - 2, since hi never falls below lo + 1.
  return lo;
}

int Base::finish(int lo)
{
  correlated = std::abs(lo - saved_index) > correlation_window ? 0 : 1;
  saved_index = lo;
  // Example: with stencil 4, lo = 5 and n = 10 the result is 4, which is inside [0, 6]; with
  // stencil 2 the interval is lo itself.
  return std::max(0, std::min(n - stencil, lo - ((stencil - 2) >> 1)));
}

Linear::Linear(const std::vector<float>& x, const std::vector<float>& y) : Base(x, y.data(), 2, y.size())
{
}

double Linear::rawinterp(int j, double x)
{
  // A zero-width interval returns its left ordinate instead of dividing by zero.
  if (x_table[j] == x_table[j + 1])
    return Y(j);
  return Y(j) + ((x - X(j)) / (X(j + 1) - X(j))) * (Y(j + 1) - Y(j));
}

Spline::Spline(const std::vector<float>& x, const std::vector<float>& y, const double& left_derivative,
               const double& right_derivative)
  : Base(x, y.data(), 2, y.size()), second_derivatives(static_cast<size_t>(n), 0.0)
{
  // With fewer than two points the derivatives stay zero and solve is skipped, because solve reads
  // X(1).
  if (n >= 2)
    solve(left_derivative, right_derivative);
}

// The tridiagonal system of the second derivatives, with the end conditions.
void Spline::solve(double p1, double pn)
{
  std::vector<double>& D = second_derivatives;
  std::vector<double> u(static_cast<size_t>(n - 1));
  // A natural left end sets the second derivative to zero; any other value fixes the slope p1
  // there.
  if (p1 > natural_end) {
    D[0] = 0.0;
    u[0] = 0.0;
  }
  else {
    D[0] = -0.5;
    u[0] = (3.0 / (X(1) - X(0))) * ((Y(1) - Y(0)) / (X(1) - X(0)) - p1);
  }
  for (int i = 1; i < n - 1; ++i) {
    const double sig = (X(i) - X(i - 1)) / (X(i + 1) - X(i - 1));
    const double p = sig * D[i - 1] + 2.0;
    D[i] = (sig - 1.0) / p;
    u[i] = (Y(i + 1) - Y(i)) / (X(i + 1) - X(i)) - (Y(i) - Y(i - 1)) / (X(i) - X(i - 1));
    u[i] = (6.0 * u[i] / (X(i + 1) - X(i - 1)) - sig * u[i - 1]) / p;
  }
  double qn = 0.0;
  double un = 0.0;
  if (!(pn > natural_end)) {
    qn = 0.5;
    un = (3.0 / (X(n - 1) - X(n - 2))) * (pn - (Y(n - 1) - Y(n - 2)) / (X(n - 1) - X(n - 2)));
  }
  // A natural right end leaves qn and un at 0, so D[n-1] becomes 0.
  D[n - 1] = (un - qn * u[n - 2]) / (qn * D[n - 2] + 1.0);
  // Back substitution turns the factors that the forward pass stored in D into the second
  // derivatives.
  for (int k = n - 2; k >= 0; --k)
    D[k] = D[k] * D[k + 1] + u[k];
}

double Spline::rawinterp(int j, double x)
{
  const double h = X(j + 1) - X(j);
  if (h == 0.0)
    throw std::runtime_error("Spline::rawinterp()");
  // a and b sum to 1. At x = X(j), a is 1 and b is 0, so the cubic term vanishes and the result is
  // Y(j).
  const double a = (X(j + 1) - x) / h;
  const double b = (x - X(j)) / h;
  const std::vector<double>& D = second_derivatives;
  // One sixth in extended precision, as the rest of the sum is then formed.
  const long double sixth = 1.0L / 6.0L;
  const long double curvature = ((a * a * a - a) * D[j] + (b * b * b - b) * D[j + 1]) * (h * h) * sixth;
  return static_cast<double>(curvature + a * Y(j) + b * Y(j + 1));
}

} // namespace Interp
