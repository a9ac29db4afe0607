/*
 * Provides the low-level CDR handling for stored objects. It has factories for little-endian
 * output and input streams at CDR version 1.2, explicit zero padding that places each item at a
 * multiple of its size from the start of the stream, and one marshal_item and demarshal_item
 * overload per type. It also guards counts read from a stream. Once a stream has failed,
 * demarshal_cdr reads nothing more, and fail_stream clears the good bit on purpose. A chain of
 * reads after a shortage therefore leaves its targets untouched, and the caller checks good_bit
 * once. Count checks throw runtime_error above kdr_max_demarshal_length and underflow_error when
 * the remaining bytes cannot hold the count.
 */
#include "kdr/kdr_marshal_demarshal.h"

#include <algorithm>
#include <stdexcept>

ACE_OutputCDR kdr_output_cdr()
{
  // The byte order is fixed rather than taken from the host, so the same object gives the same
  // bytes on every platform. The last two arguments set CDR version 1.2.
  return ACE_OutputCDR(ACE_CDR::DEFAULT_BUFSIZE, ACE_CDR::BYTE_ORDER_LITTLE_ENDIAN, nullptr, nullptr,
                       nullptr, ACE_DEFAULT_CDR_MEMCPY_TRADEOFF, 1, 2);
}

ACE_InputCDR kdr_input_cdr(const char* data, size_t size)
{
  return ACE_InputCDR(data, size, ACE_CDR::BYTE_ORDER_LITTLE_ENDIAN, 1, 2);
}

bool marshal_padding(ACE_OutputCDR& out, size_t align)
{
  static const ACE_CDR::Octet zeros[ACE_CDR::MAX_ALIGNMENT] = {};
  // Counted from everything written so far: at length 6 with align 4, (4 - 2) % 4 gives 2 zeros;
  // at length 8 it gives 0. align may not exceed MAX_ALIGNMENT, the size of zeros.
  const size_t pad = (align - out.total_length() % align) % align;
  return pad == 0 || out.write_octet_array(zeros, static_cast<ACE_CDR::ULong>(pad));
}

void throw_length_exceeds_limit()
{
  throw std::runtime_error("Demarshalled length exceeds limit");
}

void throw_invalid_block_contents()
{
  throw std::underflow_error("Invalid ACE_Message_Block contents");
}

void fail_stream(ACE_InputCDR& in)
{
  // A skip past the end clears the good bit and leaves the read position alone.
  in.skip_bytes(static_cast<ACE_CDR::ULong>(in.length() + 1));
}

namespace {

template <class T>
bool read_if_good(ACE_InputCDR& in, T& v, ACE_CDR::Boolean (ACE_InputCDR::*read)(T&))
{
  // Once the good bit is clear, the read is skipped and v keeps its value; every demarshal_cdr
  // overload relies on this.
  return in.good_bit() && (in.*read)(v);
}

} // namespace

bool demarshal_cdr(ACE_InputCDR& in, ACE_CDR::ULong& v)
{
  return read_if_good(in, v, &ACE_InputCDR::read_ulong);
}

bool demarshal_cdr(ACE_InputCDR& in, ACE_CDR::Long& v)
{
  return read_if_good(in, v, &ACE_InputCDR::read_long);
}

bool demarshal_cdr(ACE_InputCDR& in, ACE_CDR::LongLong& v)
{
  return read_if_good(in, v, &ACE_InputCDR::read_longlong);
}

bool demarshal_cdr(ACE_InputCDR& in, ACE_CDR::Short& v)
{
  return read_if_good(in, v, &ACE_InputCDR::read_short);
}

bool demarshal_cdr(ACE_InputCDR& in, ACE_CDR::Float& v)
{
  return read_if_good(in, v, &ACE_InputCDR::read_float);
}

bool demarshal_cdr(ACE_InputCDR& in, ACE_CDR::Double& v)
{
  return read_if_good(in, v, &ACE_InputCDR::read_double);
}

bool demarshal_cdr(ACE_InputCDR& in, ACE_CDR::Char& v)
{
  return read_if_good(in, v, &ACE_InputCDR::read_char);
}

bool demarshal_cdr(ACE_InputCDR& in, ACE_CDR::Octet& v)
{
  return read_if_good(in, v, &ACE_InputCDR::read_octet);
}

bool demarshal_available(ACE_InputCDR& in, size_t n)
{
  // Asking for more bytes than remain fails the stream, just as a short read would.
  if (in.good_bit() && n <= in.length())
    return true;
  fail_stream(in);
  return false;
}

