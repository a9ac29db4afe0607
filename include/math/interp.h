#ifndef MATH_INTERP_H
#define MATH_INTERP_H

// Interpolation over a table of single-precision points.
//
// An interpolator keeps pointers into its owner's two tables, which must neither
// change nor move while it lives. The search remembers where the previous one ended,
// so that look-ups at nearby abscissas (a curve sampled in order) hunt outward from
// there instead of bisecting the whole table. Abscissas must be monotonic, ascending
// or descending; every intermediate is double precision or wider.

#include <cstddef>
#include <vector>

namespace Interp {

class Base
{
public:
  // A table of the first `count` abscissas of `x` (all of them by default) with
  // ordinates from `y` on, whose evaluations use `m` consecutive points. Sizes are
  // checked by the searches, not here.
  Base(const std::vector<float>& x, const float* y, int m, std::size_t count = static_cast<std::size_t>(-1));
  Base(const Base&) = delete;
  Base& operator=(const Base&) = delete;
  virtual ~Base() = default;

  // The value at x; an abscissa outside the table takes the end interval.
  double interpolate(const float& x);

  // Index of the interval that holds x: by bisection, or by hunting from the
  // previous result. Raise "Base::locate()" / "Base::hunt()" when the table has
  // fewer than two points.
  int locate(const double& x);
  int hunt(const double& x);

  int n;
  int stencil;
  int saved_index = 0;
  int correlated = 0;
  int correlation_window;

protected:
  // Evaluates the interval that starts at table index j.
  virtual double rawinterp(int j, double x) = 0;

  double X(int i) const { return x_table[i]; }
  double Y(int i) const { return y_table[i]; }

  const float* x_table;
  const float* y_table;

private:
  void check_size(const char* where) const;
  bool ascending() const;
  // The lower end of the interval of x within [lo, hi].
  int bisect(double x, int lo, int hi, bool ascnd) const;
  // Records lo for the next search and turns it into the interval to evaluate.
  int finish(int lo);
};

// Straight lines between neighbouring points; a zero-width interval gives its left
// ordinate.
class Linear : public Base
{
public:
  // Over the points both tables have.
  Linear(const std::vector<float>& x, const std::vector<float>& y);

protected:
  double rawinterp(int j, double x) override;
};

// A cubic spline through every point. An end derivative above 9.9e98 (infinity
// included, NaN not) makes that end natural; any other value fixes the slope there.
class Spline : public Base
{
public:
  // Over the points both tables have. A table of fewer than two points gets no
  // curve: every evaluation then fails as for any too short table.
  Spline(const std::vector<float>& x, const std::vector<float>& y, const double& left_derivative,
         const double& right_derivative);

  std::vector<double> second_derivatives;

protected:
  // Raises "Spline::rawinterp()" on an interval of zero width.
  double rawinterp(int j, double x) override;

private:
  void solve(double p1, double pn);
};

} // namespace Interp

#endif
