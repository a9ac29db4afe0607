/*
 * Exercises KDR_Conf, a sectioned key/value configuration, through several routes: its text lines,
 * its one-line entry form, its CDR body and its change callback. It then covers the module-chain
 * records KDR_Module_Info and KDR_Modules through their CDR bodies across format versions. Content
 * is built with conf_from_lines or object_lines, written with body_of or the marshal helpers, and
 * read back through InputBytes and demarshal at an explicit format version. Object_State lets a
 * test set the stored timestamp, name and lines, so copies, clones and assignments can be checked
 * for which of these they carry.
 */
#include "kdr/kdr_conf.h"
#include "kdr/kdr_fs.h"
#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"
#include "support/object_state.h"
#include "support/stored_file.h"
#include "support/temp_dir.h"
#include "support/errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using Sections = KDR_Conf::Sections;

// Counts the change callbacks of a configuration.
struct Counted_Conf
{
  // The callback is registered in the constructor with the address of calls as its data pointer,
  // so every change made after construction increments this object's own counter.
  Counted_Conf() { conf.set_change_callback(&Counted_Conf::count, &calls); }
  // Static so it fits the plain function-pointer callback; the data pointer must point to an int.
  static void count(void* data, KDR_Conf*) { ++*static_cast<int*>(data); }

  KDR_Conf conf;
  int calls = 0;
};

// Builds a configuration through the object_lines setter, the text-form reader that most tests
// below rely on.
KDR_Conf conf_from_lines(const std::vector<std::string>& lines)
{
  KDR_Conf conf;
  conf.object_lines(lines);
  return conf;
}

// A default configuration has empty sections, the flag set, and a name made from its timestamp
// plus '.conf'. Copy construction and clone both clear the flag but keep sections, timestamp, name
// and lines. create returns a fresh default with the flag set.
TEST(KdrConf, DefaultAndCopies)
{
  Object_State<KDR_Conf> source;
  EXPECT_TRUE(source.sections().empty());
  EXPECT_TRUE(source.flag());
  EXPECT_EQ(source.name(), source.timestamp().str("-", true) + ".conf");
  EXPECT_EQ(source.type_tag(), "conf");
  EXPECT_EQ(source.version(), 50u);

  // Gives the source a stored timestamp, name and lines so each can be checked on the copies.
  source.set_state(Timestamp(1000, 5000), "site.conf", {"line"});
  source.object_lines({"[s]", "k=v"});
  const KDR_Conf copy(source);
  const std::unique_ptr<KDR_Object> clone(source.clone());
  // The copy constructor and clone are held to the same expectations.
  for (const KDR_Object* object : {static_cast<const KDR_Object*>(&copy), static_cast<const KDR_Object*>(clone.get())}) {
    const auto& conf = dynamic_cast<const KDR_Conf&>(*object);
    EXPECT_FALSE(conf.flag());
    EXPECT_EQ(conf.sections(), source.sections());
    EXPECT_EQ(conf.timestamp().seconds(), 1000);
    EXPECT_EQ(conf.timestamp().microseconds(), 5000);
    EXPECT_EQ(conf.name(), "site.conf");
    EXPECT_EQ(lines_of(conf), std::vector<std::string>{"line"});
  }
  const std::unique_ptr<KDR_Object> created(source.create());
  EXPECT_TRUE(dynamic_cast<KDR_Conf&>(*created).flag());
  EXPECT_TRUE(dynamic_cast<KDR_Conf&>(*created).sections().empty());
}

