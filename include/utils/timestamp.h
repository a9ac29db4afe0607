#ifndef UTILS_TIMESTAMP_H
#define UTILS_TIMESTAMP_H

#include <ace/CDR_Stream.h>
#include <ace/Time_Value.h>

#include <cstdint>
#include <string>

// A point in local wall-clock time, held as seconds and microseconds since
// 1970-01-01 00:00:00 counted as if the local time were UTC: breaking the seconds
// down with UTC rules gives the local date and time of day.
class Timestamp
{
public:
  Timestamp();
  Timestamp(const long& seconds, const long& microseconds);
  Timestamp(const ACE_Time_Value& tv);
  // Parses date and time fields split by any of the characters of `separators`.
  Timestamp(const std::string& _time, const std::string& separators);

  Timestamp& operator=(const ACE_Time_Value& tv);

  void set(const long& seconds, const long& microseconds);

  static ACE_Time_Value now();
  // Seconds by which UTC is ahead of local wall-clock time now, daylight saving included.
  static int time_zone_bias();

  ACE_Time_Value time_value() const;
  double to_double() const;

  // Millisecond order: times within the same millisecond are equivalent.
  bool operator<(const Timestamp& other) const;
  // Sum and difference through ACE_Time_Value, normalised as ACE normalises: the
  // microseconds carry the sign of the seconds (0..999,999 for a result of a second
  // or more).
  Timestamp& operator+=(const Timestamp& other);
  Timestamp& operator-=(const Timestamp& other);

  int second() const;
  long msec() const;

  std::string date_str(const char* sep) const;
  std::string time_str(const char* sep, const bool& msec, const char* msec_sep) const;
  std::string second_str() const;
  std::string msec_str() const;
  std::string str(const char* sep, const bool& msec) const;
  std::string str(const char* date_sep, const char* date_time_sep, const char* time_sep, const bool& msec,
                  const char* msec_sep) const;

  void demarshal(ACE_InputCDR& in);

  int32_t seconds() const { return seconds_; }
  int32_t microseconds() const { return microseconds_; }

private:
  int32_t seconds_ = 0;
  int32_t microseconds_ = 0;
};

bool marshal_timestamp(ACE_OutputCDR& out, const Timestamp& t);

#endif
