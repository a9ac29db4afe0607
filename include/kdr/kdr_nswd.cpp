/*
 * Converts a list of vehicle records between the packed stream and three text forms. The
 * tab-separated form is written and read back, while the shorter VEH form and the XML form are
 * only written. Each vehicle becomes one line through a helper per form. object_lines reads text
 * back, skips lines without digits, and rejects a bad line by its number. The stream carries the
 * vehicles and the file name; older streams carry the tab text, which demarshal parses after
 * clearing the list. Setting a name keeps the stem and adds the type tag, and name falls back to
 * the base name when none is set.
 */
#include "kdr/kdr_nswd.h"

#include "kdr/kdr_fs.h"
#include "kdr/kdr_marshal_demarshal.h"
#include "utils/convert.h"
#include "utils/parseline.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace {

// Both ends of the slice that object_lines reads are found against this set; the end also accepts
// a point.
const char* const digits = "0123456789";

std::string decimal(const unsigned& value)
{
  return Convert::unsigned2str(value, 0);
}

std::string float_text(const float& value)
{
  return Convert::float2str(value, 6);
}

float sum(const std::vector<float>& values)
{
  // Starting from 0.0f keeps the sum a float, and an empty list gives 0.
  return std::accumulate(values.begin(), values.end(), 0.0f);
}

// Each number plus `add`, joined by `separator`.
std::string joined(const std::set<unsigned>& numbers, const std::string& separator, const unsigned& add)
{
  std::vector<std::string> texts;
  // The set yields its numbers in ascending order: {0, 2} with add 1 and "+" gives "1+3".
  for (const unsigned n : numbers)
    texts.push_back(decimal(n + add));
  return join_strings(texts, separator);
}

// Text from outside the system, made safe as XML character data.
std::string xml_text(const std::string& text)
{
  std::string escaped;
  for (const char c : text) {
    switch (c) {
    case '&': escaped += "&amp;"; break;
    case '<': escaped += "&lt;"; break;
    case '>': escaped += "&gt;"; break;
    // Only &, < and > are replaced; quotes pass through unchanged, which character data allows.
    default: escaped += c;
    }
  }
  return escaped;
}

// The time cut to whole milliseconds.
Timestamp whole_milliseconds(const Timestamp& t)
{
  const ACE_Time_Value tv = t.time_value();
  // Microseconds are cut, not rounded: 123456 µs becomes 123000.
  return Timestamp(static_cast<long>(tv.sec()), static_cast<long>(tv.usec() / 1000 * 1000));
}

// How far the vehicle's time lies from its event's time. A vehicle before its
// event gives the magnitude: the text forms have no sign, and a negative time
// would print as text the line parser refuses.
Timestamp event_offset(const KDR_Vehicle& v)
{
  // Both times are cut first, so the offset holds whole milliseconds and its millisecond text is
  // exact.
  Timestamp later = whole_milliseconds(v.ts);
  Timestamp earlier = whole_milliseconds(v.ets());
  if (later.time_value() < earlier.time_value())
    std::swap(later, earlier);
  later -= earlier;
  return later;
}

std::string tab_line(const KDR_Vehicle& v)
{
  const Timestamp offset = event_offset(v);
  // This order is the layout read_tab_line expects: eleven fixed fields, so the weights start at
  // index 11. Lanes are written counting from 1, and the speed is written without its sign.
  std::vector<std::string> fields = {
    v.ts.str("-", true),
    offset.second_str() + "." + offset.msec_str(),
    v.label,
    joined(v.trace, ",", 0),
    Convert::unsigned2hexstr(v.flags, 8),
    decimal(v.lane + 1u),
    float_text(std::fabs(v.v())),
    decimal(static_cast<unsigned>(v.axles.size())),
    decimal(v.cls),
    v.axgrps,
    float_text(v.gvw()),
  };
  for (const KDR_Axle& axle : v.axles)
    fields.push_back(float_text(axle.w));
  // The distance sum comes before the distances; read_tab_line counts this field in its positions
  // but never reads it.
  fields.push_back(float_text(sum(v.ads)));
  for (const float d : v.ads)
    fields.push_back(float_text(d));
  fields.push_back(float_text(v.T));
  // A fixed field that read_tab_line passes over; it lies between T and the rcs value.
  fields.push_back("1");
  fields.push_back(float_text(v.rcs()));
  fields.push_back(decimal(static_cast<unsigned>(v.sss.size())));
  for (const float s : v.sss)
    fields.push_back(float_text(s));
  return join_strings(fields, "\t");
}