// Counts change notifications per operation. clear, assignment (even self-assignment) and merging
// from_string notify once. object_lines, replacing from_string and demarshal notify twice.
// Reading, copying, clone and create notify never.
TEST(KdrConf, CallbackCountsPerOperation)
{
  // Each operation runs on a fresh Counted_Conf so counts do not add up across operations.
  const auto calls = [](void (*operation)(KDR_Conf&)) {
    Counted_Conf counted;
    operation(counted.conf);
    return counted.calls;
  };
  EXPECT_EQ(calls([](KDR_Conf& c) { c.clear(); }), 1);
  EXPECT_EQ(calls([](KDR_Conf& c) { c.object_lines({"[a]", "x=1"}); }), 2);
  EXPECT_EQ(calls([](KDR_Conf& c) { c.from_string("a=x=1", true); }), 2);
  EXPECT_EQ(calls([](KDR_Conf& c) { c.from_string("a=x=1", false); }), 1);
  EXPECT_EQ(calls([](KDR_Conf& c) { c = KDR_Conf(); }), 1);
  EXPECT_EQ(calls([](KDR_Conf& c) { c = c; }), 1);
  EXPECT_EQ(calls([](KDR_Conf& c) {
              // The same bytes that KDR_Conf() writes in FramedEmptyConfiguration: flag set, no
              // entries.
              InputBytes data(hex("01 000000 00000000"));
              c.demarshal(data.in, 50, false);
            }),
            2);
  EXPECT_EQ(calls([](KDR_Conf& c) {
              c.object_lines();
              body_of(c);
              KDR_Conf copy(c);
              // Not counted: the copy constructor does not carry the callback over to the copy.
              copy.clear();
              delete c.clone();
              delete c.create();
            }),
            0);
  // Destroying a configuration with a callback does not call it.
  int count = 0;
  {
    KDR_Conf conf;
    conf.set_change_callback(&Counted_Conf::count, &count);
  }
  EXPECT_EQ(count, 0);
}

// Assigning into a configuration keeps the target's callback, which fires once with the target's
// address. It copies sections, name, timestamp and flag, but not the stored lines.
TEST(KdrConf, AssignmentKeepsTargetCallbackAndCopiesFlag)
{
  Object_State<KDR_Conf> source;
  source.set_state(Timestamp(7, 0), "src", {"source line"});
  source.object_lines({"[s]", "k=v"});
  Counted_Conf target;
  KDR_Conf* seen = nullptr;
  // Records which object the callback was called for, showing that its second argument is the
  // object that changed.
  target.conf.set_change_callback([](void* data, KDR_Conf* conf) { *static_cast<KDR_Conf**>(data) = conf; },
                                  &seen);
  target.conf = KDR_Conf(source);  // a copy: flag false
  EXPECT_FALSE(target.conf.flag());
  EXPECT_EQ(seen, &target.conf);
  EXPECT_EQ(target.conf.sections(), source.sections());
  EXPECT_EQ(target.conf.name(), "src");
  EXPECT_EQ(target.conf.timestamp().seconds(), 7);
  // Assignment does not carry lines across: the target started with none and still has none.
  EXPECT_TRUE(lines_of(target.conf).empty());
  // Unlike copy construction, assignment takes the flag from the source.
  target.conf = source;
  EXPECT_TRUE(target.conf.flag());
}

// Rows trace the line reader. A line that is exactly '[name]' selects a section, and '[]' selects
// none. Repeated headers merge into one section, and a repeated key keeps its last value ('x=4'
// over 'x=1'). Each key line splits at its first '='.
TEST(KdrConf, TextFormReading)
{
  const struct
  {
    const char* what;
    std::vector<std::string> lines;
    Sections expected;
  } rows[] = {
    {"lines before the first header and under [] are skipped",
     {"k=1", "[a]", "x=1", "[]", "y=2", "[a]", "z=3", "x=4"},
     {{"a", {{"x", "4"}, {"z", "3"}}}}},
    {"blanks around '=' belong to key and value, later '=' to the value",
     {"[s]", "key = a=b"},
     {{"s", {{"key ", " a=b"}}}}},
    {"lines without '=' and blank lines are skipped, a leading '=' gives the empty key",
     {"[s]", "novalue", "   ", "", "\t", "=v=w", "#c=1"},
     {{"s", {{"", "v=w"}, {"#c", "1"}}}}},
    {"a header with a trailing blank is a key line", {"[s]", "[t] ", "[t]=x"}, {{"s", {{"[t]", "x"}}}}},
    {"a lone '[' is no header", {"[s]", "[", "[=1"}, {{"s", {{"[", "1"}}}}},
    {"an empty value", {"[s]", "k="}, {{"s", {{"k", ""}}}}},
  };
  // Sections compares as a map, so the expected entries are sorted regardless of input order.
  for (const auto& row : rows)
    EXPECT_EQ(conf_from_lines(row.lines).sections(), row.expected) << row.what;
}

