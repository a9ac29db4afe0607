/*
 * Checks the four text object types: plain_text, filter, txt and filelist. All report version 50
 * and fall back to a name made of time and tag. set_name keeps a stem, the part before the last
 * dot, and the name becomes the stem plus the tag. A txt object may instead show its own type, but
 * that type is never marshalled. Each body is a counted list of strings; plain_text, filter and
 * txt then add a name string. Clones of plain_text and txt are new objects, while clones of filter
 * and filelist copy everything. The tests also read .filter and .txt files from disk through
 * KDR_FS and refuse oversized line counts.
 */
#include "kdr/kdr_fs.h"
#include "kdr/kdr_object_vector.h"
#include "support/bytes.h"
#include "support/object_state.h"
#include "support/stored_file.h"
#include "support/temp_dir.h"

#include "support/errors.h"
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using Lines = std::vector<std::string>;

// The name an object falls back to without a stem or stored name: its timestamp formatted with
// "-", then a dot and the tag.
std::string time_name(const KDR_Object& object, const std::string& tag)
{
  return object.timestamp().str("-", true) + "." + tag;
}

TEST(KdrTextObjects, TagsVersionsAndTypes)
{
  const KDR_Plain_Text plain;
  const KDR_Filter filter;
  const KDR_TXT txt;
  const KDR_Filelist filelist;
  const struct
  {
    const KDR_Object& object;
    const char* tag;
  } rows[] = {{plain, "plain_text"}, {filter, "filter"}, {txt, "txt"}, {filelist, "filelist"}};
  for (const auto& row : rows) {
    EXPECT_EQ(row.object.type_tag(), row.tag);
    EXPECT_EQ(row.object.type(), row.tag);
    EXPECT_EQ(row.object.version(), 50u);
    EXPECT_EQ(row.object.name(), time_name(row.object, row.tag));
    // create() gives a fresh object of the same tag, which the caller owns.
    const std::unique_ptr<KDR_Object> created(row.object.create());
    EXPECT_EQ(created->type_tag(), row.tag);
  }
}

TEST(KdrTextObjects, SetNameCutsAtTheLastDot)
{
  const struct
  {
    const char* given;
    const char* plain_text;
    const char* filter;
    const char* txt;
  } rows[] = {
    {"notes", "notes.plain_text", "notes.filter", "notes.txt"},
    {"a.b.c", "a.b.plain_text", "a.b.filter", "a.b.txt"},
    {"x.filter", "x.plain_text", "x.filter", "x.txt"},
    {"dir.d/readme", "dir.plain_text", "dir.filter", "dir.txt"},
  };
  // The cut is at the last dot of the whole string, directories included: "dir.d/readme" gives
  // stem "dir", and "x.filter" loses its extension even on a filter.
  for (const auto& row : rows) {
    KDR_Plain_Text plain;
    KDR_Filter filter;
    KDR_TXT txt;
    plain.set_name(row.given);
    filter.set_name(row.given);
    txt.set_name(row.given);
    EXPECT_EQ(plain.name(), row.plain_text);
    EXPECT_EQ(filter.name(), row.filter);
    EXPECT_EQ(txt.name(), row.txt);
  }
  // The base's set_name does nothing.
  KDR_Filelist filelist;
  filelist.set_name("list.filelist");
  // So the filelist still falls back to time and tag.
  EXPECT_EQ(filelist.name(), time_name(filelist, "filelist"));
}

TEST(KdrTextObjects, TxtOwnType)
{
  // Object_State adds set_state(timestamp, stored name, stored lines), used below to give an
  // object a stored name.
  Object_State<KDR_TXT> txt;
  txt.set_name("report.csv");
  EXPECT_EQ(txt.name(), "report.txt");
  // An own type replaces the extension in both name() and type(), but type_tag() stays "txt"; an
  // empty type falls back to the tag.
  txt.set_type("csv");
  EXPECT_EQ(txt.type(), "csv");
  EXPECT_EQ(txt.name(), "report.csv");
  EXPECT_EQ(txt.type_tag(), "txt");
  txt.set_type("");
  EXPECT_EQ(txt.type(), "txt");

  // Without a stem: the stored name, or the time and the tag whatever the own type.
  Object_State<KDR_TXT> unnamed;
  unnamed.set_type("csv");
  EXPECT_EQ(unnamed.name(), time_name(unnamed, "txt"));
  // With a stored name and no stem, the name is the stored name's base name.
  unnamed.set_state(Timestamp(0, 0), "d/x.log", {});
  EXPECT_EQ(unnamed.name(), "x.log");
}

