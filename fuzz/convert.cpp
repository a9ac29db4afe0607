// Input: one byte giving a width and precision, then a text.
//
// Every conversion of Convert on the text, the formatters on what they give, and
// the path functions, the file store's name translation included. Beside crashes,
// checks that each is_ test agrees with its conversion, and the float test with
// the pattern it was written from.
#include "kdr/kdr_fs.h"
#include "utils/convert.h"
#include "utils/parseline.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace {

template <class Convert_Text>
bool converts(Convert_Text convert)
{
  try {
    convert();
    return true;
  }
  catch (const std::invalid_argument&) {
    return false;
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1)
    return 0;
  const unsigned width = data[0];
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  unsigned u = 0;
  long l = 0;
  unsigned long h = 0;
  float f = 0;
  if (converts([&] { u = Convert::str2unsigned(text); }) != Convert::is_unsigned(text))
    std::abort();
  if (converts([&] { l = Convert::str2long(text); }) != Convert::is_long(text) ||
      Convert::is_long(text) != Convert::is_int(text))
    std::abort();
  if (converts([&] { f = Convert::str2float(text); }) != Convert::is_float(text))
    std::abort();
  // The float test takes exactly the texts of the pattern it was written from (which
  // needs time quadratic in the text: short texts only).
  if (text.size() <= 512 && !text.empty() &&
      Convert::match(text, "^[+-]?(\\d+\\.?\\d*|\\d*\\.?\\d+)([eE][+-]?\\d+)?$") != Convert::is_float(text))
    std::abort();
  if (converts([&] { h = Convert::hexstr2unsignedlong(text); }) && h > 0xFFFFFFFFul)
    std::abort();
  if (l < INT32_MIN || l > INT32_MAX)
    std::abort();

  Convert::int2str(static_cast<int>(l));
  Convert::unsigned2str(u, width);
  Convert::unsigned2hexstr(static_cast<unsigned>(h), width);
  Convert::unsigned2HEXstr(u, width);
  Convert::float2str(f, width);
  try {
    Convert::spf("%.1f %.2f %s", static_cast<double>(f), static_cast<double>(f), text.c_str());
  }
  catch (const std::invalid_argument&) {
    // Longer than the formatter's 255 characters.
  }

  Convert::dirname(text, width & 1);
  Convert::basename(text);
  Convert::extension(text);
  Convert::strip_extension(text);
  const KDR_FS store(true);
  store.translate(Convert::basename(text));
  store.flat_path(Convert::forward_slashes(text));

  // Date and time fields as the timestamp parser hands them over.
  ParseLine fields(text, "-:T. ", 0, true, false, false);
  if (fields.size() >= 6)
    converts([&] { Convert::time_value_from_strings(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]); });
  return 0;
}