// Setting lines drops all earlier content; an empty list leaves no sections.
TEST(KdrConf, TextFormReadReplacesContent)
{
  KDR_Conf conf = conf_from_lines({"[old]", "a=1"});
  conf.object_lines({"[new]", "b=2"});
  EXPECT_EQ(conf.sections(), (Sections{{"new", {{"b", "2"}}}}));
  conf.object_lines({});
  EXPECT_TRUE(conf.sections().empty());
}

// Writing sorts sections by name and ends each with an empty line. to_string joins section, key
// and value with the first two separators and entries with the third, with no trailing separator.
// An empty configuration writes nothing at all.
TEST(KdrConf, TextFormWritingAndRoundTrip)
{
  const KDR_Conf conf = conf_from_lines({"[b]", "y=2", "[a]", "x=1"});
  EXPECT_EQ(conf.object_lines(), (std::vector<std::string>{"[a]", "x=1", "", "[b]", "y=2", ""}));
  // Traced: section a gives 'a' '=' 'x' '=' '1', then the entry separator, then section b as
  // 'b=y=2'.
  EXPECT_EQ(conf.to_string("=", "=", "\n"), "a=x=1\nb=y=2");
  EXPECT_EQ(conf.to_string("/", ":", ";"), "a/x:1;b/y:2");
  EXPECT_TRUE(KDR_Conf().object_lines().empty());
  EXPECT_EQ(KDR_Conf().to_string("=", "=", "\n"), "");

  const std::vector<std::string> lines = {"[s]", "=empty key", "k = a=b", "v=", "", "[t]", "z=1", ""};
  // Lines already in written form, including an empty key and blanks around '=', come back
  // unchanged.
  EXPECT_EQ(conf_from_lines(lines).object_lines(), lines);
}

// Entry text is 'section=key=value'. A missing value reads as empty, and further '=' stay in the
// value. CR and LF end entries, empty lines are passed over, and a later entry for the same key
// wins. With true the content is replaced, with false the entries merge into what is there.
TEST(KdrConf, EntryTextReading)
{
  const struct
  {
    const char* text;
    Sections expected;
  } rows[] = {
    {"s=k=v", {{"s", {{"k", "v"}}}}},
    {"s=k=", {{"s", {{"k", ""}}}}},
    {"s=k", {{"s", {{"k", ""}}}}},
    {"s=k=a=b", {{"s", {{"k", "a=b"}}}}},
    {"s==v", {{"s", {{"", "v"}}}}},
    {"s==", {{"s", {{"", ""}}}}},
    {"=s=k", {{"s", {{"k", ""}}}}},
    {"nokey", {}},
    {"s=k=v\r", {{"s", {{"k", "v"}}}}},
    {"\n\ns=k=1\n\n\ns=k=2\r\r\nt=j=3\n", {{"s", {{"k", "2"}}}, {"t", {{"j", "3"}}}}},
    {"", {}},
  };
  for (const auto& row : rows) {
    // Each row starts from old content, so even the empty text and 'nokey' show the replacement
    // dropping '[old]'.
    KDR_Conf conf = conf_from_lines({"[old]", "a=1"});
    conf.from_string(row.text, true);
    EXPECT_EQ(conf.sections(), row.expected) << row.text;
  }
  KDR_Conf kept = conf_from_lines({"[old]", "a=1"});
  kept.from_string("new=b=2", false);
  EXPECT_EQ(kept.sections(), (Sections{{"new", {{"b", "2"}}}, {"old", {{"a", "1"}}}}));
}

// Values holding '=', empty keys and empty values all come back from the CDR form.
TEST(KdrConf, EveryEntryTheWriterProducesReadsBack)
{
  // Values holding '=' and empty keys or values; the line '==' splits at its first '=' into the
  // empty key with value '='.
  const KDR_Conf conf = conf_from_lines({"[s]", "k=a=b", "=v", "e=", "==", "x==y=", "[t]", "#=[]"});
  KDR_Conf read;
  InputBytes data(body_of(conf));
  // The CDR body is read back at the current version 50.
  read.demarshal(data.in, 50, false);
  EXPECT_TRUE(data.in.good_bit());
  EXPECT_EQ(read.sections(), conf.sections());
  EXPECT_EQ(read.sections().at("s").at("k"), "a=b");
  EXPECT_EQ(read.sections().at("s").at(""), "=");
}

