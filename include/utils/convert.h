#ifndef UTILS_CONVERT_H
#define UTILS_CONVERT_H

#include <string>
#include <vector>

#include <ace/Time_Value.h>

// Text conversions, path functions and formatting.
//
// Numbers keep the 32-bit semantics of the stored forms although long is 64 bits
// here: str2long returns a value in the range of a 32-bit signed integer (the
// digits wrap as in 32-bit two's complement), and hexstr2unsignedlong a value
// below 2^32, so both convert losslessly to ACE_CDR::Long / ACE_CDR::ULong.
namespace Convert {

unsigned str2unsigned(const std::string& text);
long str2long(const std::string& text);
unsigned long hexstr2unsignedlong(const std::string& text);
float str2float(const std::string& text);

bool is_unsigned(const std::string& text);
bool is_int(const std::string& text);
bool is_long(const std::string& text);
bool is_float(const std::string& text);
// Whether the PCRE pattern matches anywhere in the text; a pattern that does not
// compile matches nothing.
bool match(const std::string& text, const std::string& pattern);

std::string int2str(const int& value);
// The number, with zeros put in front up to at least width characters.
std::string unsigned2str(const unsigned& value, const unsigned& width);
std::string unsigned2hexstr(const unsigned& value, const unsigned& width);
std::string unsigned2HEXstr(const unsigned& value, const unsigned& width);
// The value printed with "%.<precision>g".
std::string float2str(const float& value, const unsigned& precision);
// printf into a string of at most 255 characters; a longer result or a
// formatter failure raises std::invalid_argument.
std::string spf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string zlib_error_name(const int& code);

// Slash and backslash both separate directories; a slash anywhere takes precedence.
std::string dirname(const std::string& path, const bool& strip_drive);
std::string basename(const std::string& path);
std::string extension(const std::string& path);
std::string strip_extension(const std::string& path);
std::string forward_slashes(const std::string& path);

// The calendar fields counted as UTC, whatever the local time zone. Out-of-range
// members carry over as in mktime (month 13 is January of the next year, day 0
// the last day of the month before).
ACE_Time_Value time_value_from_fields(const unsigned& year, const unsigned& month,
                                      const unsigned& day, const unsigned& hour,
                                      const unsigned& minute, const unsigned& second);
ACE_Time_Value time_value_from_strings(const std::string& year, const std::string& month,
                                       const std::string& day, const std::string& hour,
                                       const std::string& minute, const std::string& second);

}  // namespace Convert

std::string join_strings(const std::vector<std::string>& list, const std::string& separator);

#endif
