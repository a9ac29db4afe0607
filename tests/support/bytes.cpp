/*
 * Helpers that convert between hex text and bytes, and that marshal a KDR_Object after a run of
 * zero octets. With them a test can see the object's bytes and read them back when they start at
 * any offset in the stream.
 */
#include "support/bytes.h"

#include <cstdio>
#include <stdexcept>

std::string hex(const std::string& text)
{
  std::string bytes;
  std::string digits;
  for (char c : text) {
    if (c == ' ' || c == '\n')
      continue;
    digits += c;
    if (digits.size() == 2) {
      // Each pair of digits is parsed in base 16, e.g. "ff" gives 255, stored as one char.
      bytes += static_cast<char>(std::stoi(digits, nullptr, 16));
      digits.clear();
    }
  }
  // A digit left without a partner means the text held an odd count of hex digits.
  if (!digits.empty())
    throw std::invalid_argument("odd number of hex digits");
  return bytes;
}

std::string to_hex(const std::string& bytes)
{
  std::string text;
  char pair[4];
  for (unsigned char c : bytes) {
    // pair has room for two digits and the terminator; %02x pads, so 10 becomes "0a".
    std::snprintf(pair, sizeof pair, "%02x", c);
    if (!text.empty())
      text += ' ';
    text += pair;
  }
  return text;
}

void write_shift(ACE_OutputCDR& out, size_t shift)
{
  for (size_t i = 0; i < shift; ++i)
    out.write_octet(0);
}

std::string body_of(const KDR_Object& object, size_t shift)
{
  ACE_OutputCDR out = kdr_output_cdr();
  write_shift(out, shift);
  object.marshal(out);
  // substr drops the leading zero octets, but any alignment padding that marshal wrote still
  // reflects the offset the body started at.
  return cdr_bytes(out).substr(shift);
}

std::string framed_of(const KDR_Object& object, size_t shift)
{
  ACE_OutputCDR out = kdr_output_cdr();
  write_shift(out, shift);
  object.marshal_with_length(out);
  return cdr_bytes(out).substr(shift);
}

size_t read_shifted(const KDR_Object& object, KDR_Object& back, size_t shift, unsigned version)
{
  // The same count of zero bytes is prepended before reading, so the body sits at the offset it
  // was written at and its alignment padding lines up.
  InputBytes data(std::string(shift, '\0') + body_of(object, shift));
  data.in.skip_bytes(shift);
  back.demarshal(data.in, version, false);
  // For an input CDR, length() is the count of bytes not yet read.
  return data.in.length();
}
