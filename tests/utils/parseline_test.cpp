/*
 * Drives ParseLine through a table of lines, separators and flags and checks the fields it yields.
 * It then covers the short constructor and short parse, reuse of one parser for several lines, the
 * refusal of join together with sepString, and the indexed and typed accessors. A new parse
 * replaces the earlier fields, even when it throws. A separator given to a constructor or to
 * set_separator stays stored for later parses that omit one.
 */
#include "utils/parseline.h"

#include "support/errors.h"
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Copies the fields through operator[] in index order, so a mismatch shows as two whole vectors in
// the failure text.
std::vector<std::string> fields_of(ParseLine& p) {
  std::vector<std::string> out;
  for (unsigned i = 0; i < p.size(); ++i) out.push_back(p[i]);
  return out;
}

struct Case {
  std::string line;
  std::string separator;
  unsigned max_fields;
  bool join;
  bool sep_string;
  bool skip_tail;
  std::vector<std::string> fields;
};

// Names for the boolean columns, so each row reads as its flags; plain and no both stand for
// false.
const bool plain = false, join = true, sep_string = true, tail = true, no = false;

// Join merges runs of separators and drops empty fields at either end. skip_tail drops the text
// after the last separator, and once max_fields is reached the rest of the line stays in the last
// field, separators included. With sepString the separator is one whole string: a trailing one
// leaves no empty field, "a:::b" splits at the first "::" and leaves ":b", and max_fields 2 still
// yields three fields.
const Case cases[] = {
    {"a,b,,c", ",", 0, plain, no, no, {"a", "b", "", "c"}},
    {"a,b,,c,", ",", 0, plain, no, no, {"a", "b", "", "c", ""}},
    {"a,b,,c,", ",", 0, plain, no, tail, {"a", "b", "", "c"}},
    {",a", ",", 0, plain, no, no, {"", "a"}},
    {"a,b;c", ",;", 0, plain, no, no, {"a", "b", "c"}},
    {"a,b,c", ",", 2, plain, no, no, {"a", "b,c"}},
    {"a,b,c", ",", 1, plain, no, no, {"a,b,c"}},
    {"a,b,c", ",", 3, plain, no, tail, {"a", "b"}},
    {"a,b,c", ",", 2, plain, no, tail, {"a", "b,c"}},
    {"a,b,c", ",", 0, plain, no, tail, {"a", "b"}},
    {"abc", ",", 0, plain, no, no, {"abc"}},
    {"abc", ",", 0, join, no, no, {"abc"}},
    {"abc", ",", 0, plain, no, tail, {}},
    {"abc", ",", 0, join, no, tail, {}},
    {",,,", ",", 0, plain, no, no, {"", "", "", ""}},
    {",,,", ",", 0, join, no, no, {}},
    {"a,b", "", 0, plain, no, no, {"a,b"}},
    {"a,b", "", 0, join, no, no, {"a,b"}},
    {"a,b", "", 0, plain, no, tail, {}},
    {"  a  b c  ", " ", 0, join, no, no, {"a", "b", "c"}},
    {"a b c", " ", 0, join, no, tail, {"a", "b"}},
    {"a b c ", " ", 0, join, no, tail, {"a", "b", "c"}},
    {"a  b  c  ", " ", 2, join, no, no, {"a", "b  c  "}},
    {"  a  b", " ", 1, join, no, no, {"a  b"}},
    {"a b c", " ", 3, join, no, tail, {"a", "b", "c"}},
    {"2019-09-10 12:34:56.7", "-: .", 0, join, no, no, {"2019", "09", "10", "12", "34", "56", "7"}},
    {"0x1F", "xX", 0, join, no, no, {"0", "1F"}},
    {"a::b::::c", "::", 0, plain, sep_string, no, {"a", "b", "", "c"}},
    {"a::b::", "::", 0, plain, sep_string, no, {"a", "b"}},
    {"::a", "::", 0, plain, sep_string, no, {"", "a"}},
    {"a::b::c", "::", 0, plain, sep_string, tail, {"a", "b"}},
    {"a:::b", "::", 0, plain, sep_string, no, {"a", ":b"}},
    {"a::b::c", "::", 2, plain, sep_string, no, {"a", "b", "c"}},
    // An empty separator string is never found: the line is one field, and the parser
    // does not loop.
    {"a::b", "", 0, plain, sep_string, no, {"a::b"}},
    {"a::b", "", 0, plain, sep_string, tail, {}},
};

