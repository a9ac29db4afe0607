/*
 * Turns failures of the C library's math functions into std::runtime_error. Each kmath function
 * goes through checked, which clears errno and the floating-point flags, makes the call, and asks
 * failure_kind what the call signalled. report packs a failure into the record for its precision
 * and passes it to math_error_hook or math_error_hook_long. The hooks throw the function name
 * followed by the text of the kind. The preprocessor check stops the build when the math library
 * may not set errno, because failures would then go unseen.
 */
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
  // Of these kinds, failure_kind yields only domain, singularity, overflow and underflow; any
  // unlisted value gets this text.
  default: return ": unknown error";
  }
}

template <class Record>
[[noreturn]] void throw_math_error(const Record* e)
{
  // A null name leaves only the kind text, e.g. ": Argument overflow".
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
  // Division by zero is tested first, so log(0), which sets ERANGE together with FE_DIVBYZERO,
  // counts as a singularity.
  if (std::fetestexcept(FE_DIVBYZERO))
    return math_singularity;
  if (std::fetestexcept(FE_OVERFLOW))
    return math_overflow;
  if (std::fetestexcept(FE_UNDERFLOW))
    return math_underflow;
  // When no flag is raised, the result decides: an infinite result counts as overflow and any
  // other as underflow.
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
  // The library sets errno and the flags on failure but never clears them, so a value left by an
  // earlier call would otherwise be charged to this one.
  errno = 0;
  std::feclearexcept(FE_ALL_EXCEPT);
  const Real result = call();
  // Kind 0 means success, and the result is returned as it is. On failure the hooks throw, so the
  // return is not reached.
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

// One-argument functions record 0 as their second argument.
double sqrt(double x) { return checked("sqrt", x, 0.0, [x] { return std::sqrt(x); }); }
// Example: sqrtl of -1.0L sets EDOM and throws "sqrtl: Argument domain error".
long double sqrt(long double x) { return checked("sqrtl", x, 0.0L, [x] { return std::sqrt(x); }); }
double exp(double x) { return checked("exp", x, 0.0, [x] { return std::exp(x); }); }
long double exp(long double x) { return checked("expl", x, 0.0L, [x] { return std::exp(x); }); }
double log(double x) { return checked("log", x, 0.0, [x] { return std::log(x); }); }
long double log(long double x) { return checked("logl", x, 0.0L, [x] { return std::log(x); }); }
double log10(double x) { return checked("log10", x, 0.0, [x] { return std::log10(x); }); }
long double log10(long double x) { return checked("log10l", x, 0.0L, [x] { return std::log10(x); }); }
double pow(double x, double y) { return checked("pow", x, y, [x, y] { return std::pow(x, y); }); }
long double pow(long double x, long double y)
{
  return checked("powl", x, y, [x, y] { return std::pow(x, y); });
}
double sin(double x) { return checked("sin", x, 0.0, [x] { return std::sin(x); }); }
long double sin(long double x) { return checked("sinl", x, 0.0L, [x] { return std::sin(x); }); }
double cos(double x) { return checked("cos", x, 0.0, [x] { return std::cos(x); }); }
long double cos(long double x) { return checked("cosl", x, 0.0L, [x] { return std::cos(x); }); }
double tan(double x) { return checked("tan", x, 0.0, [x] { return std::tan(x); }); }
long double tan(long double x) { return checked("tanl", x, 0.0L, [x] { return std::tan(x); }); }
double asin(double x) { return checked("asin", x, 0.0, [x] { return std::asin(x); }); }
long double asin(long double x) { return checked("asinl", x, 0.0L, [x] { return std::asin(x); }); }
double acos(double x) { return checked("acos", x, 0.0, [x] { return std::acos(x); }); }
long double acos(long double x) { return checked("acosl", x, 0.0L, [x] { return std::acos(x); }); }
double atan(double x) { return checked("atan", x, 0.0, [x] { return std::atan(x); }); }
long double atan(long double x) { return checked("atanl", x, 0.0L, [x] { return std::atan(x); }); }
// The first argument goes first to std::atan2, which takes it as the ordinate: atan2(1.0, 0.0)
// gives pi/2.
double atan2(double x, double y) { return checked("atan2", x, y, [x, y] { return std::atan2(x, y); }); }
long double atan2(long double x, long double y)
{
  return checked("atan2l", x, y, [x, y] { return std::atan2(x, y); });
}
double sinh(double x) { return checked("sinh", x, 0.0, [x] { return std::sinh(x); }); }
long double sinh(long double x) { return checked("sinhl", x, 0.0L, [x] { return std::sinh(x); }); }
double cosh(double x) { return checked("cosh", x, 0.0, [x] { return std::cosh(x); }); }
long double cosh(long double x) { return checked("coshl", x, 0.0L, [x] { return std::cosh(x); }); }
double tanh(double x) { return checked("tanh", x, 0.0, [x] { return std::tanh(x); }); }
long double tanh(long double x) { return checked("tanhl", x, 0.0L, [x] { return std::tanh(x); }); }

} // namespace kmath