std::set<unsigned> read_trace(const std::string& text)
{
  // An empty field or the word "sess" gives the trace {0}, the same as text that is not a number.
  if (text.empty() || text == "sess")
    return {0};
  ParseLine pieces(text, ",", 0, true, false, false);
  std::set<unsigned> trace;
  try {
    for (unsigned i = 0; i < pieces.size(); ++i)
      trace.insert(Convert::str2unsigned(pieces[i]));
  }
  catch (const std::invalid_argument&) {
    // One bad piece drops the whole trace, not just that piece.
    return {0};
  }
  return trace;
}

KDR_Vehicle read_tab_line(const std::string& text)
{
  ParseLine fields(text, "\t", 0, false, false, false);
  KDR_Vehicle v;
  v.ts = Timestamp(fields[0], "-");
  // The offset's second piece counts milliseconds: 5.25 is 5 s and 25 ms.
  ParseLine offset(fields[1], ".", 0, true, false, false);
  Timestamp ets = v.ts;
  // Without exactly two pieces, the event time equals the vehicle time.
  if (offset.size() == 2)
    ets -= Timestamp(static_cast<long>(offset.getUnsigned(0)), static_cast<long>(offset.getUnsigned(1) * 1000u));
  v.set_ets(ets);
  v.label = fields[2];
  v.trace = read_trace(fields[3]);
  v.flags = static_cast<unsigned>(Convert::hexstr2unsignedlong(fields[4]));
  // Text lanes count from 1 and stored lanes from 0.
  v.lane = Convert::str2unsigned(fields[5]) - 1u;
  v.set_v(Convert::str2float(fields[6]), 0);
  // Field positions follow from a count the text supplies, up to 2^32 - 1:
  // they are computed in 64 bits so that no position wraps.
  const uint64_t n = Convert::str2unsigned(fields[7]);
  v.cls = Convert::str2unsigned(fields[8]);
  v.axgrps = fields[9];
  // After the weights: the sum of the distances, n - 1 distances (none without axles), T, "1".
  const uint64_t t_field = 11 + n + 1 + (n > 0 ? n - 1 : 0);
  const float rcs_total = fields.getFloat(t_field + 2);
  // Reading the rcs sum proved every weight and distance field present.
  v.axles.reserve(n);
  for (uint64_t i = 0; i < n; ++i)
    v.axles.emplace_back(fields.getFloat(11 + i), rcs_total / static_cast<float>(n));
  for (uint64_t j = 1; j < n; ++j)
    v.ads.push_back(fields.getFloat(11 + n + j));
  v.T = fields.getFloat(t_field);
  // The sss part is optional: a line without it, or with a damaged one, keeps sss empty.
  try {
    const uint64_t count = fields.getUnsigned(t_field + 3);
    // The list is filled in a local and moved in only after every value is read, so a failure part
    // way through leaves sss untouched.
    std::vector<float> sss;
    for (uint64_t k = 0; k < count; ++k)
      sss.push_back(fields.getFloat(t_field + 4 + k));
    v.sss = std::move(sss);
  }
  catch (const std::logic_error&) {
  }
  return v;
}

