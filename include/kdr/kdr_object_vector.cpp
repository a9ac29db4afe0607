/*
 * Text records built on a string vector: plain text, filter and txt each write the vector followed
 * by one name string. They read the two back in that order, and their text form is the vector
 * itself, replaced whole on input. Plain text and filter keep a file name ending in their tag. txt
 * keeps a stem and adds its type when named.
 */
#include "kdr/kdr_object_vector.h"

#include "utils/convert.h"

KDR_Plain_Text::KDR_Plain_Text(const KDR_Plain_Text& other) : KDR_Object_Impl(other.items_)
{
}

bool KDR_Plain_Text::marshal(ACE_OutputCDR& out) const
{
  KDR_Object_Vector_Base<std::string>::marshal(out);
  marshal_string(out, file_name);
  return out.good_bit();
}

bool KDR_Plain_Text::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  // The incoming flag is ignored; the base read always gets false.
  KDR_Object_Vector_Base<std::string>::demarshal(in, version, false);
  demarshal_string(in, file_name);
  return in.good_bit();
}

std::string KDR_Plain_Text::name() const
{
  return file_name.empty() ? KDR_Object::name() : file_name;
}

void KDR_Plain_Text::set_name(const std::string& name)
{
  // The tag replaces whatever extension the name had, so name() later ends in ".plain_text".
  file_name = Convert::strip_extension(name) + "." + type_tag();
}

std::vector<std::string> KDR_Plain_Text::object_lines() const
{
  return items_;
}

void KDR_Plain_Text::object_lines(const std::vector<std::string>& lines)
{
  // Replaces the items whole; empty input leaves the object with no lines.
  items_ = lines;
}

bool KDR_Filter::marshal(ACE_OutputCDR& out) const
{
  KDR_Object_Vector_Base<std::string>::marshal(out);
  marshal_string(out, file_name);
  return out.good_bit();
}

bool KDR_Filter::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  KDR_Object_Vector_Base<std::string>::demarshal(in, version, false);
  demarshal_string(in, file_name);
  return in.good_bit();
}

std::string KDR_Filter::name() const
{
  return file_name.empty() ? KDR_Object::name() : file_name;
}

void KDR_Filter::set_name(const std::string& name)
{
  file_name = Convert::strip_extension(name) + "." + type_tag();
}

std::vector<std::string> KDR_Filter::object_lines() const
{
  return items_;
}

void KDR_Filter::object_lines(const std::vector<std::string>& lines)
{
  items_ = lines;
}

KDR_TXT::KDR_TXT(const KDR_TXT& other)
  : KDR_Object_Impl(other.items_), stem(other.stem), own_type(other.own_type)
{
}

bool KDR_TXT::marshal(ACE_OutputCDR& out) const
{
  KDR_Object_Vector_Base<std::string>::marshal(out);
  // Only the stem is written, so a read object reports the tag as its type until set_type is
  // called.
  marshal_string(out, stem);
  return out.good_bit();
}

bool KDR_TXT::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  KDR_Object_Vector_Base<std::string>::demarshal(in, version, false);
  demarshal_string(in, stem);
  return in.good_bit();
}

std::string KDR_TXT::type() const
{
  return own_type.empty() ? type_tag() : own_type;
}

// Without a stem the name comes from the stored name or the time, and a name made
// from the time ends in the tag, not in the own type.
std::string KDR_TXT::name() const
{
  return stem.empty() ? KDR_Object::name() : stem + "." + type();
}

void KDR_TXT::set_name(const std::string& name)
{
  // Unlike plain text and filter, nothing is added here; name() appends the type when asked.
  stem = Convert::strip_extension(name);
}

std::vector<std::string> KDR_TXT::object_lines() const
{
  return items_;
}

void KDR_TXT::object_lines(const std::vector<std::string>& lines)
{
  items_ = lines;
}

void KDR_TXT::set_type(const std::string& type)
{
  own_type = type;
}
