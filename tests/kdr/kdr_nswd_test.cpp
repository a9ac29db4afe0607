/*
 * Checks KDR_NSWD, a list of vehicles with three text forms and a binary one. object_lines writes
 * and parses tab-separated lines, appending the parsed vehicles and reporting errors by line
 * number. veh_lines and xml_lines only write. The CDR body holds the vehicles, each framed by its
 * byte count, plus the file name; older versions carry tab lines instead, which are parsed on
 * reading. Names, cloning and reading through the file store are checked at the end.
 */
#include "kdr/kdr_nswd.h"

#include "kdr/kdr_fs.h"
#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"
#include "support/stored_file.h"
#include "support/temp_dir.h"

#include "support/errors.h"
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

using Lines = std::vector<std::string>;

// Parses lines into list and returns the message of the file_error thrown; vehicles parsed before
// the failing line stay in list.
std::string parse_error(KDR_NSWD& list, const Lines& lines)
{
  return error_of<file_error>([&] { list.object_lines(lines); });
}

// A time given as hyphen-separated fields ending in milliseconds; the final 789 becomes 789000
// microseconds.
const Timestamp at("2019-09-10-12-34-56-789", "-");

// The vehicle of the tab-line example: every field of the line is set.
KDR_Vehicle example_vehicle()
{
  KDR_Vehicle v;
  v.ts = at;
  // The event is 7.5 s before ts: 7 whole seconds less, plus 289000 against 789000 microseconds.
  // The line shows this as 07.500.
  v.set_ets(Timestamp(at.seconds() - 7, 289000));
  v.label = "car";
  v.trace = {3, 7};
  v.flags = 0x2a;
  // Lane 0 appears as 1 in the tab line, and the parser maps it back to 0.
  v.lane = 0;
  v.cls = 11;
  v.axgrps = "11";
  v.axles = {KDR_Axle(5, 0.25f), KDR_Axle(7.25f, 0.25f)};
  v.ads = {3.1f};
  v.T = 20;
  v.sss = {1};
  // Set negative, the speed is written and read back as 12.5.
  v.set_v(-12.5f, 0);
  return v;
}

const std::string example_line =
  "2019-09-10-12-34-56-789\t07.500\tcar\t3,7\t0000002a\t1\t12.5\t2\t11\t11\t12.25\t5\t7.25\t3.1\t3.1\t20\t1\t0.5\t1\t1";

// A vehicle whose time-zone bias is set, through its stored form (the bias is
// the second-to-last item of the body).
KDR_Vehicle with_tzbias(KDR_Vehicle v, int32_t bias)
{
  std::string bytes = body_of(v);
  // Overwrites the four bytes starting eight from the end with bias. The body is then read back
  // into v, so v takes the new bias and keeps every other field.
  std::memcpy(&bytes[bytes.size() - 8], &bias, 4);
  InputBytes data(bytes);
  v.demarshal(data.in, 50, false);
  return v;
}

TEST(KdrNswd, TabLineWithEveryField)
{
  KDR_NSWD list;
  list.vehicles = {example_vehicle()};
  EXPECT_EQ(list.object_lines(), Lines{example_line});

  KDR_NSWD back;
  // A trailing carriage return still parses, so CRLF files read the same.
  back.object_lines({example_line + "\r"});
  ASSERT_EQ(back.vehicles.size(), 1u);
  const KDR_Vehicle& v = back.vehicles[0];
  EXPECT_EQ(v.ts.seconds(), at.seconds());
  EXPECT_EQ(v.ts.microseconds(), 789000);
  EXPECT_EQ(v.ets().seconds(), at.seconds() - 7);
  EXPECT_EQ(v.ets().microseconds(), 289000);
  EXPECT_EQ(v.label, "car");
  EXPECT_EQ(v.trace, (std::set<unsigned>{3, 7}));
  EXPECT_EQ(v.flags, 0x2au);
  EXPECT_EQ(v.lane, 0u);
  EXPECT_EQ(v.v(), 12.5f);
  EXPECT_EQ(v.cls, 11u);
  EXPECT_EQ(v.axgrps, "11");
  ASSERT_EQ(v.axles.size(), 2u);
  EXPECT_EQ(v.axles[1].w, 7.25f);
  EXPECT_EQ(v.axles[0].rcs, 0.25f);
  EXPECT_EQ(v.axles[1].rcs, 0.25f);
  EXPECT_EQ(v.axles[0].v_per_sample, 0);
  EXPECT_EQ(v.ads, std::vector<float>{3.1f});
  EXPECT_EQ(v.T, 20);
  EXPECT_EQ(v.sss, std::vector<float>{1});
  // The parsed vehicle also carries category 6 and a bias of 86400, though example_vehicle set
  // neither.
  EXPECT_EQ(v.cat, 6u);
  EXPECT_EQ(v.tzbias(), 86400);
  // Writing the parsed vehicle yields the original line again.
  EXPECT_EQ(back.object_lines(), Lines{example_line});
}

