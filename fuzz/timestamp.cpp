// Input: one byte giving the number of separator characters (modulo 8), the
// separators, then the time text.
//
// The parse constructor, then every text form of the time it gives.
#include "utils/timestamp.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1)
    return 0;
  const size_t separator_size = std::min<size_t>(data[0] % 8, size - 1);
  const std::string separators(reinterpret_cast<const char*>(data) + 1, separator_size);
  const std::string text(reinterpret_cast<const char*>(data) + 1 + separator_size, size - 1 - separator_size);
  try {
    Timestamp t(text, separators);
    t.str("-", true);
    t.str("-", "T", ":", true, ".");
    t.str("", "", "", false, "");
    t.second_str();
    t.msec_str();
    t.to_double();
    Timestamp earlier(0, 0);
    if (earlier < t)
      t -= earlier;
  }
  catch (const std::invalid_argument&) {
  }
  return 0;
}