TEST(KdrTextObjects, TxtReadBackDropsOwnType)
{
  KDR_TXT txt;
  txt.object_lines({"a", "b"});
  txt.set_name("r");
  txt.set_type("csv");
  KDR_TXT read;
  // The body does not carry the writer's own type, so the reader keeps "old" and takes only the
  // stem "r".
  read.set_type("old");
  InputBytes data(body_of(txt));
  read.demarshal(data.in, 50, false);
  EXPECT_EQ(read.object_lines(), (Lines{"a", "b"}));
  EXPECT_EQ(read.name(), "r.old");
  read.set_type("");
  EXPECT_EQ(read.name(), "r.txt");
}

TEST(KdrTextObjects, ClonesOfPlainTextAndTxtAreNewObjects)
{
  Object_State<KDR_Plain_Text> plain;
  plain.object_lines({"x", ""});
  plain.set_name("file");
  plain.set_state(Timestamp(100, 0), "stored", {"line"});
  // A plain text clone keeps only its lines: it gets a new timestamp, no stored lines, and even
  // the stem "file" is lost, so the name falls back to time and tag.
  const std::unique_ptr<KDR_Object> plain_clone(plain.clone());
  EXPECT_EQ(plain_clone->object_lines(), (Lines{"x", ""}));
  EXPECT_NE(plain_clone->timestamp().seconds(), 100);
  EXPECT_EQ(plain_clone->name(), time_name(*plain_clone, "plain_text"));
  EXPECT_TRUE(lines_of(*plain_clone).empty());

  Object_State<KDR_TXT> txt;
  txt.object_lines({"y"});
  txt.set_name("r");
  txt.set_type("csv");
  txt.set_state(Timestamp(100, 0), "stored", {"line"});
  // A txt clone keeps lines, stem and own type, but not the timestamp or stored lines; clearing
  // the stem shows the fallback uses the tag, not "csv".
  const std::unique_ptr<KDR_Object> txt_clone(txt.clone());
  EXPECT_EQ(txt_clone->object_lines(), Lines{"y"});
  EXPECT_EQ(txt_clone->name(), "r.csv");
  EXPECT_NE(txt_clone->timestamp().seconds(), 100);
  EXPECT_TRUE(lines_of(*txt_clone).empty());
  dynamic_cast<KDR_TXT&>(*txt_clone).set_name("");
  EXPECT_EQ(txt_clone->name(), time_name(*txt_clone, "txt"));
}

TEST(KdrTextObjects, ClonesOfFilterAndFilelistKeepEverything)
{
  Object_State<KDR_Filter> filter;
  filter.object_lines({"f"});
  filter.set_name("keep");
  filter.set_state(Timestamp(100, 7), "stored", {"line"});
  // Filter clones copy the timestamp to the microsecond, the stem, the stored lines and the body.
  const std::unique_ptr<KDR_Object> filter_clone(filter.clone());
  EXPECT_EQ(filter_clone->object_lines(), Lines{"f"});
  EXPECT_EQ(filter_clone->name(), "keep.filter");
  EXPECT_EQ(filter_clone->timestamp().seconds(), 100);
  EXPECT_EQ(filter_clone->timestamp().microseconds(), 7);
  EXPECT_EQ(lines_of(*filter_clone), Lines{"line"});
  EXPECT_EQ(body_of(*filter_clone), body_of(filter));

  Object_State<KDR_Filelist> filelist;
  filelist.items() = {"a", "b"};
  filelist.set_state(Timestamp(100, 7), "stored", {"line"});
  // A filelist clone keeps items, timestamp and stored lines; with no stem its name is the stored
  // name.
  const std::unique_ptr<KDR_Object> filelist_clone(filelist.clone());
  EXPECT_EQ(dynamic_cast<KDR_Filelist&>(*filelist_clone).items(), (Lines{"a", "b"}));
  EXPECT_EQ(filelist_clone->name(), "stored");
  EXPECT_EQ(filelist_clone->timestamp().seconds(), 100);
  EXPECT_EQ(lines_of(*filelist_clone), Lines{"line"});
}

TEST(KdrTextObjects, TextFormIsTheItemsUnchanged)
{
  Object_State<KDR_Filter> filter;
  filter.set_name("f");
  filter.set_state(Timestamp(1, 0), "stored", {"line"});
  EXPECT_TRUE(filter.object_lines().empty());
  // Lines are kept exactly as given, spaces and empty lines included; neither the name nor the
  // stored lines change, and an empty list empties the items.
  filter.object_lines({" a ", "", "b=c"});
  EXPECT_EQ(filter.object_lines(), (Lines{" a ", "", "b=c"}));
  EXPECT_EQ(filter.items(), (Lines{" a ", "", "b=c"}));
  EXPECT_EQ(filter.name(), "f.filter");
  EXPECT_EQ(lines_of(filter), Lines{"line"});
  filter.object_lines({});
  EXPECT_TRUE(filter.items().empty());

  // Filelist has items but no text form, and txt has no averaging; both throw with their tag in
  // the message.
  EXPECT_EQ(error_of([] { KDR_Filelist().object_lines(); }), "class 'filelist' does not have object_lines()");
  EXPECT_EQ(error_of([] { KDR_Filelist().object_lines(Lines{}); }),
            "class 'filelist' does not have object_lines(const std::vector<std::string>&)");
  EXPECT_EQ(error_of([] {
              KDR_TXT txt;
              txt.add_to_average(txt, false);
            }),
            "class 'txt' does not have add_to_average()");
}