bool demarshal_skip(ACE_InputCDR& in, size_t n)
{
  return demarshal_available(in, n) && in.skip_bytes(n);
}

// Reads the object from zero bytes at each start offset below MAX_ALIGNMENT. Each offset needs a
// different amount of padding before aligned items, so the least size over all offsets is the
// fewest bytes such an object can take anywhere in a stream.
size_t min_framed_size(KDR_Object& object, const unsigned& version)
{
  // Far more than any least form; a class that read more from zeros would fail the
  // stream and be held to its byte count alone.
  alignas(ACE_CDR::MAX_ALIGNMENT) static const char zeros[4096] = {};
  // The byte count from format version 42 on; below it at least one byte of body
  // (no class held by value has an empty body).
  const size_t framing = version >= 42 ? 4 : 1;
  size_t least = sizeof zeros;
  for (size_t start = 0; start < ACE_CDR::MAX_ALIGNMENT; ++start) {
    ACE_InputCDR in = kdr_input_cdr(zeros, sizeof zeros);
    in.skip_bytes(static_cast<ACE_CDR::ULong>(start));
    const char* const from = in.rd_ptr();
    object.demarshal_with_length(in, version, false);
    // If even zeros cannot be read as this object, its least size is unknown, and only the framing
    // is claimed.
    if (!in.good_bit())
      return framing;
    least = std::min(least, static_cast<size_t>(in.rd_ptr() - from));
  }
  return std::max(least, framing);
}

// Counts up to `unchecked` pass without looking at the remaining bytes. Above that, the count must
// fit the remaining bytes: with 100 bytes left and element_size 8, a count of 12 passes and 13
// throws underflow_error.
void check_count(const ACE_InputCDR& in, ACE_CDR::ULong count, size_t element_size, ACE_CDR::ULong unchecked)
{
  if (count > kdr_max_demarshal_length)
    throw_length_exceeds_limit();
  if (count > unchecked && count > in.length() / element_size)
    throw_invalid_block_contents();
}

bool demarshal_limited_count(ACE_InputCDR& in, ACE_CDR::ULong& count, bool require_good)
{
  const bool read = demarshal_cdr(in, count);
  // With require_good, a missing count throws instead of returning false.
  if (require_good && !read)
    throw_invalid_block_contents();
  if (read && count > kdr_max_demarshal_length)
    throw_length_exceeds_limit();
  return read;
}

bool marshal_string(ACE_OutputCDR& out, const std::string& s)
{
  const ACE_CDR::ULong n = static_cast<ACE_CDR::ULong>(s.size());
  // The length goes out as a padded 4-byte unsigned, followed by the raw characters, with no
  // terminator and no trailing padding.
  return marshal_item(out, static_cast<unsigned>(n)) && out.write_char_array(s.data(), n);
}

bool demarshal_string(ACE_InputCDR& in, std::string& s)
{
  ACE_CDR::ULong n = 0;
  if (!demarshal_cdr(in, n))
    return false;
  // An empty string is returned without checking or touching the remaining bytes.
  if (n == 0) {
    s.clear();
    return true;
  }
  if (n > kdr_max_demarshal_length)
    throw_length_exceeds_limit();
  if (!demarshal_available(in, n))
    return false;
  // Taken straight from the stream's buffer: one pass over the bytes.
  s.assign(in.rd_ptr(), n);
  return in.skip_bytes(n);
}

bool marshal_bool(ACE_OutputCDR& out, const bool& b)
{
  return out.write_boolean(b);
}

bool demarshal_bool(ACE_InputCDR& in, bool& b)
{
  ACE_CDR::Octet o = 0;
  if (!demarshal_cdr(in, o))
    return false;
  // Any nonzero octet reads as true.
  b = o != 0;
  return true;
}

bool marshal_log_priority(ACE_OutputCDR& out, const ACE_Log_Priority& p)
{
  return marshal_item(out, static_cast<unsigned>(p));
}

bool demarshal_log_priority(ACE_InputCDR& in, ACE_Log_Priority& p)
{
  ACE_CDR::ULong v = 0;
  if (!demarshal_cdr(in, v))
    return false;
  p = static_cast<ACE_Log_Priority>(v);
  return true;
}

bool marshal_time_value(ACE_OutputCDR& out, const ACE_Time_Value& tv)
{
  // Seconds then microseconds, each as a 4-byte int; demarshal_time_value reads them in the same
  // order.
  return marshal_item(out, static_cast<int>(tv.sec())) && marshal_item(out, static_cast<int>(tv.usec()));
}