TEST(KdrNswd, OffsetField)
{
  // Only the seconds within the minute are written.
  KDR_Vehicle v = example_vehicle();
  // The event is 75.25 s before ts (75 s, plus 789000 - 539000 = 250000 microseconds). The field
  // keeps only the seconds within the minute, 15.250.
  v.set_ets(Timestamp(at.seconds() - 75, 539000));
  KDR_NSWD list;
  list.vehicles = {v};
  EXPECT_EQ(list.object_lines()[0].substr(24, 7), "15.250\t");

  // Microseconds below the millisecond are cut from both times before subtracting.
  v.ts = Timestamp(100, 999);
  // Cut to milliseconds, the times are 100.000 and 99.002, giving 0.998.
  v.set_ets(Timestamp(99, 2999));
  list.vehicles = {v};
  EXPECT_EQ(list.object_lines()[0].substr(24, 7), "00.998\t");
  // The VEH line has no leading zero on the seconds.
  EXPECT_EQ(list.veh_lines()[0].substr(22, 6), "0.998\t");

  // A vehicle before its event: the magnitude, in a form the parser reads back.
  v.ts = Timestamp(100, 0);
  v.set_ets(Timestamp(100, 500000));
  list.vehicles = {v};
  const std::string line = list.object_lines()[0];
  // The event is 0.5 s after ts, yet the line holds the plain 00.500.
  EXPECT_EQ(line.substr(24, 7), "00.500\t");
  EXPECT_EQ(list.veh_lines()[0].substr(22, 6), "0.500\t");
  KDR_NSWD back;
  back.object_lines({line});
  // The parser subtracts the offset, so the event returns 0.5 s before ts, at 99.5 s.
  EXPECT_EQ(back.vehicles.at(0).ets().seconds(), 99);
  EXPECT_EQ(back.vehicles.at(0).ets().microseconds(), 500000);

  // The second piece counts milliseconds; without a point there is no offset.
  const std::string head = "2019-09-10-12-34-56-789\t";
  const std::string tail = "\tx\t\t0\t1\t0\t0\t1\t\t0\t0\t0\t1\t0";
  back.vehicles.clear();
  // The digits after the point count milliseconds: 07.5 is 7 s and 5 ms, so 789000 - 5000 gives
  // 784000 microseconds. 07 and 1.2.3 both give no offset.
  back.object_lines({head + "07.5" + tail, head + "07" + tail, head + "1.2.3" + tail});
  ASSERT_EQ(back.vehicles.size(), 3u);
  EXPECT_EQ(back.vehicles[0].ets().seconds(), at.seconds() - 7);
  EXPECT_EQ(back.vehicles[0].ets().microseconds(), 784000);
  for (size_t i : {1, 2}) {
    EXPECT_EQ(back.vehicles[i].ets().seconds(), at.seconds());
    EXPECT_EQ(back.vehicles[i].ets().microseconds(), 789000);
  }
}

TEST(KdrNswd, ParserSkipsLinesWithoutDigitsAndNumbersEveryLine)
{
  KDR_NSWD list;
  const Lines lines = {"NSWD file", example_line, "", "  VEH: " + example_line + "\t\t  ", "broken 5 line"};
  EXPECT_EQ(parse_error(list, lines), "line 5");
  ASSERT_EQ(list.vehicles.size(), 2u);
  EXPECT_EQ(list.vehicles[1].label, "car");

  list.vehicles.clear();
  list.object_lines({example_line});
  // Each call appends to vehicles, and an empty call adds nothing.
  list.object_lines({example_line});
  EXPECT_EQ(list.vehicles.size(), 2u);
  list.object_lines({});
  EXPECT_EQ(list.vehicles.size(), 2u);

  // A header with a digit is read as a vehicle and fails.
  KDR_NSWD versioned;
  EXPECT_EQ(parse_error(versioned, {"NSWD version 2", example_line}), "line 1");
  // Parsing stops at the first failure, so the valid second line is never read.
  EXPECT_TRUE(versioned.vehicles.empty());
}

