#ifndef KDR_INTERPOLATING_VECTOR_H
#define KDR_INTERPOLATING_VECTOR_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"
#include "math/interp.h"

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A sampled curve, evaluated linearly or by cubic spline inside its samples and
// optionally extrapolated along its end intervals outside them.
//
// The interpolator points into `values` and `abscissas`. The class's own operations
// discard it before they change either table; code that changes them in place must
// call reset_interp() before the next evaluation. When the two tables differ in
// length (a curve read from an old form, or a stored spline whose tables disagree),
// the curve consists of the points both tables have.
class KDR_Interpolating_Vector : public KDR_Object_Impl<KDR_Interpolating_Vector>
{
public:
  KDR_Interpolating_Vector() = default;
  // A linear curve on the grid i * dx + x0.
  KDR_Interpolating_Vector(const std::vector<float>& values, const float& dx, const float& x0);
  // Neither copies nor assignment share an interpolator: the copy builds its own on
  // first use, the target of an assignment drops its own.
  KDR_Interpolating_Vector(const KDR_Interpolating_Vector& other);
  KDR_Interpolating_Vector& operator=(const KDR_Interpolating_Vector& other);
  ~KDR_Interpolating_Vector() override;

  static std::string class_type_tag();

  bool marshal(ACE_OutputCDR& out) const override;
  // Abscissas and method from version 18, end derivatives from version 24 (before:
  // natural ends). A linear curve's abscissas are rebuilt on its grid.
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  // Builds the interpolator when there is none: linear for method 0, spline for 1,
  // none for any other method.
  void init_interp();
  // Drops the interpolator.
  void reset_interp();

  // The value at x. Inside [x_first(), x_last()] the interpolator's; outside it
  // (NaN included) 0, or with `extrapolate` the end value (`hold`) or the straight
  // line through the end interval, whatever the method. Raises std::range_error
  // "KDR_Interpolating_Vector::y()" for a curve with dx 0 or no values, inside the
  // range for a method without interpolator, and outside it for a curve without
  // abscissas. The interpolator's errors pass through: "Base::locate()" or
  // "Base::hunt()" inside a range of fewer than two points, "Spline::rawinterp()"
  // on a spline interval of zero width.
  float y(const float& x, const bool& extrapolate, const bool& hold);

  // With step 0 the stored points. Otherwise (x_first(), 0), the curve at
  // x_first() + j * step for j = 1 .. N - 2 where N = span / step in single
  // precision, truncated, and (x_last(), 0). A step that leaves no interior point
  // (negative, infinite, or more than a third of the span) gives the two end points;
  // a NaN quotient (a NaN step) or one above 16,777,216 (a tiny step, an infinite
  // span) raises std::invalid_argument "KDR_Interpolating_Vector::samples()".
  std::vector<std::pair<float, float>> samples(const float& step);

  // The first and last abscissa, 0 without any; length() is their difference.
  float x_first() const;
  float x_last() const;
  float length() const;

  // Empties both tables; dx, x0, the method and the end derivatives stay.
  void clear();

  std::vector<float> values;
  std::vector<float> abscissas;
  float dx = 1.0f;
  float x0 = 0.0f;
  float left_derivative = std::numeric_limits<float>::infinity();
  float right_derivative = std::numeric_limits<float>::infinity();
  // 0 linear, 1 cubic spline; other values are kept but evaluate nothing.
  unsigned interp_method = 0;

private:
  void build_grid();
  // The number of points both tables have.
  size_t points() const;

  std::unique_ptr<Interp::Base> interp;
};

#endif