// Entry text with a piece that yields no field throws std::out_of_range from the line parser.
// Entries before it stay, and everything after it is lost.
TEST(KdrConf, PieceWithoutAnyFieldStopsTheRead)
{
  // Also the entry "===" that a section named "=" with an empty key and value
  // writes: the reader refuses it all the same.
  for (const char* text : {"a=b=c\n==\nd=e=f", "a=b=c\n\r\r\nd=e=f", "a=b=c\n===\nd=e=f"}) {
    Counted_Conf counted;
    EXPECT_EQ(error_of<std::out_of_range>([&] { counted.conf.from_string(text, true); }), "std::string& ParseLine::operator[](const unsigned&)");
    EXPECT_EQ(counted.conf.sections(), (Sections{{"a", {{"b", "c"}}}}));
    // A single notification, not the two of a completed replacing read.
    EXPECT_EQ(counted.calls, 1);
  }
}

// The body is a flag octet, padding up to a four-byte boundary, then one counted string holding
// the entries.
TEST(KdrConf, CdrBodyBytes)
{
  KDR_Conf conf = conf_from_lines({"[s]", "b=2", "a=1"});
  const std::string one_section = "01 000000 0b000000 733d613d310a733d623d32";
  EXPECT_EQ(to_hex(body_of(conf)), to_hex(hex(one_section)));
  // The string's count is aligned from the stream start: the padding moves.
  EXPECT_EQ(to_hex(body_of(conf, 1)), to_hex(hex("01 0000 0b000000 733d613d310a733d623d32")));
  // With three octets before it the count is already aligned, so no padding is written.
  EXPECT_EQ(to_hex(body_of(conf, 3)), to_hex(hex("01 0b000000 733d613d310a733d623d32")));

  const KDR_Conf copy(conf);  // flag false
  // The first octet carries the flag; a copy writes it as zero.
  EXPECT_EQ(to_hex(body_of(copy)).substr(0, 2), "00");

  KDR_Conf read;
  InputBytes data(hex(one_section));
  read.demarshal(data.in, 50, false);
  EXPECT_EQ(read.sections(), conf.sections());
  EXPECT_TRUE(read.flag());
  // demarshal takes the flag from the first octet and replaces the content, here with nothing.
  InputBytes flag_false(hex("00 000000 00000000"));
  read.demarshal(flag_false.in, 50, false);
  EXPECT_FALSE(read.flag());
  EXPECT_TRUE(read.sections().empty());
  // Any non-zero first octet reads as true.
  InputBytes any_non_zero(hex("07 000000 00000000"));
  read.demarshal(any_non_zero.in, 50, false);
  EXPECT_TRUE(read.flag());
}

// marshal_with_length prefixes the body with its byte count.
TEST(KdrConf, FramedEmptyConfiguration)
{
  ACE_OutputCDR out = kdr_output_cdr();
  KDR_Conf().marshal_with_length(out);
  EXPECT_EQ(to_hex(cdr_bytes(out)), to_hex(hex("08000000 01 000000 00000000")));
}

// Before version 23 an extra leading string comes before the flag and is read and discarded; from
// 23 on the body starts at the flag.
TEST(KdrConf, StreamsBeforeVersion23CarryADroppedString)
{
  const std::string old_form = hex("02000000 7878 00 00 05000000 733d613d31");
  KDR_Conf conf;
  InputBytes data(old_form);
  conf.demarshal(data.in, 22, false);
  EXPECT_TRUE(data.in.good_bit());
  EXPECT_FALSE(conf.flag());
  EXPECT_EQ(conf.sections(), (Sections{{"s", {{"a", "1"}}}}));

  InputBytes current(hex("00 000000 05000000 733d613d31"));
  conf.demarshal(current.in, 23, false);
  EXPECT_TRUE(current.in.good_bit());
  EXPECT_EQ(conf.sections(), (Sections{{"s", {{"a", "1"}}}}));
}

