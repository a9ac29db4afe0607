#ifndef TESTS_SUPPORT_ERRORS_H
#define TESTS_SUPPORT_ERRORS_H

#include <exception>
#include <string>

// The text of the exception of type E that `call` raises, or "no exception".
template <class E = std::exception, class F>
std::string error_of(F call)
{
  try {
    call();
  }
  catch (const E& e) {
    return e.what();
  }
  return "no exception";
}

#endif