// Every flag is printed on failure, because the same line appears in several rows that differ only
// in their flags.
TEST(ParseLine, SplitsInEveryMode) {
  for (const Case& c : cases) {
    ParseLine p(c.line, c.separator, c.max_fields, c.join, c.sep_string, c.skip_tail);
    EXPECT_EQ(fields_of(p), c.fields) << "line '" << c.line << "' separator '" << c.separator
                                      << "' max " << c.max_fields << " join " << c.join
                                      << " sepString " << c.sep_string << " skip_tail "
                                      << c.skip_tail;
  }
}

TEST(ParseLine, OneArgumentConstructorSplitsAtCommaTabAndBlank) {
  // A tab followed by a blank between 2 and 3 still gives one boundary, so the short form joins
  // runs of separators.
  ParseLine p("1.5,2\t 3");
  EXPECT_EQ(fields_of(p), (std::vector<std::string>{"1.5", "2", "3"}));
  // The stored separator serves the short parse.
  p.parse(",x, y", 0, true, false, false);
  // Because join is on, neither the leading comma nor the blank after the second comma leaves an
  // empty field.
  EXPECT_EQ(fields_of(p), (std::vector<std::string>{"x", "y"}));
}

TEST(ParseLine, BothFlagsRaiseExceptOnAnEmptyLine) {
  // With both flags set, an empty line gives zero fields and no exception.
  ParseLine p("", ",", 0, true, true, false);
  EXPECT_EQ(p.size(), 0u);

  p.parse("a,b", ",", 0, false, false, false);
  ASSERT_EQ(p.size(), 2u);
  try {
    p.parse("a,b", ",", 0, true, true, false);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "ParseLine::parse(): Cannot set both join and sepString parameters");
  }
  // The fields of the earlier parse are gone.
  EXPECT_EQ(p.size(), 0u);

  // The constructor throws the same error for a line that is not empty.
  EXPECT_THROW(ParseLine("a", ",", 0, true, true, false), std::runtime_error);
}

TEST(ParseLine, SecondParseReplacesTheFields) {
  ParseLine p("a,b,c", ",", 0, false, false, false);
  p.parse("x;y", ";", 0, false, false, false);
  EXPECT_EQ(fields_of(p), (std::vector<std::string>{"x", "y"}));
  p.set_separator("y");
  // With "y" as the separator the semicolon is ordinary text, and the final y leaves an empty last
  // field because plain mode keeps trailing empties.
  p.parse("x;y", 0, false, false, false);
  EXPECT_EQ(fields_of(p), (std::vector<std::string>{"x;", ""}));
}

TEST(ParseLine, IndexOperatorWritesInPlace) {
  ParseLine p("a b");
  // operator[] returns a writable reference to the stored field.
  p[1] = "z";
  EXPECT_EQ(p[1], "z");
}

TEST(ParseLine, IndexAtTheEndRaisesOutOfRangeWithTheOperationsText) {
  ParseLine p("1 2");
  EXPECT_THROW(p[2], std::out_of_range);
  EXPECT_THROW(p.getUnsigned(2), std::out_of_range);
  EXPECT_THROW(p.getFloat(2), std::out_of_range);
  // Each accessor throws with its own signature text; the getUnsigned text ends in a blank, which
  // the comparison has to keep.
  EXPECT_EQ(error_of([&] { p[2]; }), "std::string& ParseLine::operator[](const unsigned&)");
  EXPECT_EQ(error_of([&] { p.getUnsigned(2); }),
            "unsigned ParseLine::getUnsigned(const size_t& index) const ");
  EXPECT_EQ(error_of([&] { p.getFloat(2); }),
            "float ParseLine::getFloat(const size_t& index) const");
  // A line with no fields makes even index 0 out of range.
  ParseLine empty("");
  EXPECT_THROW(empty[0], std::out_of_range);
}

TEST(ParseLine, TypedGettersConvertOrPassTheConversionErrorOn) {
  // Only commas separate here, so the third field keeps its leading blank.
  ParseLine p("7,1e3, 7,x", ",", 0, false, false, false);
  EXPECT_EQ(p.getUnsigned(0), 7u);
  EXPECT_EQ(p.getFloat(1), 1000.0f);
  // str2unsigned refuses " 7" because of that blank, and the error keeps Convert's text rather
  // than the getter's.
  EXPECT_THROW(p.getUnsigned(2), std::invalid_argument);
  EXPECT_EQ(error_of([&] { p.getUnsigned(2); }),
            "unsigned Convert::str2unsigned(const std::string&)");
  EXPECT_EQ(error_of([&] { p.getFloat(3); }), "float Convert::str2float(const std::string&)");
}

}  // namespace