// A string count over the demarshalling limit throws, and the old sections survive.
TEST(KdrConf, OverlongStringLeavesContent)
{
  KDR_Conf conf = conf_from_lines({"[s]", "a=1"});
  InputBytes data(hex("01 000000 01000001"));
  EXPECT_EQ(error_of<std::runtime_error>([&] { conf.demarshal(data.in, 50, false); }), "Demarshalled length exceeds limit");
  EXPECT_EQ(conf.sections(), (Sections{{"s", {{"a", "1"}}}}));
}

// Configurations are not averaged; add_to_average throws with the class tag in its message.
TEST(KdrConf, NoAverage)
{
  KDR_Conf conf;
  EXPECT_EQ(error_of<std::runtime_error>([&] { conf.add_to_average(conf, false); }), "class 'conf' does not have add_to_average()");
}

// A plain .conf file read through the file store comes back as a packed 'conf' object with zero
// zbuflen. Unpacking applies the line reader: the line before the first header is dropped, CRLF
// and LF both end lines, and the empty line is skipped. The result has the flag set.
TEST(KdrConf, ConfFileReadThroughTheFileStore)
{
  const Temp_Dir temp;
  const std::string path = temp.path("site.conf");
  write_file(path, "ignored=1\r\n[s]\r\nk=a=b\r\n\r\n[t]\nx=\n");
  const KDR_Packed_Object packed = KDR_FS(true).read_packed_object(path);
  EXPECT_EQ(packed.type(), "conf");
  EXPECT_EQ(packed.zbuflen(), 0u);
  EXPECT_EQ(packed.file_name(), "site.conf");
  KDR_Conf conf;
  conf.unpack(packed, false);
  EXPECT_EQ(conf.sections(), (Sections{{"s", {{"k", "a=b"}}}, {"t", {{"x", ""}}}}));
  EXPECT_TRUE(conf.flag());
}

// Module-chain records.

KDR_Module_Info sample_module()
{
  // Sets number_a and both switches away from the defaults checked in DefaultsAndBody, plus texts,
  // two downstream names and the numbers only later versions read.
  KDR_Module_Info m;
  m.number_a = 2;
  m.text_a = "a";
  m.downstream_modules = {"y", "x"};
  m.switch_a = false;
  m.switch_b = true;
  m.text_g = "g";
  m.number_b = 3;
  m.number_c = -1;
  return m;
}

// Offsets 0, 4, 12, 16 (set), 36, 40, 44 (switch_a), 48, 52, 56 (switch_b), 60, 68, 72.
const char* const sample_module_bytes =
  "02000000 01000000 61 000000 00000000 02000000 01000000 78 000000 01000000 79 000000 "
  "00000000 00000000 00 000000 00000000 00000000 01 000000 01000000 67 000000 03000000 ffffffff";

// Compares every data field separately so a failure names the field; stored state such as name and
// lines is not compared.
void expect_module(const KDR_Module_Info& m, const KDR_Module_Info& expected)
{
  EXPECT_EQ(m.number_a, expected.number_a);
  EXPECT_EQ(m.text_a, expected.text_a);
  EXPECT_EQ(m.text_b, expected.text_b);
  EXPECT_EQ(m.downstream_modules, expected.downstream_modules);
  EXPECT_EQ(m.text_c, expected.text_c);
  EXPECT_EQ(m.text_d, expected.text_d);
  EXPECT_EQ(m.switch_a, expected.switch_a);
  EXPECT_EQ(m.switch_b, expected.switch_b);
  EXPECT_EQ(m.text_e, expected.text_e);
  EXPECT_EQ(m.text_f, expected.text_f);
  EXPECT_EQ(m.text_g, expected.text_g);
  EXPECT_EQ(m.number_b, expected.number_b);
  EXPECT_EQ(m.number_c, expected.number_c);
}