TEST(KdrNswd, ParserFieldErrors)
{
  // The base line that each bad row below departs from; its lane field 1 reads as lane 0.
  const std::string ok = "2019-09-10-12-34-56-789\t07.500\tx\t\t0\t1\t0\t0\t1\t\t0\t0\t0\t1\t0";
  KDR_NSWD list;
  list.object_lines({ok});
  ASSERT_EQ(list.vehicles.size(), 1u);
  EXPECT_EQ(list.vehicles[0].lane, 0u);

  const char* const bad[] = {
    "2019-09-10\t07.500",                                                       // too few fields
    "2019-09-10-12-34\t07.500\tx\t\t0\t1\t0\t0\t1\t\t0\t0\t0\t1\t0",             // time of five numbers
    "2019-09-10-12-34-56-789\t07.500\tx\t\tzz\t1\t0\t0\t1\t\t0\t0\t0\t1\t0",     // flags
    "2019-09-10-12-34-56-789\t07.500\tx\t\t0\t-1\t0\t0\t1\t\t0\t0\t0\t1\t0",     // lane
    "2019-09-10-12-34-56-789\t07.500\tx\t\t0\t1\tfast\t0\t1\t\t0\t0\t0\t1\t0",   // speed
    "2019-09-10-12-34-56-789\t07.5x0\tx\t\t0\t1\t0\t0\t1\t\t0\t0\t0\t1\t0",      // offset
    "2019-09-10-12-34-56-789\t07.500\tx\t\t0\t1\t0\t1\t1\t\t5\t5\t0\t20\t1",     // ends before the rcs sum
  };
  for (const char* line : bad) {
    KDR_NSWD one;
    EXPECT_EQ(parse_error(one, {"", line}), "line 2") << line;
    EXPECT_TRUE(one.vehicles.empty()) << line;
  }
}

TEST(KdrNswd, TraceField)
{
  const struct
  {
    const char* field;
    std::set<unsigned> trace;
  } rows[] = {{"sess", {0}}, {"", {0}}, {"4,x", {0}}, {"4,,5", {4, 5}}, {"9", {9}}};
  for (const auto& row : rows) {
    KDR_NSWD list;
    list.object_lines({std::string("2019-09-10-12-34-56-789\t07.500\tx\t") + row.field +
                       "\t0\t1\t0\t0\t1\t\t0\t0\t0\t1\t0"});
    EXPECT_EQ(list.vehicles.at(0).trace, row.trace) << row.field;
  }
}

TEST(KdrNswd, VehicleWithoutAxlesSurvivesItsOwnLine)
{
  KDR_Vehicle v;
  v.ts = at;
  v.set_ets(at);
  v.T = 20;
  v.trace = {4};
  v.sss = {2, 3};
  KDR_NSWD list;
  list.vehicles = {v};
  const Lines lines = list.object_lines();
  // Without axles the line still carries T and the two sss values after their count, and parsing
  // it gives them back.
  EXPECT_EQ(lines, Lines{"2019-09-10-12-34-56-789\t00.000\tNONE\t4\t00000000\t140\t0\t0\t140\t\t0\t0\t20\t1\t0\t2\t2\t3"});
  KDR_NSWD back;
  back.object_lines(lines);
  const KDR_Vehicle& read = back.vehicles.at(0);
  EXPECT_EQ(read.T, 20);
  EXPECT_EQ(read.sss, (std::vector<float>{2, 3}));
  EXPECT_TRUE(read.axles.empty());
  EXPECT_TRUE(read.ads.empty());
  EXPECT_EQ(back.object_lines(), lines);
}

TEST(KdrNswd, OptionalSssPart)
{
  const std::string head = "2019-09-10-12-34-56-789\t07.500\tx\t\t0\t1\t0\t1\t1\t\t5\t5\t0\t20\t1\t0.5";
  // Each tail leaves sss empty without failing the line: no tail, an empty field, a non-number, a
  // count of 3 with two values, and a count far beyond the values present.
  const Lines tails = {"", "\t", "\tx", "\t3\t1\t2", "\t4294967295\t1"};
  for (const std::string& tail : tails) {
    KDR_NSWD list;
    list.object_lines({head + tail});
    const KDR_Vehicle& v = list.vehicles.at(0);
    EXPECT_TRUE(v.sss.empty()) << tail;
    EXPECT_EQ(v.T, 20) << tail;
    EXPECT_EQ(v.axles.at(0).rcs, 0.5f) << tail;
  }
}

