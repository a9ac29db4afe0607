#ifndef MATH_MATHERR_H
#define MATH_MATHERR_H

// Errors of the elementary functions, raised as std::runtime_error.
//
// The C library reports a failing function only through errno and the floating-point
// flags, so the functions below wrap the ones the code uses: each clears both, calls
// the library, and hands a failure to math_error_hook (double) or
// math_error_hook_long (long double), which throw "<name>: <what went wrong>".
// The build must keep math errno on: with -ffast-math or -fno-math-errno the library
// calls would no longer report their errors.

// Kinds of failure, as the error records carry them.
enum math_error_kind : int
{
  math_domain = 1,         // argument outside the function's domain
  math_singularity = 2,    // pole: log(0), pow(0, -1)
  math_overflow = 3,       // result too large
  math_underflow = 4,      // result too small
  math_loss = 5,           // total loss of significance
  math_stack_fault = 7,    // floating-point unit stack fault
};

// The error record of a double-precision function: kind first, name second, then
// the arguments and the result the library proposed (not read by the hooks).
struct math_error_record
{
  int type;
  const char* name;
  double arg1;
  double arg2;
  double retval;
};

// The same for long-double functions.
struct math_error_record_long
{
  int type;
  const char* name;
  long double arg1;
  long double arg2;
  long double retval;
};

// Throw std::runtime_error: the function's name followed by the text of the kind
// (": Argument domain error", ": Argument singularity", ": Argument overflow",
// ": Underflow range error", ": loss of significance", ": FPU stack fault", and
// ": unknown error" for any other kind). They never return.
[[noreturn]] void math_error_hook(math_error_record* e);
[[noreturn]] void math_error_hook_long(math_error_record_long* e);

// The elementary functions with their errors raised through the hooks. The double
// forms report the C name ("sqrt"), the long-double forms the C name of the long
// double function ("sqrtl").
namespace kmath {

double sqrt(double x);
double exp(double x);
double log(double x);
double log10(double x);
double pow(double x, double y);
double sin(double x);
double cos(double x);
double tan(double x);
double asin(double x);
double acos(double x);
double atan(double x);
double atan2(double y, double x);
double sinh(double x);
double cosh(double x);
double tanh(double x);

long double sqrt(long double x);
long double exp(long double x);
long double log(long double x);
long double log10(long double x);
long double pow(long double x, long double y);
long double sin(long double x);
long double cos(long double x);
long double tan(long double x);
long double asin(long double x);
long double acos(long double x);
long double atan(long double x);
long double atan2(long double y, long double x);
long double sinh(long double x);
long double cosh(long double x);
long double tanh(long double x);

} // namespace kmath

#endif
