#ifndef TESTS_SUPPORT_READ_BODY_H
#define TESTS_SUPPORT_READ_BODY_H

#include "support/bytes.h"

#include <string>

// `object` after reading `bytes` as its body at `version`: what a version does not
// carry keeps the value `object` came with.
template <class T>
T read_body(const std::string& bytes, unsigned version, T object = T())
{
  InputBytes data(bytes);
  object.demarshal(data.in, version, false);
  return object;
}

#endif
