#ifndef KDR_EVENT_H
#define KDR_EVENT_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"
#include "utils/timestamp.h"

#include <string>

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

#endif
