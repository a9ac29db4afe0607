#include "math/matherr.h"

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <stdexcept>
#include <string>

#if defined(__FAST_MATH__) || defined(__NO_MATH_ERRNO__)
#error "the math error layer needs errno from the math library: build without -ffast-math and -fno-math-errno"
#endif

namespace {

const char* kind_text(int kind)
{
  switch (kind) {
  case math_domain: return ": Argument domain error";
  case math_singularity: return ": Argument singularity";
  case math_overflow: return ": Argument overflow";
  case math_underflow: return ": Underflow range error";
  case math_loss: return ": loss of significance";
  case math_stack_fault: return ": FPU stack fault";
  default: return ": unknown error";
  }
}

template <class Record>
[[noreturn]] void throw_math_error(const Record* e)
{
  throw std::runtime_error(std::string(e->name ? e->name : "") + kind_text(e->type));
}

// What went wrong in the call that left `err` in errno and returned `result`; 0 for
// nothing. A range error is told apart by the flag the library raised with it.
template <class Real>
int failure_kind(int err, Real result)
{
  if (err == EDOM)
    return math_domain;
  if (err != ERANGE)
    return 0;
  if (std::fetestexcept(FE_DIVBYZERO))
    return math_singularity;
  if (std::fetestexcept(FE_OVERFLOW))
    return math_overflow;
  if (std::fetestexcept(FE_UNDERFLOW))
    return math_underflow;
  return std::isinf(result) ? math_overflow : math_underflow;
}

void report(int kind, const char* name, double a1, double a2, double r)
{
  math_error_record e{kind, name, a1, a2, r};
  math_error_hook(&e);
}

void report(int kind, const char* name, long double a1, long double a2, long double r)
{
  math_error_record_long e{kind, name, a1, a2, r};
  math_error_hook_long(&e);
}

// Calls the library with errno and the flags cleared and reports what it signals.
template <class Real, class Call>
Real checked(const char* name, Real a1, Real a2, Call call)
{
  errno = 0;
  std::feclearexcept(FE_ALL_EXCEPT);
  const Real result = call();
  if (const int kind = failure_kind(errno, result))
    report(kind, name, a1, a2, result);
  return result;
}

} // namespace

void math_error_hook(math_error_record* e)
{
  throw_math_error(e);
}

void math_error_hook_long(math_error_record_long* e)
{
  throw_math_error(e);
}

namespace kmath {

#define KMATH_UNARY(f)                                                                    \
  double f(double x) { return checked(#f, x, 0.0, [x] { return std::f(x); }); }          \
  long double f(long double x) { return checked(#f "l", x, 0.0L, [x] { return std::f(x); }); }

#define KMATH_BINARY(f)                                                                   \
  double f(double x, double y) { return checked(#f, x, y, [x, y] { return std::f(x, y); }); } \
  long double f(long double x, long double y) { return checked(#f "l", x, y, [x, y] { return std::f(x, y); }); }

KMATH_UNARY(sqrt)
KMATH_UNARY(exp)
KMATH_UNARY(log)
KMATH_UNARY(log10)
KMATH_BINARY(pow)
KMATH_UNARY(sin)
KMATH_UNARY(cos)
KMATH_UNARY(tan)
KMATH_UNARY(asin)
KMATH_UNARY(acos)
KMATH_UNARY(atan)
KMATH_BINARY(atan2)
KMATH_UNARY(sinh)
KMATH_UNARY(cosh)
KMATH_UNARY(tanh)

#undef KMATH_UNARY
#undef KMATH_BINARY

} // namespace kmath