TEST(KdrTextObjects, BodyBytes)
{
  const Lines lines = {"ab", ""};
  // Count 2, then each string as a 4-byte length and its bytes padded to 4: "ab" takes 2 bytes
  // plus 2 of padding, the empty string only its length.
  const std::string items = "02000000 02000000 6162 0000 00000000";
  KDR_Plain_Text plain;
  plain.object_lines(lines);
  plain.set_name("f");
  KDR_Filter filter;
  filter.object_lines(lines);
  KDR_TXT txt;
  txt.object_lines(lines);
  txt.set_name("f.x");
  txt.set_type("ignored");
  KDR_Filelist filelist;
  filelist.items() = lines;
  const struct
  {
    KDR_Object& object;
    std::string bytes;
  } rows[] = {
    {plain, items + " 0c000000 662e706c61696e5f74657874"},  // "f.plain_text"
    {filter, items + " 00000000"},
    {txt, items + " 01000000 66"},
    {filelist, items},
  };
  // After the items, plain text writes its full name, filter an empty string because no stem was
  // set, txt only its stem "f" (neither "x" nor the own type), and filelist nothing; each body
  // must read back at version 50 with no bytes left over and marshal the same again.
  for (const auto& row : rows) {
    EXPECT_EQ(to_hex(body_of(row.object)), to_hex(hex(row.bytes))) << row.object.type_tag();
    const std::unique_ptr<KDR_Object> read(row.object.create());
    InputBytes data(hex(row.bytes));
    read->demarshal(data.in, 50, false);
    EXPECT_TRUE(data.in.good_bit());
    EXPECT_EQ(data.in.length(), 0u);
    EXPECT_EQ(body_of(*read), body_of(row.object)) << row.object.type_tag();
  }
}

TEST(KdrTextObjects, ReadingReplacesLinesAndName)
{
  KDR_Filter filter;
  filter.object_lines({"old1", "old2", "old3"});
  filter.set_name("old");
  // Count 1, the string "n" padded to 4, then a name string of 8 bytes; demarshal replaces the
  // three old lines and the old stem.
  InputBytes data(hex("01000000 01000000 6e 000000 08000000 6e2e66696c746572"));
  filter.demarshal(data.in, 50, false);
  EXPECT_EQ(filter.object_lines(), Lines{"n"});
  EXPECT_EQ(filter.name(), "n.filter");
}

// The file's lines, named after the file; the file name member stays empty.
TEST(KdrTextObjects, FilterAndTxtFilesReadThroughTheFileStore)
{
  const Temp_Dir temp;
  for (const char* extension : {".filter", ".txt"}) {
    const std::string path = temp.path(std::string("list") + extension);
    // The CR before a LF is dropped, the final newline adds no empty line, and spaces inside a
    // line stay.
    write_file(path, "a\r\n\n b \n");
    const KDR_Packed_Object packed = KDR_FS(true).read_packed_object(path);
    // The packed type is the extension without its dot, and it picks the object created below.
    EXPECT_EQ("." + packed.type(), extension);
    EXPECT_EQ(packed.file_name(), std::string("list") + extension);
    const std::unique_ptr<KDR_Object> object(packed.type() == "txt" ? static_cast<KDR_Object*>(new KDR_TXT)
                                                                     : new KDR_Filter);
    object->unpack(packed, false);
    EXPECT_EQ(object->object_lines(), (Lines{"a", "", " b "})) << extension;
    EXPECT_EQ(object->name(), std::string("list") + extension);
  }
}

TEST(KdrTextObjects, LineCountLimit)
{
  KDR_Filelist filelist;
  // A line count of 0x01000001 is refused with runtime_error; a stream too short to hold the count
  // throws std::underflow_error.
  InputBytes over_limit(hex("01000001"));
  EXPECT_EQ(error_of<std::runtime_error>([&] { filelist.demarshal(over_limit.in, 50, false); }), "Demarshalled length exceeds limit");
  InputBytes no_count(hex("0100"));
  EXPECT_THROW(filelist.demarshal(no_count.in, 50, false), std::underflow_error);
}

}  // namespace
