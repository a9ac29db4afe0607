/*
 * Gives axles and vehicles their stream form and names, and spreads a vehicle's speed and rcs over
 * its axles. Fields are appended in version order, so demarshal stops at the first gate the
 * stream's version does not reach. Streams before version 23 carry one rcs total, which demarshal
 * spreads over the axles it has just read.
 */
#include "kdr/kdr_vehicle.h"

#include "kdr/kdr_marshal_demarshal.h"

#include <numeric>

namespace {

// The tag of the event record that holds vehicles; event names end with it.
const char* const event_type_tag = "event";

// Named after `t` with milliseconds when its whole seconds are not 0.
bool names_by_time(const Timestamp& t)
{
  // The default Timestamp{0, 0} fails this test, so a vehicle without a time takes the base name.
  return t.time_value().sec() != 0;
}

} // namespace

// The other fields stay 0.
KDR_Axle::KDR_Axle(const float& w, const float& rcs) : w(w), rcs(rcs)
{
}

std::string KDR_Axle::class_type_tag()
{
  return "axle";
}

// The stream order differs from the declaration order; demarshal reads it in this same order, so
// both change together.
bool KDR_Axle::marshal(ACE_OutputCDR& out) const
{
  marshal_item(out, aux1);
  marshal_item(out, abw);
  marshal_item(out, w);
  marshal_item(out, aux2);
  marshal_item(out, v_per_sample);
  marshal_item(out, rcs);
  return out.good_bit();
}

bool KDR_Axle::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_item(in, aux1, version);
  demarshal_item(in, abw, version);
  demarshal_item(in, w, version);
  // Streams before 23 stop here; aux2, v_per_sample and rcs keep their values until
  // KDR_Vehicle::demarshal fills the last two.
  if (version < 23)
    return in.good_bit();
  demarshal_item(in, aux2, version);
  demarshal_item(in, v_per_sample, version);
  demarshal_item(in, rcs, version);
  return in.good_bit();
}

// Each stored field appears here and in operator=; a field left out of either is not copied.
KDR_Vehicle::KDR_Vehicle(const KDR_Vehicle& other)
  : KDR_Object_Impl(other),
    ts(other.ts),
    cls(other.cls),
    axles(other.axles),
    axgrps(other.axgrps),
    lane(other.lane),
    ads(other.ads),
    flags(other.flags),
    T(other.T),
    trace(other.trace),
    label(other.label),
    sss(other.sss),
    cat(other.cat),
    axconfig(other.axconfig),
    prepend(other.prepend),
    append(other.append),
    opmodule(other.opmodule),
    temps(other.temps),
    Tidx(other.Tidx),
    aol(other.aol),
    vol(other.vol),
    extra_xml(other.extra_xml),
    aux_text(other.aux_text),
    acf(other.acf),
    daf(other.daf),
    aux_u32(other.aux_u32),
    v_(other.v_),
    ets_(other.ets_),
    tzbias_(other.tzbias_)
{
}

KDR_Vehicle& KDR_Vehicle::operator=(const KDR_Vehicle& other)
{
  KDR_Object::operator=(other);
  ts = other.ts;
  cls = other.cls;
  axles = other.axles;
  axgrps = other.axgrps;
  lane = other.lane;
  ads = other.ads;
  flags = other.flags;
  T = other.T;
  trace = other.trace;
  label = other.label;
  sss = other.sss;
  cat = other.cat;
  axconfig = other.axconfig;
  prepend = other.prepend;
  append = other.append;
  opmodule = other.opmodule;
  temps = other.temps;
  Tidx = other.Tidx;
  aol = other.aol;
  vol = other.vol;
  extra_xml = other.extra_xml;
  aux_text = other.aux_text;
  acf = other.acf;
  daf = other.daf;
  aux_u32 = other.aux_u32;
  v_ = other.v_;
  ets_ = other.ets_;
  tzbias_ = other.tzbias_;
  return *this;
}

std::string KDR_Vehicle::class_type_tag()
{
  return "vehicle";
}

