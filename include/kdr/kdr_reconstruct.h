#ifndef KDR_RECONSTRUCT_H
#define KDR_RECONSTRUCT_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// One reconstruction item: axle distance bounds, lists of (index, value) pairs,
// a force flag and ratio pairs with the axle they refer to.
class KDR_Reconstruct_Item : public KDR_Object_Impl<KDR_Reconstruct_Item>
{
public:
  static std::string class_type_tag() { return "reconstruct_item"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  // One bound per gap between consecutive axles, in metres.
  std::vector<float> min_axle_distance;
  std::vector<float> max_axle_distance;
  std::vector<std::vector<std::pair<int, float>>> index_value_lists;
  bool force = false;
  std::map<unsigned, std::pair<float, float>> ratio_ratios;
  unsigned ratio_reference_axle = 0;
};

// A list of reconstruction items.
class KDR_Reconstruct : public KDR_Object_Impl<KDR_Reconstruct>
{
public:
  static std::string class_type_tag() { return "reconstruct"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  std::vector<KDR_Reconstruct_Item> items;
};

#endif
