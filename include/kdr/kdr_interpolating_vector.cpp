/*
 * Holds a sampled curve as two parallel tables, values and abscissas, and evaluates it through an
 * interpolator that init_interp builds lazily from those tables. Because the interpolator refers
 * into the tables, assignment, demarshal and clear drop it before replacing them, and y and
 * samples rebuild it on demand. A linear curve takes its abscissas from the grid i * dx + x0, both
 * when it is constructed and when it is read. A spline keeps the abscissas that were stored.
 * Outside the abscissa range, y answers with 0 or extrapolates with along(), without using the
 * interpolator.
 */
#include "kdr/kdr_interpolating_vector.h"

#include "kdr/kdr_marshal_demarshal.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>

namespace {

// An infinite end derivative stands for a natural end; streams older than version 24 get it on
// both sides.
constexpr float natural_end = std::numeric_limits<float>::infinity();

// The value at x on the straight line through (xa, ya) and (xb, yb), formed in
// extended precision: multiply, then divide, then add.
float along(float x, float xa, float ya, float xb, float yb)
{
  // Example: x 2 between (1, 10) and (3, 20) gives rise (2 - 1) * (20 - 10) = 10, then 10 / 2 = 5,
  // then 10 + 5 = 15.
  const long double rise = (static_cast<long double>(x) - xa) * (static_cast<long double>(yb) - ya);
  return static_cast<float>(ya + rise / (static_cast<long double>(xb) - xa));
}

} // namespace

KDR_Interpolating_Vector::KDR_Interpolating_Vector(const std::vector<float>& values, const float& dx,
                                                   const float& x0)
  : values(values), dx(dx), x0(x0)
{
  // The method defaults to 0 (linear), so the abscissas come from the grid: values {a, b, c} with
  // dx 0.5 and x0 -1 give -1, -0.5 and 0.
  build_grid();
}

KDR_Interpolating_Vector::KDR_Interpolating_Vector(const KDR_Interpolating_Vector& other)
  : KDR_Object_Impl(other),
    values(other.values),
    abscissas(other.abscissas),
    dx(other.dx),
    x0(other.x0),
    left_derivative(other.left_derivative),
    right_derivative(other.right_derivative),
    interp_method(other.interp_method)
{
}

KDR_Interpolating_Vector& KDR_Interpolating_Vector::operator=(const KDR_Interpolating_Vector& other)
{
  // Dropped first: the tables it points into are about to be replaced.
  reset_interp();
  // interp has just been reset and is not copied, so this object builds its own on the next y or
  // samples call.
  KDR_Object::operator=(other);
  values = other.values;
  dx = other.dx;
  x0 = other.x0;
  abscissas = other.abscissas;
  left_derivative = other.left_derivative;
  right_derivative = other.right_derivative;
  interp_method = other.interp_method;
  return *this;
}

KDR_Interpolating_Vector::~KDR_Interpolating_Vector() = default;

std::string KDR_Interpolating_Vector::class_type_tag()
{
  return "interpolating_vector";
}

bool KDR_Interpolating_Vector::marshal(ACE_OutputCDR& out) const
{
  marshal_item(out, dx);
  marshal_item(out, x0);
  marshal_vector(out, values);
  marshal_vector(out, abscissas);
  marshal_item(out, interp_method);
  marshal_item(out, left_derivative);
  marshal_item(out, right_derivative);
  return out.good_bit();
}

bool KDR_Interpolating_Vector::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  // Before any table changes: a read that fails half way must not leave an
  // interpolator pointing into reallocated tables.
  reset_interp();
  demarshal_item(in, dx, version);
  demarshal_item(in, x0, version);
  demarshal_vector(in, values, version);
  if (version > 17) {
    demarshal_vector(in, abscissas, version);
    demarshal_item(in, interp_method, version);
    // A spline keeps the stored abscissas as read, which is how its tables can come to differ in
    // length.
    if (interp_method == 0)
      build_grid();
  }
  if (version > 23) {
    demarshal_item(in, left_derivative, version);
    demarshal_item(in, right_derivative, version);
  }
  else {
    left_derivative = natural_end;
    right_derivative = natural_end;
  }
  // Below version 18 nothing is built here; the first y or samples call builds the interpolator
  // from the new values and whatever abscissas the object already held.
  if (version > 17)
    init_interp();
  return in.good_bit();
}

void KDR_Interpolating_Vector::build_grid()
{
  // Each abscissa is formed once from its index in extended precision, so rounding does not
  // accumulate: i 3, dx 0.1f, x0 0 gives 3 * 0.1f rounded a single time.
  abscissas.resize(values.size());
  for (size_t i = 0; i < abscissas.size(); ++i)
    abscissas[i] = static_cast<float>(static_cast<long double>(i) * dx + x0);
}

