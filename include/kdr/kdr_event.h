#ifndef KDR_EVENT_H
#define KDR_EVENT_H

#include "kdr/kdr_acq_data.h"
#include "kdr/kdr_conf.h"
#include "kdr/kdr_distribution.h"
#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"
#include "kdr/kdr_speed.h"
#include "kdr/kdr_vehicle.h"
#include "utils/timestamp.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// One entry of an event's module trace: two texts and the time of the entry. It is
// stored only inside an event; the object factory does not make it.
class KDR_Module_Trace_Item : public KDR_Object_Impl<KDR_Module_Trace_Item>
{
public:
  static std::string class_type_tag() { return "module_trace_item"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  std::string text_1;
  std::string text_2;
  // Not the object's own timestamp, which the item neither writes nor reads.
  Timestamp time = Timestamp::now();
};

// The stored record of one weighing event: its acquisition data, the vehicles
// found in it, the trace of the modules it passed, configurations and further
// acquisition data by name, its speed and distributions.
class KDR_Event : public KDR_Object_Impl<KDR_Event>
{
public:
  KDR_Event() = default;
  // Copies are member-wise: the configurations of a copy have their flag false.
  KDR_Event(const KDR_Event& other) = default;
  // Assigns the time and stored name, not the lines, then every member.
  KDR_Event& operator=(const KDR_Event& other);
  ~KDR_Event() override = default;

  static std::string class_type_tag() { return "event"; }

  // The time of sample 0 of the acquisition data, or the event's own time when
  // that data has no time anchors.
  Timestamp timestamp() const override;
  bool marshal(ACE_OutputCDR& out) const override;
  // With `flag` the reading stops after the speed record and the later members keep
  // their values.
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;
  // Named after the acquisition data.
  std::string name() const override;

  KDR_ACQ_Data acq;
  std::vector<KDR_Vehicle> vehicles_1;
  std::vector<KDR_Vehicle> vehicles_2;
  std::vector<KDR_Module_Trace_Item> module_trace;
  std::set<unsigned> ids;
  std::map<std::string, KDR_Conf> confs;
  KDR_Speed speed;
  std::map<std::string, KDR_ACQ_Data> acqs;
  KDR_Distributions dists;
  std::map<std::string, std::string> props;
};

#endif
