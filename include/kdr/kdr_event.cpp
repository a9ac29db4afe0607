#include "kdr/kdr_event.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "utils/convert.h"

bool KDR_Module_Trace_Item::marshal(ACE_OutputCDR& out) const
{
  marshal_item(out, text_1);
  marshal_item(out, text_2);
  marshal_item(out, time);
  return out.good_bit();
}

bool KDR_Module_Trace_Item::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_item(in, text_1, version);
  demarshal_item(in, text_2, version);
  demarshal_item(in, time, version);
  return in.good_bit();
}

KDR_Event& KDR_Event::operator=(const KDR_Event& other)
{
  KDR_Object::operator=(other);
  acq = other.acq;
  vehicles_1 = other.vehicles_1;
  vehicles_2 = other.vehicles_2;
  module_trace = other.module_trace;
  ids = other.ids;
  confs = other.confs;
  speed = other.speed;
  acqs = other.acqs;
  dists = other.dists;
  props = other.props;
  return *this;
}

Timestamp KDR_Event::timestamp() const
{
  if (acq.sample_times().empty())
    return KDR_Object::timestamp();
  return acq.timestamp(0, false);
}

// The write order differs from the order of the members.
bool KDR_Event::marshal(ACE_OutputCDR& out) const
{
  marshal_vector(out, module_trace);
  marshal_object(out, acq);
  marshal_vector(out, vehicles_1);
  marshal_vector(out, vehicles_2);
  marshal_map(out, confs);
  marshal_object(out, speed);
  marshal_map(out, acqs);
  marshal_object(out, dists);
  marshal_map(out, props);
  marshal_set(out, ids);
  return out.good_bit();
}

bool KDR_Event::demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag)
{
  demarshal_vector(in, module_trace, version);
  demarshal_object(in, acq, version);
  demarshal_appended(in, vehicles_1, version);
  demarshal_appended(in, vehicles_2, version);
  // Assigned by name: each configuration keeps the flag its stream carried.
  demarshal_assigned(in, confs, version);
  demarshal_object(in, speed, version);
  // Readers that need only the leading members stop here; a framed event's byte
  // count takes them past the rest.
  if (flag)
    return in.good_bit();
  demarshal_assigned(in, acqs, version);
  demarshal_object(in, dists, version);
  // Streams before format version 5 end after the distributions, before 22 after
  // the named strings.
  if (version < 5)
    return in.good_bit();
  demarshal_map(in, props, version);
  if (version < 22)
    return in.good_bit();
  demarshal_set(in, ids, version);
  return in.good_bit();
}

std::string KDR_Event::name() const
{
  return Convert::strip_extension(acq.name()) + "." + type_tag();
}
