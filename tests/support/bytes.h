#ifndef TESTS_SUPPORT_BYTES_H
#define TESTS_SUPPORT_BYTES_H

#include "kdr/kdr_marshal_demarshal.h"

#include <ace/CDR_Stream.h>

#include <string>
#include <vector>

// "03 00 00 00 61" -> the bytes; blanks are ignored.
std::string hex(const std::string& text);
// The bytes as lower-case hex pairs separated by blanks.
std::string to_hex(const std::string& bytes);

// An input stream over its own 8-aligned copy of the bytes.
struct InputBytes
{
  explicit InputBytes(const std::string& bytes)
    : buffer(bytes.begin(), bytes.end()), in(kdr_input_cdr(buffer.data(), buffer.size()))
  {
  }
  std::vector<char> buffer;
  ACE_InputCDR in;
};

// The object's body as `marshal` writes it, after `shift` octets that are left out.
std::string body_of(const KDR_Object& object, size_t shift = 0);
// The same framed by marshal_with_length: its byte count, then the body.
std::string framed_of(const KDR_Object& object, size_t shift = 0);

// `object` (a default T unless given) after reading `bytes` as its body at `version`.
template <class T>
T read_body(const std::string& bytes, unsigned version, T object = T())
{
  InputBytes data(bytes);
  object.demarshal(data.in, version, false);
  return object;
}

// Writes `shift` zero octets, so that alignment inside what follows can be
// checked at every offset from the stream start.
void write_shift(ACE_OutputCDR& out, size_t shift);

// Reads into `back` the body of `object` written after `shift` octets, from where
// it starts; returns how many bytes stay unread.
size_t read_shifted(const KDR_Object& object, KDR_Object& back, size_t shift, unsigned version = 50);

#endif