std::string veh_line(const KDR_Vehicle& v)
{
  const Timestamp offset = event_offset(v);
  // In this shorter form, gvw and speed are printed to one decimal (12.34 prints as 12.3). Then
  // come the weights to one decimal and the distances to two; there is no distance sum, T or rcs.
  std::vector<std::string> fields = {
    "VEH",
    v.ts.str("", "", "", true, ""),
    decimal(static_cast<unsigned>(offset.second())) + "." + offset.msec_str(),
    decimal(v.lane + 1u),
    Convert::spf("%.1f", static_cast<double>(v.gvw())),
    decimal(v.cls),
    Convert::spf("%.1f", static_cast<double>(std::fabs(v.v()))),
    Convert::unsigned2hexstr(v.flags, 0),
    decimal(static_cast<unsigned>(v.axles.size())),
  };
  for (const KDR_Axle& axle : v.axles)
    fields.push_back(Convert::spf("%.1f", static_cast<double>(axle.w)));
  for (const float d : v.ads)
    fields.push_back(Convert::spf("%.2f", static_cast<double>(d)));
  return join_strings(fields, "\t");
}

std::string xml_group(const std::string& group, const std::string& element, const std::vector<float>& values)
{
  std::string text = "<" + group + ">";
  for (const float value : values)
    text += xml_element(element, float_text(value));
  return text + "</" + group + ">";
}

std::vector<float> axle_values(const KDR_Vehicle& v, float KDR_Axle::*member)
{
  std::vector<float> values;
  for (const KDR_Axle& axle : v.axles)
    values.push_back(axle.*member);
  return values;
}

// Bits of `flags` that add the axle-group and the vehicle limits.
constexpr unsigned axle_group_limits_flag = 1u << 22;
constexpr unsigned vehicle_limits_flag = 1u << 23;

std::string xml_line(const KDR_Vehicle& v, const std::string& application)
{
  // Free-text fields go through xml_text; numbers and fixed formats are placed as they are.
  std::string line = "      <vehicle><wim>";
  line += xml_element("ts", v.ts.str("-", true));
  line += xml_element("ets", v.ets().str("-", true));
  line += xml_element("trace", joined(v.trace, ",", 0));
  line += xml_element("flags", Convert::unsigned2HEXstr(v.flags, 8));
  line += xml_element("lane", decimal(v.lane + 1u));
  line += xml_element("v", float_text(std::fabs(v.v())));
  line += xml_element("naxles", decimal(static_cast<unsigned>(v.axles.size())));
  line += xml_element("cls", decimal(v.cls));
  line += xml_element("cat", decimal(v.cat));
  line += xml_element("axgrps", xml_text(v.axgrps));
  line += xml_element("gvw", float_text(v.gvw()));
  line += xml_group("acws", "w", axle_values(v, &KDR_Axle::w));
  line += xml_element("whlbse", float_text(sum(v.ads)));
  line += xml_group("ads", "d", v.ads);
  line += xml_element("T", float_text(v.T));
  line += xml_element("rcs", float_text(v.rcs()));
  line += xml_element("nstrps", decimal(static_cast<unsigned>(v.sss.size())));
  line += xml_group("sss", "s", v.sss);
  line += xml_element("axconfig", xml_text(v.axconfig));
  line += xml_element("prepend", float_text(v.prepend));
  line += xml_element("append", float_text(v.append));
  line += xml_group("abws", "w", axle_values(v, &KDR_Axle::abw));
  line += xml_group("temps", "T", v.temps);
  line += xml_element("Tidx", decimal(v.Tidx));
  // The axle-group limits are written only when bit 22 is set. Each group lists its axle indices
  // counting from 1, so {0, 1} becomes "1+2".
  if (v.flags & axle_group_limits_flag) {
    line += "<aol>";
    for (const KDR_Vehicle::Axle_Group_Limit& group : v.aol)
      line += "<axgrp>" + xml_element("list", joined(group.first, "+", 1)) +
              xml_element("max", float_text(group.second.first)) +
              xml_element("over", float_text(group.second.second)) + "</axgrp>";
    line += "</aol>";
  }
  // Bit 23 likewise gates the single vehicle limit.
  if (v.flags & vehicle_limits_flag)
    line += "<vol>" + xml_element("max", float_text(v.vol.first)) + xml_element("over", float_text(v.vol.second)) +
            "</vol>";
  line += xml_element("opmodule", xml_text(v.opmodule));
  line += xml_element("opapp", xml_text(application));
  // acf and daf are written only when non-zero, so a zero value writes no element.
  if (v.acf != 0)
    line += xml_element("acf", float_text(v.acf));
  if (v.tzbias() != 86400)
    line += xml_element("tzbias", Convert::int2str(v.tzbias()));
  if (v.daf != 0)
    line += xml_element("daf", float_text(v.daf));
  line += "</wim>";
  // Already XML: placed as it is.
  for (const std::string& xml : v.extra_xml)
    line += xml;
  return line + "</vehicle>";
}

} // namespace

