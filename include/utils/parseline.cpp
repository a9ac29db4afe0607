/*
 * Splits a line into text fields in one of three modes and hands them out by index. Each parse
 * clears the old fields first, so one object can parse again. The five-argument parse and the
 * constructors use the separator the object holds, which set_separator replaces. The indexed
 * accessors raise std::out_of_range past the last field, and the numeric ones convert the field
 * through Convert.
 */
#include "utils/parseline.h"

#include <stdexcept>

#include "utils/convert.h"

ParseLine::ParseLine(const std::string& line, const std::string& separator,
                     const unsigned& max_fields, const bool& join, const bool& sepString,
                     const bool& skip_tail) {
  // The separator is stored first because the parse called below is the overload that reads the
  // stored one.
  set_separator(separator);
  parse(line, max_fields, join, sepString, skip_tail);
}

// Join mode with no field limit and the tail kept: " ,a  b" gives "a" and "b".
ParseLine::ParseLine(const std::string& line) : ParseLine(line, ",\t ", 0, true, false, false) {}

void ParseLine::parse(const std::string& line, const std::string& separator,
                      const unsigned& max_fields, const bool& join, const bool& sepString,
                      const bool& skip_tail) {
  // Cleared before any check, so even a call that throws leaves no fields from an earlier line.
  fields.clear();
  // An empty line has no fields whatever the options, so it never raises.
  if (line.empty()) return;
  if (join && sepString)
    throw std::runtime_error("ParseLine::parse(): Cannot set both join and sepString parameters");
  if (join)
    parse_join(line, separator, max_fields, skip_tail);
  else if (sepString)
    parse_separator_string(line, separator, skip_tail);
  else
    parse_plain(line, separator, max_fields, skip_tail);
}

void ParseLine::parse(const std::string& line, const unsigned& max_fields, const bool& join,
                      const bool& sepString, const bool& skip_tail) {
  parse(line, separator, max_fields, join, sepString, skip_tail);
}

void ParseLine::set_separator(const std::string& separator) { this->separator = separator; }

unsigned ParseLine::size() const { return static_cast<unsigned>(fields.size()); }

// Returns a reference, so a caller may change the field in place.
std::string& ParseLine::operator[](const unsigned& index) {
  if (index >= fields.size())
    throw std::out_of_range("std::string& ParseLine::operator[](const unsigned&)");
  return fields[index];
}

unsigned ParseLine::getUnsigned(const size_t& index) const {
  if (index >= fields.size())
    throw std::out_of_range("unsigned ParseLine::getUnsigned(const size_t& index) const ");
  return Convert::str2unsigned(fields[index]);
}

float ParseLine::getFloat(const size_t& index) const {
  if (index >= fields.size())
    throw std::out_of_range("float ParseLine::getFloat(const size_t& index) const");
  return Convert::str2float(fields[index]);
}

// Example: "a,,b" with separator "," gives "a", "" and "b". With max_fields 2 the loop stops at
// the second separator, and field 2 is ",b", the rest of the line from its start.
void ParseLine::parse_plain(const std::string& line, const std::string& separator,
                            const unsigned& max_fields, const bool& skip_tail) {
  size_t start = 0;
  unsigned n = 0;
  for (size_t p = line.find_first_of(separator); p != std::string::npos;
       p = line.find_first_of(separator, start)) {
    ++n;
    if (max_fields != 0 && n == max_fields) {
      fields.push_back(line.substr(start));
      return;
    }
    fields.push_back(line.substr(start, p - start));
    start = p + 1;
  }
  // With skip_tail the text after the last separator is dropped, and a line with no separator
  // gives no field at all.
  if (!skip_tail) fields.push_back(line.substr(start));
}

void ParseLine::parse_join(const std::string& line, const std::string& separator,
                           const unsigned& max_fields, const bool& skip_tail) {
  const size_t none = std::string::npos;
  size_t start = line.find_first_not_of(separator);
  size_t end = line.find_first_of(separator);
  if (end == none) {
    if (!skip_tail) fields.push_back(line);
    return;
  }
  // Leading separators put the first separator before the first field, so the end is searched
  // again from the field's start.
  if (end < start) end = line.find_first_of(separator, start);
  unsigned n = 0;
  // When only separators remain, both positions become npos and the loop ends, so trailing
  // separators add no empty field. skip_tail only drops a last field that has no separator after
  // it.
  while (start < end) {
    ++n;
    if (max_fields != 0 && n == max_fields) {
      fields.push_back(line.substr(start));
      return;
    }
    if (end != none)
      fields.push_back(line.substr(start, end - start));
    else if (!skip_tail)
      fields.push_back(line.substr(start));
    start = line.find_first_not_of(separator, end);
    end = line.find_first_of(separator, start);
  }
}

void ParseLine::parse_separator_string(const std::string& line, const std::string& separator,
                                       const bool& skip_tail) {
  // An empty separator is never found (as in the other modes); searching for it
  // would find it at every position and never advance.
  size_t start = 0;
  // Example: "a::b::" with "::" gives "a" and "b", because the loop ends once start reaches the
  // line's end; "::a" gives "" and "a".
  while (start < line.size()) {
    const size_t p = separator.empty() ? std::string::npos : line.find(separator, start);
    if (p == std::string::npos) {
      if (!skip_tail) fields.push_back(line.substr(start));
      return;
    }
    fields.push_back(line.substr(start, p - start));
    start = p + separator.size();
  }
}
