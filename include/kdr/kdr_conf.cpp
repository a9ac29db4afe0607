/*
 * Gives the configuration its CDR and text forms and its change notification, and writes and reads
 * module descriptions and the module chain. A KDR_Conf travels as its flag followed by one string
 * of "section=key=value" lines, which to_string builds and from_string parses back; object_lines
 * gives and takes a form with bracketed section headers instead. Assignment, clear and both
 * parsers call the installed change callback, so a parse that clears first notifies twice. Module
 * descriptions and the chain are written field by field in a fixed order, and their readers stop
 * early for older format versions.
 */
#include "kdr/kdr_conf.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "utils/convert.h"
#include "utils/parseline.h"

KDR_Conf::KDR_Conf(const KDR_Conf& other) : KDR_Object_Impl(other), sections_(other.sections_), flag_(false)
{
}

KDR_Conf& KDR_Conf::operator=(const KDR_Conf& other)
{
  KDR_Object::operator=(other);
  sections_ = other.sections_;
  // Unlike the copy constructor, assignment takes the source's flag.
  flag_ = other.flag_;
  changed();
  return *this;
}

bool KDR_Conf::marshal(ACE_OutputCDR& out) const
{
  marshal_bool(out, flag_);
  // For section net with keys host=a and port=80, this gives "net=host=a" and "net=port=80" joined
  // by a newline, in sorted order.
  marshal_string(out, to_string("=", "=", "\n"));
  return out.good_bit();
}

bool KDR_Conf::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  // Streams written before format version 23 carry a string ahead of the flag that nothing uses.
  if (version < 23) {
    std::string dropped;
    demarshal_string(in, dropped);
  }
  demarshal_bool(in, flag_);
  std::string text;
  demarshal_string(in, text);
  // Replaces the whole content, so any section the stream lacks is dropped.
  from_string(text, true);
  return in.good_bit();
}

std::vector<std::string> KDR_Conf::object_lines() const
{
  std::vector<std::string> lines;
  // Each section becomes a header, then its keys in sorted order, then an empty line that the
  // reader below skips.
  for (const auto& [section, keys] : sections_) {
    lines.push_back("[" + section + "]");
    for (const auto& [key, value] : keys)
      lines.push_back(key + "=" + value);
    lines.emplace_back();
  }
  return lines;
}

void KDR_Conf::object_lines(const std::vector<std::string>& lines)
{
  clear();
  std::string section;
  for (const std::string& line : lines) {
    // A header of "[]" gives an empty section name, so the entries after it are skipped up to the
    // next header.
    if (!line.empty() && line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      continue;
    }
    if (section.empty() || Convert::match(line, "^\\s*$"))
      continue;
    // The entry is cut at its first '=' only and nothing is trimmed: "a = b=c" gives key "a " and
    // value " b=c". A repeated key keeps its last value.
    const size_t eq = line.find('=');
    if (eq == std::string::npos)
      continue;
    sections_[section][line.substr(0, eq)] = line.substr(eq + 1);
  }
  changed();
}

std::string KDR_Conf::to_string(const std::string& section_sep, const std::string& key_sep,
                                const std::string& entry_sep) const
{
  std::vector<std::string> entries;
  for (const auto& [section, keys] : sections_)
    for (const auto& [key, value] : keys)
      entries.push_back(section + section_sep + key + key_sep + value);
  return join_strings(entries, entry_sep);
}

void KDR_Conf::from_string(const std::string& text, const bool& clear_first)
{
  if (clear_first)
    clear();
  ParseLine pieces(text, "\n", 0, true, false, false);
  for (unsigned i = 0; i < pieces.size(); ++i) {
    std::string piece = pieces[i];
    // Strips line ends so that text written with CRLF reads the same.
    while (!piece.empty() && (piece.back() == '\r' || piece.back() == '\n'))
      piece.pop_back();
    // The writer puts exactly one '=' after the section and one after the key;
    // the value may hold '=' and the key may be empty, so the entry is cut at its
    // first two '=' only. Leading '=' carry no section: an entry of nothing but
    // '=' has no field at all.
    const size_t start = piece.find_first_not_of('=');
    ParseLine fields(start == std::string::npos ? std::string() : piece.substr(start), "=", 3, false, false,
                     false);
    const std::string& section = fields[0];
    // For example, "s=k=a=b" gives section s, key k and value "a=b". A line with no '=' after its
    // leading ones has one field and is skipped.
    if (fields.size() == 1)
      continue;
    sections_[section][fields[1]] = fields.size() == 3 ? fields[2] : std::string();
  }
  changed();
}

void KDR_Conf::clear()
{
  // Notifies even when there was nothing to clear.
  sections_.clear();
  changed();
}

void KDR_Conf::set_change_callback(KDR_Conf_Change_Callback callback, void* data)
{
  change_callback_ = callback;
  callback_data_ = data;
}

void KDR_Conf::changed()
{
  if (change_callback_ != nullptr)
    change_callback_(callback_data_, this);
}

// The flag switch_b travels after text_f although it is declared before text_e:
// it came with format version 11, after the fields around it.
bool KDR_Module_Info::marshal(ACE_OutputCDR& out) const
{
  marshal_item(out, number_a);
  marshal_string(out, text_a);
  marshal_string(out, text_b);
  marshal_set(out, downstream_modules);
  marshal_string(out, text_c);
  marshal_string(out, text_d);
  marshal_bool(out, switch_a);
  marshal_string(out, text_e);
  marshal_string(out, text_f);
  marshal_bool(out, switch_b);
  marshal_string(out, text_g);
  marshal_item(out, number_b);
  marshal_item(out, number_c);
  return out.good_bit();
}

bool KDR_Module_Info::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_item(in, number_a, version);
  demarshal_string(in, text_a);
  demarshal_string(in, text_b);
  demarshal_set(in, downstream_modules, version);
  demarshal_string(in, text_c);
  demarshal_string(in, text_d);
  demarshal_bool(in, switch_a);
  demarshal_string(in, text_e);
  demarshal_string(in, text_f);
  // Streams before version 11 end after text_f, before 20 after switch_b and before 48 after
  // number_b. Fields that are not read keep their values.
  if (version < 11)
    return in.good_bit();
  demarshal_bool(in, switch_b);
  if (version < 20)
    return in.good_bit();
  demarshal_string(in, text_g);
  demarshal_item(in, number_b, version);
  if (version < 48)
    return in.good_bit();
  demarshal_item(in, number_c, version);
  return in.good_bit();
}

// note_b and note_c are held in memory only: they neither travel nor follow a copy.
KDR_Modules::KDR_Modules(const KDR_Modules& other)
  : KDR_Object_Impl(other),
    names_a(other.names_a),
    note_a(other.note_a),
    names_b(other.names_b),
    names_c(other.names_c),
    modules(other.modules)
{
}

bool KDR_Modules::marshal(ACE_OutputCDR& out) const
{
  marshal_set(out, names_a);
  marshal_string(out, note_a);
  marshal_set(out, names_b);
  marshal_set(out, names_c);
  marshal_map(out, modules);
  return out.good_bit();
}

// No field here depends on the version; it is passed on for the elements of the sets and the map.
bool KDR_Modules::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_set(in, names_a, version);
  demarshal_string(in, note_a);
  demarshal_set(in, names_b, version);
  demarshal_set(in, names_c, version);
  demarshal_map(in, modules, version);
  return in.good_bit();
}