std::string xml_element(const std::string& name, const std::string& value)
{
  // The value is placed as it is; callers escape free text first with xml_text.
  return "<" + name + ">" + value + "</" + name + ">";
}

std::string KDR_NSWD::class_type_tag()
{
  return "nswd";
}

bool KDR_NSWD::marshal(ACE_OutputCDR& out) const
{
  marshal_vector(out, vehicles);
  // Returns the string writer's result; vehicles then name is the order demarshal reads them in.
  return marshal_string(out, file_name);
}

bool KDR_NSWD::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  // The version decides the form of the list; the file name follows in both cases.
  if (version >= 22) {
    demarshal_vector(in, vehicles, version);
  }
  else {
    // Older lists were stored as their tab-separated text.
    std::vector<std::string> lines;
    demarshal_vector(in, lines, version);
    // Cleared first because object_lines appends and never clears.
    vehicles.clear();
    object_lines(lines);
  }
  demarshal_string(in, file_name);
  return in.good_bit();
}

std::string KDR_NSWD::name() const
{
  return file_name.empty() ? KDR_Object::name() : file_name;
}

void KDR_NSWD::set_name(const std::string& n)
{
  // Keeps the stem and adds the type tag as the extension, so the stored name ends in the tag
  // however the given one ended.
  file_name = Convert::strip_extension(n) + "." + type_tag();
}

std::vector<std::string> KDR_NSWD::object_lines() const
{
  std::vector<std::string> lines;
  lines.reserve(vehicles.size());
  for (const KDR_Vehicle& v : vehicles)
    lines.push_back(tab_line(v));
  return lines;
}

void KDR_NSWD::object_lines(const std::vector<std::string>& lines)
{
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // Only the part from the first digit to the last digit or point is read:
    // headers, blanks, carriage returns and trailing tabs fall away.
    const size_t first = line.find_first_of(digits);
    if (first == std::string::npos)
      continue;
    // The digit found at first guarantees that last is found and does not lie before first.
    const size_t last = line.find_last_of(std::string(digits) + ".");
    try {
      vehicles.push_back(read_tab_line(line.substr(first, last - first + 1)));
    }
    catch (...) {
      // Any failure becomes a file error naming the line counted from 1; vehicles read before it
      // stay in the list.
      throw file_error("line " + std::to_string(i + 1));
    }
  }
}

std::vector<std::string> KDR_NSWD::veh_lines() const
{
  std::vector<std::string> lines;
  lines.reserve(vehicles.size());
  for (const KDR_Vehicle& v : vehicles)
    lines.push_back(veh_line(v));
  return lines;
}

std::vector<std::string> KDR_NSWD::xml_lines(const std::string& application) const
{
  std::vector<std::string> lines;
  lines.reserve(vehicles.size());
  for (const KDR_Vehicle& v : vehicles)
    lines.push_back(xml_line(v, application));
  return lines;
}
