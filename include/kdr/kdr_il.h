#ifndef KDR_IL_H
#define KDR_IL_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"
#include "utils/intervals.h"

#include <string>

// A knot of an influence line: a point with two ranges carried along.
class KDR_IL_Knot : public KDR_Object_Impl<KDR_IL_Knot>
{
public:
  KDR_IL_Knot() = default;
  // A copy carries the knot's values only: its object part is a fresh one.
  KDR_IL_Knot(const KDR_IL_Knot& other);
  KDR_IL_Knot& operator=(const KDR_IL_Knot& other) = default;

  static std::string class_type_tag() { return "il_knot"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  float position = 0;
  float value = 0;
  Intrvl<float> range_1;
  Intrvl<float> range_2;
};

#endif