TEST(KdrNswd, HugeAxleCountsFailWithoutWrappedPositions)
{
  // With 2^31 - 2 axles the rcs sum would sit at field 2^32 + 9: in 32 bits that
  // position wraps to field 9, which this line has and which holds a number.
  // Nothing may be reserved for the axles before their fields are known to exist.
  std::string line = "2019-09-10-12-34-56-789\t07.500\tx\t\t0\t1\t0\t2147483646\t1\t5\t5";
  for (int i = 0; i < 20; ++i)
    line += "\t1";
  for (const std::string count : {"2147483646", "4294967295"}) {
    std::string text = line;
    // The largest 32-bit count must fail the same way.
    text.replace(text.find("2147483646"), 10, count);
    KDR_NSWD list;
    EXPECT_EQ(parse_error(list, {text}), "line 1") << count;
  }
}

TEST(KdrNswd, VehLine)
{
  KDR_Vehicle v = example_vehicle();
  v.axles[1].w = 7.5f;
  KDR_NSWD list;
  list.vehicles = {v, KDR_Vehicle()};
  const Lines lines = list.veh_lines();
  ASSERT_EQ(lines.size(), 2u);
  // The VEH form writes the time as one digit run and the offset without padding. It writes lane 0
  // as 1, the flags in unpadded lowercase hex and the axle weights with one decimal.
  EXPECT_EQ(lines[0], "VEH\t20190910123456789\t7.500\t1\t12.5\t11\t12.5\t2a\t2\t5.0\t7.5\t3.10");
  // A default vehicle gives the epoch time and a shorter line without axle values.
  EXPECT_EQ(lines[1], "VEH\t19700101000000000\t0.000\t140\t0.0\t140\t0.0\t0\t0");
  // Empty lists produce no lines in any of the three forms.
  EXPECT_TRUE(KDR_NSWD().veh_lines().empty());
  EXPECT_TRUE(KDR_NSWD().xml_lines("app").empty());
  EXPECT_TRUE(KDR_NSWD().object_lines().empty());
}

// The line of a default vehicle under application name app: six spaces of indent, zero counts and
// empty lists.
const std::string default_xml =
  "      <vehicle><wim><ts>1970-01-01-00-00-00-000</ts><ets>1970-01-01-00-00-00-000</ets><trace></trace>"
  "<flags>00000000</flags><lane>140</lane><v>0</v><naxles>0</naxles><cls>140</cls><cat>6</cat><axgrps></axgrps>"
  "<gvw>0</gvw><acws></acws><whlbse>0</whlbse><ads></ads><T>-273</T><rcs>0</rcs><nstrps>0</nstrps><sss></sss>"
  "<axconfig></axconfig><prepend>0</prepend><append>0</append><abws></abws>"
  "<temps><T>-273</T><T>-273</T><T>-273</T><T>-273</T><T>-273</T><T>-273</T></temps><Tidx>0</Tidx>"
  "<opmodule></opmodule><opapp>app</opapp></wim></vehicle>";

TEST(KdrNswd, XmlLineOfDefaultVehicle)
{
  KDR_NSWD list;
  list.vehicles = {KDR_Vehicle()};
  EXPECT_EQ(list.xml_lines("app"), Lines{default_xml});
}

