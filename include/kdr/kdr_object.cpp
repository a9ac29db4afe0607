/*
 * Supplies default behaviour for every record. Each record's name comes from its stored name or,
 * failing that, its time. Its body is written with a byte count in front. Operations a class does
 * not support throw a runtime_error naming the class's tag. Derived classes override only what
 * they support.
 */
#include "kdr/kdr_object.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "utils/convert.h"

#include <stdexcept>

KDR_Object& KDR_Object::operator=(const KDR_Object& other)
{
  timestamp_ = other.timestamp_;
  name_ = other.name_;
  return *this;
}

KDR_Object* KDR_Object::create() const
{
  throw std::runtime_error("Virtual constructor undefined for class '" + type_tag() + "'");
}

KDR_Object* KDR_Object::clone() const
{
  throw std::runtime_error("Virtual constructor undefined for class '" + type_tag() + "'");
}

Timestamp KDR_Object::timestamp() const
{
  return timestamp_;
}

bool KDR_Object::marshal_with_length(ACE_OutputCDR& out) const
{
  // Pads to 4 bytes and reserves a long, then writes the body and patches the long with the body's
  // size, the long itself not counted. For example, a body of 12 bytes leaves 12 in the slot.
  if (!marshal_padding(out, 4))
    return false;
  char* slot = out.write_long_placeholder();
  if (slot == nullptr)
    return false;
  const size_t start = out.total_length();
  marshal(out);
  return out.replace(static_cast<ACE_CDR::Long>(out.total_length() - start), slot);
}

bool KDR_Object::demarshal_with_length(ACE_InputCDR& in, const unsigned& version, const bool& flag)
{
  // Bodies written before format version 42 carry no byte count.
  if (version < 42)
    return demarshal(in, version, flag);
  ACE_CDR::Long length = 0;
  demarshal_cdr(in, length);
  const char* start = in.rd_ptr();
  demarshal(in, version, flag);
  // A newer writer may have appended fields this reader does not know: pass over them.
  const ACE_CDR::Long used = static_cast<ACE_CDR::Long>(in.rd_ptr() - start);
  // Bytes the count covers beyond what this reader took are skipped, so the stream ends at the
  // next item. For example, a count of 20 with 16 bytes read skips 4.
  if (used < length)
    demarshal_skip(in, static_cast<size_t>(length - used));
  return in.good_bit();
}

std::string KDR_Object::type() const
{
  return type_tag();
}

std::string KDR_Object::name() const
{
  // A stored name is cut to its basename. Without one, the name is the time joined with "-", then
  // "." and the tag.
  if (!name_.empty())
    return Convert::basename(name_);
  return timestamp_.str("-", true) + "." + type_tag();
}

// Does nothing here; classes with a file name of their own override it.
void KDR_Object::set_name(const std::string&)
{
}

std::vector<std::string> KDR_Object::object_lines() const
{
  throw std::runtime_error("class '" + type_tag() + "' does not have object_lines()");
}

void KDR_Object::object_lines(const std::vector<std::string>&)
{
  throw std::runtime_error("class '" + type_tag() + "' does not have object_lines(const std::vector<std::string>&)");
}

void KDR_Object::add_to_average(const KDR_Object&, const bool&)
{
  throw std::runtime_error("class '" + type_tag() + "' does not have add_to_average()");
}

void KDR_Object::assign_name(const std::string& name)
{
  name_ = name;
}