bool demarshal_time_value(ACE_InputCDR& in, ACE_Time_Value& tv)
{
  ACE_CDR::Long sec = 0;
  ACE_CDR::Long usec = 0;
  if (!(demarshal_cdr(in, sec) && demarshal_cdr(in, usec)))
    return false;
  tv.set(sec, usec);
  return true;
}

bool marshal_item(ACE_OutputCDR& out, const unsigned& v)
{
  return marshal_padding(out, 4) && out.write_ulong(v);
}

bool marshal_item(ACE_OutputCDR& out, const int& v)
{
  return marshal_padding(out, 4) && out.write_long(v);
}

bool marshal_item(ACE_OutputCDR& out, const long& v)
{
  // Narrowed to int, so a long always takes 4 bytes and matches demarshal_item for long, which
  // reads a 4-byte Long.
  return marshal_item(out, static_cast<int>(v));
}

bool marshal_item(ACE_OutputCDR& out, const float& v)
{
  return marshal_padding(out, 4) && out.write_float(v);
}

bool marshal_item(ACE_OutputCDR& out, const bool& v)
{
  return marshal_bool(out, v);
}

bool marshal_item(ACE_OutputCDR& out, const char& v)
{
  // A char is a single byte with no padding.
  return out.write_char(v);
}

bool marshal_item(ACE_OutputCDR& out, const std::string& v)
{
  return marshal_string(out, v);
}

bool marshal_item(ACE_OutputCDR& out, const ACE_Log_Priority& v)
{
  return marshal_log_priority(out, v);
}

bool demarshal_item(ACE_InputCDR& in, std::string& v, const unsigned&)
{
  return demarshal_string(in, v);
}

bool demarshal_item(ACE_InputCDR& in, unsigned& v, const unsigned&)
{
  return demarshal_cdr(in, v);
}

bool demarshal_item(ACE_InputCDR& in, int& v, const unsigned&)
{
  return demarshal_cdr(in, v);
}

bool demarshal_item(ACE_InputCDR& in, long& v, const unsigned&)
{
  ACE_CDR::Long l = 0;
  if (!demarshal_cdr(in, l))
    return false;
  v = l;
  return true;
}

bool demarshal_item(ACE_InputCDR& in, float& v, const unsigned&)
{
  return demarshal_cdr(in, v);
}

bool demarshal_item(ACE_InputCDR& in, bool& v, const unsigned&)
{
  return demarshal_bool(in, v);
}

bool demarshal_item(ACE_InputCDR& in, char& v, const unsigned&)
{
  return demarshal_cdr(in, v);
}

bool demarshal_item(ACE_InputCDR& in, ACE_Log_Priority& v, const unsigned&)
{
  return demarshal_log_priority(in, v);
}

bool marshal_item(ACE_OutputCDR& out, const short& v)
{
  // A short is padded to 2 bytes and a double to 8, so each of these sizes starts at a multiple of
  // itself.
  return marshal_padding(out, 2) && out.write_short(v);
}

bool marshal_item(ACE_OutputCDR& out, const double& v)
{
  return marshal_padding(out, 8) && out.write_double(v);
}

bool demarshal_item(ACE_InputCDR& in, short& v, const unsigned&)
{
  return demarshal_cdr(in, v);
}

bool demarshal_item(ACE_InputCDR& in, double& v, const unsigned&)
{
  return demarshal_cdr(in, v);
}

bool marshal_item(ACE_OutputCDR& out, const Timestamp& v)
{
  return marshal_timestamp(out, v);
}

bool demarshal_item(ACE_InputCDR& in, Timestamp& v, const unsigned&)
{
  // Timestamp reports failure only through the stream, so the good bit is its result.
  v.demarshal(in);
  return in.good_bit();
}

bool marshal_item(ACE_OutputCDR& out, const KDR_Packed_Object& v)
{
  return marshal_packed_object(out, v);
}

bool demarshal_item(ACE_InputCDR& in, KDR_Packed_Object& v, const unsigned& version)
{
  return v.demarshal(in, version);
}

bool marshal_item(ACE_OutputCDR& out, const ACE_Time_Value& v)
{
  return marshal_time_value(out, v);
}

bool demarshal_item(ACE_InputCDR& in, ACE_Time_Value& v, const unsigned&)
{
  return demarshal_time_value(in, v);
}

std::string cdr_bytes(const ACE_OutputCDR& out)
{
  std::string bytes;
  // Sized from the total length, then filled block by block along the cont() chain, giving the
  // stream's bytes as one contiguous string.
  bytes.reserve(out.total_length());
  for (const ACE_Message_Block* mb = out.begin(); mb != nullptr; mb = mb->cont())
    bytes.append(mb->rd_ptr(), mb->length());
  return bytes;
}