// Always writes the newest form, with rcs per axle and no total, in demarshal's exact order.
bool KDR_Vehicle::marshal(ACE_OutputCDR& out) const
{
  marshal_item(out, ts);
  marshal_item(out, v_);
  marshal_item(out, cls);
  marshal_vector(out, axles);
  marshal_string(out, axgrps);
  marshal_item(out, lane);
  marshal_vector(out, ads);
  marshal_item(out, flags);
  marshal_item(out, ets_);
  marshal_item(out, T);
  marshal_set(out, trace);
  marshal_string(out, label);
  marshal_vector(out, sss);
  marshal_item(out, cat);
  marshal_string(out, axconfig);
  marshal_item(out, prepend);
  marshal_item(out, append);
  marshal_string(out, opmodule);
  marshal_vector(out, temps);
  marshal_item(out, Tidx);
  marshal_set(out, aol);
  marshal_pair(out, vol);
  marshal_vector(out, extra_xml);
  marshal_string(out, aux_text);
  marshal_item(out, acf);
  marshal_item(out, tzbias_);
  marshal_item(out, daf);
  return out.good_bit();
}

bool KDR_Vehicle::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_item(in, ts, version);
  demarshal_item(in, v_, version);
  demarshal_item(in, cls, version);
  // Axles follow their own gate with the stream's version.
  demarshal_vector(in, axles, version);
  demarshal_string(in, axgrps);
  demarshal_item(in, lane, version);
  demarshal_vector(in, ads, version);
  demarshal_item(in, flags, version);
  if (version < 23) {
    // Older forms kept the vehicle's rcs as one total and no per-axle speed.
    float rcs_total = 0;
    demarshal_item(in, rcs_total, version);
    // Equal shares, e.g. 6.0 over 3 axles gives 2.0 each; this needs the axles read above.
    set_rcs(rcs_total);
    // Uses a fixed 512 samples per second: a speed of 25.6 gives each axle 0.05.
    set_v(v_, 512);
  }
  demarshal_item(in, ets_, version);
  // Each early return leaves the later fields as they were, which on a fresh object are defaults
  // such as T at -273.
  if (version < 15)
    return in.good_bit();
  demarshal_item(in, T, version);
  if (version < 22)
    return in.good_bit();
  demarshal_set(in, trace, version);
  demarshal_string(in, label);
  if (version < 27)
    return in.good_bit();
  demarshal_vector(in, sss, version);
  if (version < 43)
    return in.good_bit();
  demarshal_item(in, cat, version);
  demarshal_string(in, axconfig);
  demarshal_item(in, prepend, version);
  demarshal_item(in, append, version);
  demarshal_string(in, opmodule);
  demarshal_vector(in, temps, version);
  demarshal_item(in, Tidx, version);
  if (version < 44)
    return in.good_bit();
  demarshal_set(in, aol, version);
  demarshal_pair(in, vol, version);
  if (version < 45)
    return in.good_bit();
  demarshal_vector(in, extra_xml, version);
  demarshal_string(in, aux_text);
  if (version < 46)
    return in.good_bit();
  demarshal_item(in, acf, version);
  if (version < 47)
    return in.good_bit();
  demarshal_item(in, tzbias_, version);
  if (version < 50)
    return in.good_bit();
  demarshal_item(in, daf, version);
  return in.good_bit();
}

std::string KDR_Vehicle::name() const
{
  if (!names_by_time(ts))
    return KDR_Object::name();
  return ts.str("-", true) + "." + type_tag();
}

// Keyed on the event time with the event tag; when ets_ has 0 whole seconds it falls back to the
// base name.
std::string KDR_Vehicle::event_name() const
{
  if (!names_by_time(ets_))
    return KDR_Object::name();
  return ets_.str("-", true) + "." + event_type_tag;
}

void KDR_Vehicle::set_v(const float& v, const unsigned& rate)
{
  v_ = v;
  // Rate 0 gives 0 rather than a division by zero; e.g. speed 20 at rate 500 gives 0.04.
  for (KDR_Axle& axle : axles)
    axle.v_per_sample = rate == 0 ? 0.0f : v / static_cast<float>(rate);
}

void KDR_Vehicle::set_rcs(const float& total)
{
  // With no axles the total is dropped, which avoids a division by zero.
  if (axles.empty())
    return;
  // E.g. 10 over 3 gives about 3.333 each, so rcs() may differ from the total by float rounding.
  const float share = total / static_cast<float>(axles.size());
  for (KDR_Axle& axle : axles)
    axle.rcs = share;
}

float KDR_Vehicle::rcs() const
{
  // Sums the axles' shares; 0 when there are none.
  return std::accumulate(axles.begin(), axles.end(), 0.0f,
                         [](float sum, const KDR_Axle& axle) { return sum + axle.rcs; });
}

float KDR_Vehicle::gvw() const
{
  // Sum of the axle weights; 0 when there are no axles.
  return std::accumulate(axles.begin(), axles.end(), 0.0f,
                         [](float sum, const KDR_Axle& axle) { return sum + axle.w; });
}