// Reading a default body into the filled sample resets every field, so demarshal overwrites rather
// than merges.
TEST(KdrModuleInfo, DefaultsAndBody)
{
  const KDR_Module_Info defaults;
  EXPECT_EQ(defaults.number_a, 1u);
  EXPECT_TRUE(defaults.switch_a);
  EXPECT_FALSE(defaults.switch_b);
  EXPECT_EQ(defaults.type_tag(), "module_info");
  EXPECT_EQ(defaults.version(), 50u);
  EXPECT_EQ(to_hex(body_of(sample_module())), to_hex(hex(sample_module_bytes)));

  KDR_Module_Info read = sample_module();
  InputBytes data(body_of(defaults));
  read.demarshal(data.in, 50, false);
  expect_module(read, defaults);
}

// Each row reads the prefix of the sample bytes that its version's form holds. Versions below 11
// take 56 bytes. From 11 the switch_b octet is added, from 20 the padding, text_g and number_b,
// and from 48 number_c. Fields a version lacks come back at defaults, or keep the preset 9 for
// number_c.
TEST(KdrModuleInfo, VersionGates)
{
  const std::string bytes = hex(sample_module_bytes);
  const KDR_Module_Info sample = sample_module();
  const struct
  {
    unsigned version;
    size_t size;  // the bytes of that version's form
  } rows[] = {{10, 56}, {11, 57}, {19, 57}, {20, 72}, {47, 72}, {48, 76}, {50, 76}};
  for (const auto& row : rows) {
    KDR_Module_Info read;
    // Preset so it shows that versions below 48 leave number_c as it was.
    read.number_c = 9;
    InputBytes data(bytes.substr(0, row.size));
    read.demarshal(data.in, row.version, false);
    EXPECT_TRUE(data.in.good_bit()) << row.version;
    // The whole prefix is consumed, so each size matches its version's form exactly.
    EXPECT_EQ(data.in.length(), 0u) << row.version;
    EXPECT_EQ(read.text_f, sample.text_f) << row.version;
    EXPECT_EQ(read.downstream_modules, sample.downstream_modules) << row.version;
    EXPECT_EQ(read.switch_b, row.version >= 11) << row.version;
    EXPECT_EQ(read.text_g, row.version >= 20 ? "g" : "") << row.version;
    EXPECT_EQ(read.number_b, row.version >= 20 ? 3u : 0u) << row.version;
    EXPECT_EQ(read.number_c, row.version >= 48 ? -1 : 9) << row.version;
  }
}

// A clone carries fields, name and lines. Assigning through the KDR_Module_Info base copies fields
// and name but keeps the target's own lines.
TEST(KdrModuleInfo, CopyAndAssignment)
{
  Object_State<KDR_Module_Info> source;
  static_cast<KDR_Module_Info&>(source) = sample_module();
  source.set_state(Timestamp(5, 0), "m", {"line"});
  const std::unique_ptr<KDR_Object> clone(source.clone());
  expect_module(dynamic_cast<KDR_Module_Info&>(*clone), source);
  EXPECT_EQ(clone->name(), "m");
  EXPECT_EQ(lines_of(*clone), std::vector<std::string>{"line"});

  Object_State<KDR_Module_Info> target;
  target.set_state(Timestamp(1, 0), "t", {"own"});
  static_cast<KDR_Module_Info&>(target) = source;
  expect_module(target, source);
  EXPECT_EQ(target.name(), "m");
  EXPECT_EQ(lines_of(target), std::vector<std::string>{"own"});
}

KDR_Modules sample_modules()
{
  // One name in names_a and one default description under 'm'.
  KDR_Modules modules;
  modules.names_a = {"n"};
  modules.modules["m"] = KDR_Module_Info();
  return modules;
}

// A default description as format versions 20 to 47 hold it, and as version 48 on.
const std::string default_module_v47 =
  "01000000 00000000 00000000 00000000 00000000 00000000 01 000000 00000000 00000000 00 000000 00000000 00000000";
// From version 48 a description ends with one more word, number_c, here zero.
const std::string default_module_bytes = default_module_v47 + " 00000000";