TEST(KdrNswd, XmlLineOptionalParts)
{
  KDR_Vehicle v = example_vehicle();
  v.axles[0].abw = 4.5f;
  // Axle groups hold zero-based indices that appear one-based and joined by +: {0, 1} is written
  // 1+2 and {2} is written 3.
  v.aol = {{{0, 1}, {12.5f, 3}}, {{2}, {1, 0}}};
  v.vol = {30, 2};
  // Bits 22 and 23 show as 00C00000 and bring in both the aol and vol parts.
  v.flags = (1u << 22) | (1u << 23);
  v.acf = 0.9f;
  v.daf = 1.1f;
  v.cat = 2;
  v.axconfig = "2S";
  v.opmodule = "wim";
  v.prepend = 0.5f;
  v.temps = {19};
  v.extra_xml = {"<x a=\"1\"/>", "<y>&amp;</y>"};
  // Sets the bias that appears as <tzbias>-3600</tzbias>.
  v = with_tzbias(v, -3600);
  KDR_NSWD list;
  list.vehicles = {v};
  EXPECT_EQ(list.xml_lines("app")[0],
            "      <vehicle><wim><ts>2019-09-10-12-34-56-789</ts><ets>2019-09-10-12-34-49-289</ets><trace>3,7</trace>"
            "<flags>00C00000</flags><lane>1</lane><v>12.5</v><naxles>2</naxles><cls>11</cls><cat>2</cat>"
            "<axgrps>11</axgrps><gvw>12.25</gvw><acws><w>5</w><w>7.25</w></acws><whlbse>3.1</whlbse>"
            "<ads><d>3.1</d></ads><T>20</T><rcs>0.5</rcs><nstrps>1</nstrps><sss><s>1</s></sss>"
            "<axconfig>2S</axconfig><prepend>0.5</prepend><append>0</append><abws><w>4.5</w><w>0</w></abws>"
            "<temps><T>19</T></temps><Tidx>0</Tidx>"
            "<aol><axgrp><list>1+2</list><max>12.5</max><over>3</over></axgrp>"
            "<axgrp><list>3</list><max>1</max><over>0</over></axgrp></aol>"
            "<vol><max>30</max><over>2</over></vol>"
            "<opmodule>wim</opmodule><opapp>app</opapp><acf>0.9</acf><tzbias>-3600</tzbias><daf>1.1</daf>"
            "</wim><x a=\"1\"/><y>&amp;</y></vehicle>");

  // Bit 23 alone: the vehicle limits without the axle-group limits.
  v.flags = 1u << 23;
  list.vehicles = {v};
  const std::string line = list.xml_lines("app")[0];
  EXPECT_EQ(line.find("<aol>"), std::string::npos);
  EXPECT_NE(line.find("<Tidx>0</Tidx><vol>"), std::string::npos);
}

TEST(KdrNswd, XmlLineEscapesOutsideText)
{
  KDR_Vehicle v;
  v.axgrps = "1<2";
  v.axconfig = "a&b";
  v.opmodule = "<m>";
  v.extra_xml = {"<e/>"};
  KDR_NSWD list;
  list.vehicles = {v};
  // The app name is escaped like the other text, while extra_xml entries pass through as given
  // after </wim>.
  const std::string line = list.xml_lines("x & y")[0];
  EXPECT_NE(line.find("<axgrps>1&lt;2</axgrps>"), std::string::npos);
  EXPECT_NE(line.find("<axconfig>a&amp;b</axconfig>"), std::string::npos);
  EXPECT_NE(line.find("<opmodule>&lt;m&gt;</opmodule><opapp>x &amp; y</opapp>"), std::string::npos);
  EXPECT_NE(line.find("</wim><e/></vehicle>"), std::string::npos);
  // xml_element itself does not escape its content.
  EXPECT_EQ(xml_element("a", "<b>"), "<a><b></a>");
}

TEST(KdrNswd, FlagsInTheThreeForms)
{
  KDR_Vehicle v;
  v.flags = 42;
  KDR_NSWD list;
  list.vehicles = {v};
  // The same flags in three notations: unpadded lowercase in VEH lines, eight uppercase digits in
  // XML and eight lowercase digits in tab lines.
  EXPECT_NE(list.veh_lines()[0].find("\t2a\t"), std::string::npos);
  EXPECT_NE(list.xml_lines("")[0].find("<flags>0000002A</flags>"), std::string::npos);
  EXPECT_NE(list.object_lines()[0].find("\t0000002a\t"), std::string::npos);
}

TEST(KdrNswd, CdrForm)
{
  KDR_NSWD list;
  EXPECT_EQ(to_hex(body_of(list)), "00 00 00 00 00 00 00 00");

  // set_name turns the stored name into x.nswd, the name read back below.
  list.set_name("x.txt");
  list.vehicles = {example_vehicle(), KDR_Vehicle()};
  const std::string bytes = body_of(list);
  const std::string first = body_of(list.vehicles[0]);
  // The count, then each vehicle framed by its byte count.
  ACE_OutputCDR head = kdr_output_cdr();
  marshal_item(head, 2u);
  marshal_item(head, static_cast<unsigned>(first.size()));
  EXPECT_EQ(to_hex(bytes.substr(0, 8)), to_hex(cdr_bytes(head)));
  EXPECT_EQ(bytes.substr(8, first.size()), first);
  EXPECT_EQ(to_hex(bytes.substr(bytes.size() - 10)), to_hex(hex("06000000 782e6e737764")));

  KDR_NSWD back;
  back.vehicles = {KDR_Vehicle()};
  InputBytes data(bytes);
  // Reading into a list that holds a vehicle replaces it; the stream stays good and writing again
  // gives the same bytes.
  back.demarshal(data.in, 50, false);
  EXPECT_TRUE(data.in.good_bit());
  EXPECT_EQ(back.file_name, "x.nswd");
  EXPECT_EQ(body_of(back), bytes);
  EXPECT_EQ(back.object_lines(), list.object_lines());
}

