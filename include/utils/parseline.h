#ifndef UTILS_PARSELINE_H
#define UTILS_PARSELINE_H

#include <cstddef>
#include <string>
#include <vector>

// Splits one line of text into fields and hands them out by index.
//
// Three modes:
//  - plain (neither flag): every character of the separator text ends a field,
//    empty fields are kept;
//  - join: fields are the maximal runs of non-separator characters;
//  - sepString: the whole separator text is one separator, empty fields are kept
//    except after a separator at the end of the line.
// max_fields (not 0) lets the field with that number take the rest of the line
// (not used in sepString mode); skip_tail drops the text after the last separator.
class ParseLine {
public:
  ParseLine(const std::string& line, const std::string& separator, const unsigned& max_fields,
            const bool& join, const bool& sepString, const bool& skip_tail);
  // Fields are the runs of characters other than comma, tab and blank.
  explicit ParseLine(const std::string& line);

  void parse(const std::string& line, const std::string& separator, const unsigned& max_fields,
             const bool& join, const bool& sepString, const bool& skip_tail);
  void parse(const std::string& line, const unsigned& max_fields, const bool& join,
             const bool& sepString, const bool& skip_tail);
  void set_separator(const std::string& separator);

  unsigned size() const;
  std::string& operator[](const unsigned& index);
  unsigned getUnsigned(const size_t& index) const;
  float getFloat(const size_t& index) const;

private:
  void parse_plain(const std::string& line, const std::string& separator,
                   const unsigned& max_fields, const bool& skip_tail);
  void parse_join(const std::string& line, const std::string& separator,
                  const unsigned& max_fields, const bool& skip_tail);
  void parse_separator_string(const std::string& line, const std::string& separator,
                              const bool& skip_tail);

  std::vector<std::string> fields;
  std::string separator;
};

#endif