size_t KDR_Interpolating_Vector::points() const
{
  return std::min(values.size(), abscissas.size());
}

void KDR_Interpolating_Vector::init_interp()
{
  // Repeated calls to y build the interpolator only once.
  if (interp)
    return;
  try {
    if (interp_method == 0)
      interp = std::make_unique<Interp::Linear>(abscissas, values);
    else if (interp_method == 1)
      interp = std::make_unique<Interp::Spline>(abscissas, values, left_derivative, right_derivative);
  }
  catch (const std::bad_alloc&) {
    // Only allocation failure is turned into this error; anything else the interpolators'
    // constructors throw passes through unchanged.
    throw std::runtime_error("KDR_Interpolating_Vector::init_interp()");
  }
}

void KDR_Interpolating_Vector::reset_interp()
{
  interp.reset();
}

float KDR_Interpolating_Vector::y(const float& x, const bool& extrapolate, const bool& hold)
{
  const char* const where = "KDR_Interpolating_Vector::y()";
  if (dx == 0 || values.empty())
    throw std::range_error(where);
  init_interp();
  // A NaN x fails both comparisons and falls through; with extrapolate it also fails x_first() >
  // x, so it takes the right-end branch.
  if (x_first() <= x && x <= x_last()) {
    // Reached when interp_method is neither 0 nor 1.
    if (!interp)
      throw std::range_error(where);
    return static_cast<float>(interp->interpolate(x));
  }
  if (!extrapolate)
    return 0;
  // Only points both tables hold take part: a curve read from an old form may have
  // no abscissas at all.
  const size_t m = points();
  // m is 0 only when a table is empty; x_first() and x_last() are then 0, so any x other than 0
  // lands here.
  if (m == 0)
    throw std::range_error(where);
  if (x_first() > x) {
    if (m == 1 || hold)
      return values[0];
    // Example: abscissas {0, 1, 2} and values {1, 3, 4} give, at x -1, 1 + (-1) * (3 - 1) / 1 =
    // -1.
    return along(x, abscissas[0], values[0], abscissas[1], values[1]);
  }
  if (m == 1 || hold)
    return values[m - 1];
  // With the same tables, x 4 gives 3 + (4 - 1) * (4 - 3) / (2 - 1) = 6.
  return along(x, abscissas[m - 2], values[m - 2], abscissas[m - 1], values[m - 1]);
}

std::vector<std::pair<float, float>> KDR_Interpolating_Vector::samples(const float& step)
{
  init_interp();
  std::vector<std::pair<float, float>> result;
  if (step == 0) {
    const size_t m = points();
    result.reserve(m);
    for (size_t i = 0; i < m; ++i)
      result.emplace_back(abscissas[i], values[i]);
    return result;
  }
  const float first = x_first();
  const float last = x_last();
  // The count of steps is a single-precision quotient; only the abscissas are
  // computed in extended precision.
  const float quotient = (last - first) / step;
  // Example: span 0 to 1 with step 0.25 gives quotient 4 and steps 4. The loop runs j = 1 and 2,
  // giving x 0.25 and 0.5. The point at 0.75 is not produced, and the ends are set to 0.
  if (std::isnan(quotient) || quotient > kdr_max_demarshal_length)
    throw std::invalid_argument("KDR_Interpolating_Vector::samples()");
  // Negative quotients (a negative step, or a descending curve) have no interior.
  const long long steps = quotient > 0 ? static_cast<long long>(quotient) : 0;
  result.emplace_back(first, 0.0f);
  for (long long j = 1; j + 1 < steps; ++j) {
    const float xj = static_cast<float>(first + j * static_cast<long double>(step));
    // Interior points lie inside the range, so the interpolator supplies them. The two end points
    // are forced to 0 whatever the curve holds there.
    result.emplace_back(xj, y(xj, false, false));
  }
  result.emplace_back(last, 0.0f);
  return result;
}

float KDR_Interpolating_Vector::x_first() const
{
  return abscissas.empty() ? 0.0f : abscissas.front();
}

float KDR_Interpolating_Vector::x_last() const
{
  return abscissas.empty() ? 0.0f : abscissas.back();
}

float KDR_Interpolating_Vector::length() const
{
  return x_last() - x_first();
}

void KDR_Interpolating_Vector::clear()
{
  // The interpolator is dropped before the tables it points into are emptied.
  reset_interp();
  values.clear();
  abscissas.clear();
}