// Builds the older body: the lines as a vector of strings, then the file name.
std::string text_form(const Lines& lines, const std::string& file_name)
{
  ACE_OutputCDR out = kdr_output_cdr();
  marshal_vector(out, lines);
  marshal_string(out, file_name);
  return cdr_bytes(out);
}

TEST(KdrNswd, OldFormCarriesTabLines)
{
  KDR_NSWD list;
  list.vehicles = {KDR_Vehicle(), KDR_Vehicle()};
  InputBytes data(text_form({"header", example_line}, "old.nswd"));
  // Version 21 reads this older form. The header has no digit and is skipped, and the two vehicles
  // held before are replaced by the one parsed.
  list.demarshal(data.in, 21, false);
  ASSERT_EQ(list.vehicles.size(), 1u);
  EXPECT_EQ(list.vehicles[0].label, "car");
  EXPECT_EQ(list.name(), "old.nswd");

  InputBytes bad(text_form({example_line, "", "bad 1"}, "old.nswd"));
  try {
    list.demarshal(bad.in, 21, false);
    FAIL();
  }
  catch (const file_error& e) {
    EXPECT_STREQ(e.what(), "line 3");
  }
}

TEST(KdrNswd, NamesAndCopies)
{
  KDR_NSWD list;
  // assign_name drops the directory part.
  list.assign_name("/data/site/2019-09-10.nswd");
  EXPECT_EQ(list.name(), "2019-09-10.nswd");
  list.set_name("data/2019-09-10.txt");
  EXPECT_EQ(list.name(), "data/2019-09-10.nswd");
  // set_name keeps the directory but replaces everything from the first dot with .nswd, even a dot
  // in a directory name: a.b/c becomes a.nswd.
  list.set_name("a.b/c");
  EXPECT_EQ(list.name(), "a.nswd");
  EXPECT_EQ(list.type_tag(), "nswd");
  EXPECT_EQ(list.version(), 50u);

  list.vehicles = {example_vehicle()};
  list.vehicles[0].axgrp_values = {{{0}, 1.0f}};
  const std::unique_ptr<KDR_Object> clone(list.clone());
  const auto& copy = dynamic_cast<const KDR_NSWD&>(*clone);
  EXPECT_EQ(copy.name(), "a.nswd");
  EXPECT_EQ(body_of(copy), body_of(list));
  // The clone matches the body but not axgrp_values, which the body does not hold.
  EXPECT_TRUE(copy.vehicles[0].axgrp_values.empty());
  // Adding a list to an average is refused with a runtime_error.
  EXPECT_THROW(list.add_to_average(list, false), std::runtime_error);
}

// An NSWD file on the file store's road: read as lines, built by the factory, packed.
TEST(KdrNswd, FileStoreReadsNswdFiles)
{
  const Temp_Dir temp;
  const std::string good = temp.path("2019-09-10.nswd");
  const std::string bad = temp.path("bad.nswd");
  // A header line without digits and CRLF endings.
  write_file(good, "NSWD\r\n" + example_line + "\r\n" + example_line + "\r\n");
  write_file(bad, example_line + "\nbroken 1\n");

  const KDR_FS store(true);
  const KDR_Packed_Object packed = store.read_packed_object(good);
  EXPECT_EQ(packed.type(), "nswd");
  KDR_NSWD list;
  list.unpack(packed, false);
  EXPECT_EQ(list.vehicles.size(), 2u);
  EXPECT_EQ(list.name(), "2019-09-10.nswd");
  EXPECT_EQ(list.object_lines(), (Lines{example_line, example_line}));

  // The parse failure reaches the caller as the factory's error, which carries no line number.
  EXPECT_EQ(error_of<std::runtime_error>([&] { store.read_packed_object(bad); }), "kdr_object::factory(nswd, _lines)");
}

} // namespace
