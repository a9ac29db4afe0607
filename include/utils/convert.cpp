#include "utils/convert.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>

#include <pcre.h>
#include <zlib.h>

#include "utils/parseline.h"

namespace {

// Compares as a signed byte would: a byte above 127 is never a digit.
bool is_digit(const char c) { return c >= '0' && c <= '9'; }

int hex_digit_value(const char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool is_space(const char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads a field as a stream extraction of an unsigned long in base 16 does:
// white space, an optional sign, then hexadecimal digits up to the first other
// character. Values that do not fit in 32 bits fail; a minus sign negates modulo 2^32.
bool read_hex(const std::string& field, uint32_t& value) {
  size_t i = 0;
  while (i < field.size() && is_space(field[i])) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  if (i == field.size() || hex_digit_value(field[i]) < 0) return false;
  uint64_t v = 0;
  for (; i < field.size() && hex_digit_value(field[i]) >= 0; ++i) {
    v = v * 16 + static_cast<uint64_t>(hex_digit_value(field[i]));
    if (v > std::numeric_limits<uint32_t>::max()) return false;
  }
  value = static_cast<uint32_t>(v);
  if (negative) value = 0u - value;
  return true;
}

std::string zero_fill(std::string text, const unsigned& width) {
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

std::string print_unsigned(const char* fmt, const unsigned& value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, fmt, value);
  return buf;
}

int64_t floor_div(const int64_t a, const int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar,
// month 1 to 12 (H. Hinnant's days_from_civil).
int64_t days_from_civil(int64_t y, const int64_t m, const int64_t d) {
  y -= m <= 2 ? 1 : 0;
  const int64_t era = floor_div(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

}  // namespace

namespace Convert {

bool is_unsigned(const std::string& text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (!is_digit(c)) return false;
  return true;
}

bool is_int(const std::string& text) {
  if (text.empty()) return false;
  if (!(text[0] == '+' || text[0] == '-' || is_digit(text[0]))) return false;
  for (size_t i = 1; i < text.size(); ++i)
    if (!is_digit(text[i])) return false;
  return true;
}

bool is_long(const std::string& text) { return is_int(text); }

bool is_float(const std::string& text) {
  // The texts of ^[+-]?(\d+\.?\d*|\d*\.?\d+)([eE][+-]?\d+)?$, written so that every
  // text splits into the parts one way only: that pattern let a long row of digits
  // split in quadratically many ways, and a failing text of 100,000 digits took
  // seconds to refuse.
  return !text.empty() && match(text, "^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$");
}

bool match(const std::string& text, const std::string& pattern) {
  if (text.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return false;
  const char* error = nullptr;
  int error_offset = 0;
  const auto release = [](pcre* re) { pcre_free(re); };
  const std::unique_ptr<pcre, decltype(release)> re(
      pcre_compile(pattern.c_str(), 0, &error, &error_offset, nullptr), release);
  if (!re) return false;
  return pcre_exec(re.get(), nullptr, text.data(), static_cast<int>(text.size()), 0, 0, nullptr,
                   0) >= 0;
}

unsigned str2unsigned(const std::string& text) {
  if (!is_unsigned(text))
    throw std::invalid_argument("unsigned Convert::str2unsigned(const std::string&)");
  uint32_t value = 0;
  for (const char c : text) value = value * 10u + static_cast<uint32_t>(c - '0');
  return value;
}

long str2long(const std::string& text) {
  if (!is_long(text)) throw std::invalid_argument("long Convert::str2long(const std::string&)");
  // Unsigned 32-bit arithmetic gives the two's-complement wrap without overflow.
  uint32_t value = 0;
  const bool negative = text[0] == '-';
  for (const char c : text)
    if (is_digit(c)) value = value * 10u + static_cast<uint32_t>(c - '0');
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}

unsigned long hexstr2unsignedlong(const std::string& text) {
  // Splitting at x and X drops a 0x prefix.
  ParseLine fields(text, "xX", 0, true, false, false);
  uint32_t value = 0;
  if (fields.size() == 0 || !read_hex(fields[fields.size() == 2 ? 1 : 0], value))
    throw std::invalid_argument("unsigned long Convert::hexstr2unsignedlong(const std::string&)");
  return value;
}

float str2float(const std::string& text) {
  if (!is_float(text)) throw std::invalid_argument("float Convert::str2float(const std::string&)");
  return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

std::string int2str(const int& value) { return std::to_string(value); }

std::string unsigned2str(const unsigned& value, const unsigned& width) {
  return zero_fill(std::to_string(value), width);
}

std::string unsigned2hexstr(const unsigned& value, const unsigned& width) {
  return zero_fill(print_unsigned("%x", value), width);
}

std::string unsigned2HEXstr(const unsigned& value, const unsigned& width) {
  return zero_fill(print_unsigned("%X", value), width);
}

std::string float2str(const float& value, const unsigned& precision) {
  // A float's exact decimal form has at most 112 significant digits and a decimal
  // exponent of at most 38, so every larger precision prints the same text; the
  // cap keeps the C library from sizing its work buffers by a huge precision.
  const unsigned digits = precision < 112 ? precision : 112;
  char fmt[16];
  std::snprintf(fmt, sizeof fmt, "%%.%ug", digits);
  char text[160];
  std::snprintf(text, sizeof text, fmt, static_cast<double>(value));
  return text;
}

std::string spf(const char* fmt, ...) {
  const char* const failure = "std::string Convert::spf(const char* fmt, ...)";
  if (fmt == nullptr) throw std::invalid_argument(failure);
  char buf[256];
  va_list args;
  va_start(args, fmt);
  const int n = std::vsnprintf(buf, sizeof buf, fmt, args);
  va_end(args);
  // A negative result (output error) also counts as too long.
  if (static_cast<unsigned>(n) >= sizeof buf) throw std::invalid_argument(failure);
  return std::string(buf, static_cast<size_t>(n));
}

std::string zlib_error_name(const int& code) {
  switch (code) {
    case Z_DATA_ERROR: return "Z_DATA_ERROR";
    case Z_MEM_ERROR: return "Z_MEM_ERROR";
    case Z_BUF_ERROR: return "Z_BUF_ERROR";
    default: return "Unknown zlib error " + int2str(code);
  }
}

std::string dirname(const std::string& path, const bool& strip_drive) {
  std::string p = path;
  const size_t colon = p.find(':');
  if (strip_drive && colon != std::string::npos) p.erase(0, colon + 1);
  size_t last = p.rfind('/');
  if (last == std::string::npos) last = p.rfind('\\');
  if (last == std::string::npos) return std::string();
  return p.substr(0, last);
}

std::string basename(const std::string& path) {
  size_t last = path.rfind('/');
  if (last == std::string::npos) last = path.rfind('\\');
  if (last == std::string::npos) return path;
  return path.substr(last + 1);
}

std::string extension(const std::string& path) {
  const size_t point = path.rfind('.');
  return point == std::string::npos ? std::string() : path.substr(point + 1);
}

std::string strip_extension(const std::string& path) {
  return path.substr(0, path.rfind('.'));
}

std::string forward_slashes(const std::string& path) {
  std::string p = path;
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

ACE_Time_Value time_value_from_fields(const unsigned& year, const unsigned& month,
                                      const unsigned& day, const unsigned& hour,
                                      const unsigned& minute, const unsigned& second) {
  // Computed directly rather than through mktime, which shifts wall-clock times in
  // the hour skipped or repeated at a daylight-saving change. The members are
  // taken as the int members of a struct tm (year - 1900 and month - 1 wrap below
  // their base) and carry over as mktime normalises them.
  const int64_t tm_year = static_cast<int32_t>(year - 1900u);
  const int64_t tm_mon = static_cast<int32_t>(month - 1u);
  const int64_t y = 1900 + tm_year + floor_div(tm_mon, 12);
  const int64_t m = tm_mon - floor_div(tm_mon, 12) * 12;
  const int64_t days = days_from_civil(y, m + 1, 1) + static_cast<int32_t>(day) - 1;
  const int64_t seconds = days * 86400 + static_cast<int64_t>(static_cast<int32_t>(hour)) * 3600 +
                          static_cast<int64_t>(static_cast<int32_t>(minute)) * 60 +
                          static_cast<int32_t>(second);
  return ACE_Time_Value(static_cast<time_t>(seconds), 0);
}

ACE_Time_Value time_value_from_strings(const std::string& year, const std::string& month,
                                       const std::string& day, const std::string& hour,
                                       const std::string& minute, const std::string& second) {
  return time_value_from_fields(str2unsigned(year), str2unsigned(month), str2unsigned(day),
                                str2unsigned(hour), str2unsigned(minute), str2unsigned(second));
}

}  // namespace Convert

std::string join_strings(const std::vector<std::string>& list, const std::string& separator) {
  std::string text;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i != 0) text += separator;
    text += list[i];
  }
  return text;
}
