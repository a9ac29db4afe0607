/*
 * Keeps a local wall-clock time as 32-bit seconds and microseconds, formats it as text and moves
 * it through CDR streams. now() shifts the system's UTC time by time_zone_bias. The text forms
 * break the seconds down with UTC rules through breakdown and print them with format into a fixed
 * buffer. The parsing constructor splits its text with ParseLine in join mode and builds the
 * seconds through Convert::time_value_from_strings. Every value passes through set, which narrows
 * both parts to int32_t.
 */
#include "utils/timestamp.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "utils/convert.h"
#include "utils/parseline.h"

#include <ace/OS_NS_sys_time.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>
#include <stdexcept>

namespace {

// Both text forms are formatted into a buffer of this size, terminating zero included.
constexpr size_t text_buffer_size = 2048;

std::tm breakdown(int32_t seconds)
{
  // The seconds count as unsigned: a negative difference breaks down as its value + 2^32.
  const std::time_t t = static_cast<uint32_t>(seconds);
  std::tm tm{};
  // UTC rules are used because the seconds already count local time as if it were UTC.
  gmtime_r(&t, &tm);
  return tm;
}

std::string format(size_t needed, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

std::string format(size_t needed, const char* fmt, ...)
{
  // needed is the caller's bound on the text's size. A bound above the buffer raises before
  // anything is printed, and a formatter failure gives the empty string.
  if (needed > text_buffer_size)
    throw std::bad_alloc();
  char buf[text_buffer_size];
  va_list args;
  va_start(args, fmt);
  const int n = std::vsnprintf(buf, sizeof buf, fmt, args);
  va_end(args);
  return std::string(buf, n < 0 ? 0 : static_cast<size_t>(n));
}

} // namespace

Timestamp::Timestamp()
{
  *this = now();
}

Timestamp::Timestamp(const long& seconds, const long& microseconds)
{
  set(seconds, microseconds);
}

Timestamp::Timestamp(const ACE_Time_Value& tv)
{
  *this = tv;
}

Timestamp::Timestamp(const std::string& _time, const std::string& separators)
{
  const std::string error = "Timestamp::Timestamp(const std::string&, const std::string&), _time == '" + _time + "'";
  // Join mode, so a run of separators counts as one and leading or trailing separators add no
  // field.
  ParseLine p(_time, separators, 0, true, false, false);
  const unsigned n = p.size();
  if (n == 3 || n == 6) {
    // Conversion failures of a date, or of a date and time, pass through unchanged.
    const ACE_Time_Value tv = n == 3 ? Convert::time_value_from_strings(p[0], p[1], p[2], "0", "0", "0")
                                     : Convert::time_value_from_strings(p[0], p[1], p[2], p[3], p[4], p[5]);
    set(static_cast<long>(tv.sec()), 0);
    return;
  }
  // Three fields are a date and six a date and time, both without a fraction. Four are a time of
  // day with its fraction (the date fields taken as "0"), seven a date, a time and a fraction; an
  // eighth field is accepted and never read.
  if (n != 4 && n != 7 && n != 8)
    throw std::invalid_argument(error);
  try {
    const ACE_Time_Value tv = n == 4 ? Convert::time_value_from_strings("0", "0", "0", p[0], p[1], p[2])
                                     : Convert::time_value_from_strings(p[0], p[1], p[2], p[3], p[4], p[5]);
    // The fraction's digits are the leading digits of the second's decimal fraction.
    const std::string& fraction = p[n == 4 ? 3 : 6];
    long usec = Convert::str2long(fraction);
    const int digits = static_cast<int>(fraction.size());
    // Example: the fraction "25" has two digits, so 25 is scaled up four times to 250000
    // microseconds; "1234567" has seven digits and is cut once to 123456.
    for (int i = digits; i < 6; ++i)
      usec *= 10;
    for (int i = 6; i < digits && usec != 0; ++i)
      usec /= 10;
    set(static_cast<long>(tv.sec()), usec);
  }
  catch (...) {
    // Any conversion failure, whatever its type, becomes the one invalid_argument that carries the
    // text.
    throw std::invalid_argument(error);
  }
}

Timestamp& Timestamp::operator=(const ACE_Time_Value& tv)
{
  set(static_cast<long>(tv.sec()), static_cast<long>(tv.usec()));
  return *this;
}

void Timestamp::set(const long& seconds, const long& microseconds)
{
  // Narrowed to 32 bits, the size of the stored Long fields that demarshal reads.
  seconds_ = static_cast<int32_t>(seconds);
  microseconds_ = static_cast<int32_t>(microseconds);
}

ACE_Time_Value Timestamp::now()
{
  const ACE_Time_Value utc = ACE_OS::gettimeofday();
  // Subtracting the bias turns UTC seconds into local ones: at two hours east of UTC the bias is
  // -7200, so 7200 seconds are added.
  return ACE_Time_Value(utc.sec() - time_zone_bias(), utc.usec());
}

int Timestamp::time_zone_bias()
{
  // The C library's offset of local time from UTC, daylight saving included;
  // the bias has the opposite sign (UTC ahead of local time).
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int>(-local.tm_gmtoff);
}

ACE_Time_Value Timestamp::time_value() const
{
  return ACE_Time_Value(seconds_, microseconds_);
}

double Timestamp::to_double() const
{
  return seconds_ + microseconds_ * 1e-6;
}

bool Timestamp::operator<(const Timestamp& other) const
{
  // Millisecond counts are kept in 64 bits so seconds * 1000 cannot overflow. (1 s, 500100 us) and
  // (1 s, 500900 us) both give 1500, so neither is less.
  const int64_t left = int64_t{seconds_} * 1000 + msec();
  const int64_t right = int64_t{other.seconds_} * 1000 + other.msec();
  return left < right;
}

Timestamp& Timestamp::operator+=(const Timestamp& other)
{
  return *this = time_value() + other.time_value();
}

Timestamp& Timestamp::operator-=(const Timestamp& other)
{
  return *this = time_value() - other.time_value();
}

int Timestamp::second() const
{
  return breakdown(seconds_).tm_sec;
}

long Timestamp::msec() const
{
  return microseconds_ / 1000;
}

std::string Timestamp::date_str(const char* sep) const
{
  const std::tm tm = breakdown(seconds_);
  // The bound counts eight digits, two separators and the terminating zero. Separators long enough
  // to pass the buffer size raise std::bad_alloc.
  return format(2 * std::strlen(sep) + 9, "%.4u%s%.2u%s%.2u", static_cast<unsigned>(tm.tm_year + 1900), sep,
                static_cast<unsigned>(tm.tm_mon + 1), sep, static_cast<unsigned>(tm.tm_mday));
}

std::string Timestamp::time_str(const char* sep, const bool& msec, const char* msec_sep) const
{
  const std::tm tm = breakdown(seconds_);
  const unsigned h = static_cast<unsigned>(tm.tm_hour);
  const unsigned m = static_cast<unsigned>(tm.tm_min);
  const unsigned s = static_cast<unsigned>(tm.tm_sec);
  if (msec)
    return format(2 * std::strlen(sep) + std::strlen(msec_sep) + 10, "%.2u%s%.2u%s%.2u%s%.3li", h, sep, m, sep, s,
                  msec_sep, this->msec());
  return format(2 * std::strlen(sep) + 7, "%.2u%s%.2u%s%.2u", h, sep, m, sep, s);
}

std::string Timestamp::second_str() const
{
  return format(0, "%.2u", static_cast<unsigned>(second()));
}

std::string Timestamp::msec_str() const
{
  return format(0, "%.3li", msec());
}

std::string Timestamp::str(const char* sep, const bool& msec) const
{
  // One separator serves between the date and the time, between the time fields and before the
  // milliseconds: "-" gives YYYY-MM-DD-hh-mm-ss-mmm.
  return date_str(sep) + sep + time_str(sep, msec, sep);
}

std::string Timestamp::str(const char* date_sep, const char* date_time_sep, const char* time_sep, const bool& msec,
                           const char* msec_sep) const
{
  return date_str(date_sep) + date_time_sep + time_str(time_sep, msec, msec_sep);
}

void Timestamp::demarshal(ACE_InputCDR& in)
{
  ACE_CDR::Long sec = 0;
  ACE_CDR::Long usec = 0;
  // set is reached only when both reads succeed, so a short stream leaves the timestamp as it was.
  if (demarshal_cdr(in, sec) && demarshal_cdr(in, usec))
    set(sec, usec);
}

bool marshal_timestamp(ACE_OutputCDR& out, const Timestamp& t)
{
  return marshal_time_value(out, t.time_value());
}