// note_b and note_c are not written. The body is names_a, note_a, names_b and names_c, then the
// module map, where each description carries a byte count.
TEST(KdrModules, BodyBytes)
{
  KDR_Modules modules = sample_modules();
  modules.note_b = "not written";
  modules.note_c = "nor this";
  const std::string expected =
    "01000000 01000000 6e 000000 00000000 00000000 00000000 01000000 01000000 6d 000000 34000000 " + default_module_bytes;
  EXPECT_EQ(to_hex(body_of(modules)), to_hex(hex(expected)));
  // Two octets before it: only the first count moves, by two bytes of padding.
  EXPECT_EQ(to_hex(body_of(modules, 2)), to_hex(hex("0000" + expected)));
}

// A round trip restores the written members but leaves note_b as the reader had it. A copy or
// clone starts note_b and note_c empty instead of copying them.
TEST(KdrModules, RoundTripAndCopy)
{
  KDR_Modules modules = sample_modules();
  modules.note_a = "note";
  modules.names_b = {"b1", "b2"};
  modules.names_c = {"c"};
  modules.modules["z"] = sample_module();
  modules.note_b = "working";
  modules.note_c = "state";

  KDR_Modules read;
  read.note_b = "kept";
  InputBytes data(body_of(modules));
  read.demarshal(data.in, 50, false);
  EXPECT_TRUE(data.in.good_bit());
  EXPECT_EQ(data.in.length(), 0u);
  EXPECT_EQ(read.names_a, modules.names_a);
  EXPECT_EQ(read.note_a, "note");
  EXPECT_EQ(read.names_b, modules.names_b);
  EXPECT_EQ(read.names_c, modules.names_c);
  ASSERT_EQ(read.modules.size(), 2u);
  expect_module(read.modules.at("m"), KDR_Module_Info());
  expect_module(read.modules.at("z"), sample_module());
  EXPECT_EQ(read.note_b, "kept");

  const KDR_Modules copy(modules);
  EXPECT_EQ(copy.note_a, "note");
  EXPECT_EQ(copy.modules.size(), 2u);
  EXPECT_EQ(copy.note_b, "");
  EXPECT_EQ(copy.note_c, "");
  const std::unique_ptr<KDR_Object> clone(modules.clone());
  EXPECT_EQ(dynamic_cast<KDR_Modules&>(*clone).note_b, "");
}

// A hand-built stream names 'm' twice; the map keeps the later description, the sample.
TEST(KdrModules, RepeatedNameKeepsLastDescription)
{
  ACE_OutputCDR out = kdr_output_cdr();
  for (int i = 0; i < 4; ++i)
    marshal_item(out, 0u);  // names_a, note_a, names_b, names_c: all empty
  marshal_item(out, 2u);
  marshal_string(out, "m");
  marshal_object(out, KDR_Module_Info());
  marshal_string(out, "m");
  marshal_object(out, sample_module());
  KDR_Modules read;
  InputBytes data(cdr_bytes(out));
  read.demarshal(data.in, 50, false);
  EXPECT_TRUE(data.in.good_bit());
  ASSERT_EQ(read.modules.size(), 1u);
  expect_module(read.modules.at("m"), sample_module());
}

// Before format version 42 a description has no byte count, and before 48 no number_c.
TEST(KdrModules, OldStreamsHoldUnframedDescriptions)
{
  // Four empty counts, one entry named 'm', then the version-47 form of a default description with
  // no byte count before it.
  InputBytes data(hex("00000000 00000000 00000000 00000000 01000000 01000000 6d 000000 " + default_module_v47));
  KDR_Modules read;
  read.demarshal(data.in, 41, false);
  EXPECT_TRUE(data.in.good_bit());
  EXPECT_EQ(data.in.length(), 0u);
  ASSERT_EQ(read.modules.size(), 1u);
  expect_module(read.modules.at("m"), KDR_Module_Info());
}

// A stream too short for the first count throws std::underflow_error; a map count over the limit
// throws the limit error.
TEST(KdrModules, DamagedCounts)
{
  KDR_Modules read;
  InputBytes no_count(hex("0000"));
  EXPECT_THROW(read.demarshal(no_count.in, 50, false), std::underflow_error);
  InputBytes huge_map(hex("00000000 00000000 00000000 00000000 01000001"));
  EXPECT_EQ(error_of<std::runtime_error>([&] { read.demarshal(huge_map.in, 50, false); }), "Demarshalled length exceeds limit");
}

}  // namespace
