/*
 * Stores a time series with the file name it came from, and turns it to and from text lines of
 * time and value.
 */
#include "kdr/kdr_ts2float.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "utils/convert.h"
#include "utils/parseline.h"

KDR_TS2Float::KDR_TS2Float(const KDR_TS2Float& other) : values(other.values)
{
}

std::string KDR_TS2Float::class_type_tag()
{
  return "ts2float";
}

bool KDR_TS2Float::marshal(ACE_OutputCDR& out) const
{
  // The file name precedes the series; demarshal reads the two in that order with no version gate.
  marshal_string(out, file_name);
  return marshal_map(out, values);
}

bool KDR_TS2Float::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_string(in, file_name);
  demarshal_map(in, values, version);
  return in.good_bit();
}

std::string KDR_TS2Float::name() const
{
  // An unset file name falls back to the base name.
  return file_name.empty() ? KDR_Object::name() : file_name;
}

void KDR_TS2Float::set_name(const std::string& n)
{
  file_name = Convert::strip_extension(n) + "." + type_tag();
}

std::vector<std::string> KDR_TS2Float::object_lines() const
{
  std::vector<std::string> lines;
  lines.reserve(values.size());
  for (const auto& entry : values)
    lines.push_back(entry.first.str("-", "T", ":", true, ".") + "Z\t" + Convert::float2str(entry.second, 6));
  return lines;
}

void KDR_TS2Float::object_lines(const std::vector<std::string>& lines)
{
  // Replaces rather than merges: the series then holds only what the lines give.
  values.clear();
  for (const std::string& line : lines) {
    ParseLine fields(line);
    // The first field is the time, parsed with the separators of the object_lines format.
    const Timestamp time(fields[0], "-T:.Z");
    // A time already present keeps its key and takes the later value.
    values[time] = fields.getFloat(1);
  }
}
