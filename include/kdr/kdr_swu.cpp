#include "kdr/kdr_swu.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "kdr/kdr_object_factory.h"
#include "utils/convert.h"

#include <stdexcept>

namespace {

// Containers being read on this thread, the outermost included. A container may
// hold containers, so a crafted stream could otherwise nest them until the stack
// runs out.
thread_local unsigned nesting = 0;

class Nesting_Guard
{
public:
  Nesting_Guard()
  {
    if (nesting >= KDR_SWU::max_nesting)
      throw std::runtime_error("bool KDR_SWU::demarshal(ACE_InputCDR&, const unsigned&, const bool&), containers nested "
                               "deeper than " +
                               std::to_string(KDR_SWU::max_nesting));
    ++nesting;
  }
  ~Nesting_Guard() { --nesting; }
  Nesting_Guard(const Nesting_Guard&) = delete;
  Nesting_Guard& operator=(const Nesting_Guard&) = delete;
};

} // namespace

KDR_SWU::KDR_SWU(const KDR_SWU& other)
  : KDR_Object_Impl(other),
    groups(clone_groups(other.groups)),
    log(other.log),
    flag(other.flag),
    file_name(other.file_name)
{
}

KDR_SWU& KDR_SWU::operator=(const KDR_SWU& other)
{
  // The whole new state is made first: a clone that fails leaves this container as
  // it was, and `other` may be held in one of the groups about to be replaced.
  KDR_SWU copy(other);
  KDR_Object::operator=(copy);
  groups.swap(copy.groups);
  log.swap(copy.log);
  flag = copy.flag;
  file_name.swap(copy.file_name);
  return *this;
}

SWU_Map KDR_SWU::clone_groups(const SWU_Map& groups)
{
  SWU_Map cloned;
  for (const auto& [group, objects] : groups)
    for (const auto& object : objects)
      cloned[group].emplace_back(object->clone());
  return cloned;
}

bool KDR_SWU::marshal(ACE_OutputCDR& out) const
{
  marshal_item(out, static_cast<unsigned>(groups.size()));
  for (const auto& [group, objects] : groups) {
    marshal_item(out, group);
    marshal_item(out, static_cast<unsigned>(objects.size()));
    for (const auto& object : objects) {
      marshal_item(out, object->type_tag());
      object->marshal_with_length(out);
      // The object's own fields, not its timestamp(): some classes derive that
      // from their contents.
      marshal_timestamp(out, object->timestamp_);
      marshal_item(out, object->name_);
      marshal_vector(out, object->lines_);
    }
  }
  marshal_vector(out, log);
  marshal_bool(out, flag);
  return out.good_bit();
}

bool KDR_SWU::demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag)
{
  const Nesting_Guard guard;
  clear();
  // Only streams from format version 42 on let a held object stop early: their
  // byte counts take the reader past the rest of its body.
  const bool partial = flag && version >= 42;
  // Every group is at least its name and its count, every object its tag.
  const ACE_CDR::ULong count = demarshal_required_count<std::pair<std::string, unsigned>>(in, version);
  demarshal_each(count, [&] {
    std::string group;
    demarshal_item(in, group, version);
    const ACE_CDR::ULong objects = demarshal_required_count<std::string>(in, version);
    demarshal_each(objects, [&] {
      std::unique_ptr<KDR_Object> object = demarshal_held(in, version, partial);
      if (!object)
        return false;
      groups[group].push_back(std::move(object));
      return true;
    });
    return in.good_bit();
  });
  // Streams before format version 3 end after the groups.
  if (version < 3)
    return in.good_bit();
  demarshal_appended(in, log, version);
  demarshal_bool(in, this->flag);
  return in.good_bit();
}

std::unique_ptr<KDR_Object> KDR_SWU::demarshal_held(ACE_InputCDR& in, const unsigned& version, const bool& partial)
{
  std::string tag;
  demarshal_item(in, tag, version);
  std::unique_ptr<KDR_Object> object(kdr_object::factory(tag));
  object->demarshal_with_length(in, version, partial);
  // Streams before format version 4 carry no header, before 8 no lines.
  if (version >= 4) {
    ACE_Time_Value time;
    if (demarshal_time_value(in, time))
      object->timestamp_ = time;
    demarshal_item(in, object->name_, version);
    if (version >= 8)
      demarshal_vector(in, object->lines_, version);
  }
  if (!in.good_bit())
    return nullptr;
  return object;
}

std::string KDR_SWU::name() const
{
  for (const char* group : {"data", "dump"}) {
    const auto found = groups.find(group);
    if (found != groups.end() && !found->second.empty())
      return Convert::strip_extension(found->second.front()->name()) + "." + type_tag();
  }
  if (!file_name.empty())
    return file_name;
  return KDR_Object::name();
}

void KDR_SWU::set_name(const std::string& name)
{
  file_name = Convert::strip_extension(name) + "." + type_tag();
}

void KDR_SWU::clear()
{
  groups.clear();
  log.clear();
  flag = false;
}
