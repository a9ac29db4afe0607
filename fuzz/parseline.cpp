// Input: one byte of options (bit 0 join, bit 1 sepString, bit 2 skip_tail), one byte
// of max_fields, one byte giving the separator's length (modulo 8), the separator,
// then the line.
//
// Beside crashes, checks what every mode promises: join mode never yields an empty
// field, and plain mode without max_fields yields one field per separator character
// and one more unless skip_tail is set.
#include "utils/parseline.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 3)
    return 0;
  const bool join = data[0] & 1;
  const bool sep_string = data[0] & 2;
  const bool skip_tail = data[0] & 4;
  const unsigned max_fields = data[1];
  const size_t separator_size = std::min<size_t>(data[2] % 8, size - 3);
  const std::string separator(reinterpret_cast<const char*>(data) + 3, separator_size);
  const std::string line(reinterpret_cast<const char*>(data) + 3 + separator_size, size - 3 - separator_size);

  try {
    ParseLine p(line, separator, max_fields, join, sep_string, skip_tail);
    if (join && sep_string && !line.empty())
      std::abort();
    for (unsigned i = 0; i < p.size(); ++i) {
      if (join && p[i].empty())
        std::abort();
      try {
        p.getUnsigned(i);
      }
      catch (const std::invalid_argument&) {
      }
      try {
        p.getFloat(i);
      }
      catch (const std::invalid_argument&) {
      }
    }
    if (!join && !sep_string && max_fields == 0 && !line.empty()) {
      size_t separators = 0;
      for (const char c : line)
        separators += separator.find(c) != std::string::npos;
      if (p.size() != separators + (skip_tail ? 0 : 1))
        std::abort();
    }
    // A second parse with the stored separator replaces the fields.
    p.parse(line, max_fields, join && !sep_string, sep_string && !join, skip_tail);
    try {
      p[p.size()];
      std::abort();
    }
    catch (const std::out_of_range&) {
    }
  }
  catch (const std::runtime_error&) {
    if (!(join && sep_string && !line.empty()))
      std::abort();
  }
  ParseLine(line).size();
  return 0;
}
