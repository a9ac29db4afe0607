#ifndef KDR_VEHICLE_CLASSES_H
#define KDR_VEHICLE_CLASSES_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The definition of one vehicle subclass. The numbered members are carried as
// they are; nothing in the library interprets them.
class KDR_Vehicle_Class : public KDR_Object_Impl<KDR_Vehicle_Class>
{
public:
  static std::string class_type_tag() { return "vehicle_class"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  unsigned number_a = 0;
  unsigned number_b = 0;
  float value_a = 0;
  float value_b = 0;
  unsigned number_c = 0;
  float value_c = 0;
  unsigned number_d = 0;
  // One bound per gap between consecutive axles, in metres.
  std::vector<float> min_axle_distance;
  std::vector<float> max_axle_distance;
  std::map<unsigned, std::map<unsigned, unsigned>> number_table;
  // One value per group of axle indices.
  std::set<std::pair<std::set<unsigned>, float>> axle_group_values;
  std::vector<unsigned> number_list;
  std::string axle_configuration;
  float prepend = 0;
  float append = 0;
};

// Every subclass definition of a site by subclass number, and the site-wide
// classification settings.
class KDR_Vehicle_Classes : public KDR_Object_Impl<KDR_Vehicle_Classes>
{
public:
  static std::string class_type_tag() { return "vehicle_classes"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  std::map<unsigned, KDR_Vehicle_Class> classes;
  float group_max_distance = 1.75f;
  float max_axle_distance = 0;
  float min_2axle_truck_distance = 0;
  float min_axle_distance = 0;
  float min_avg_axle_weight = 0;
  // The class and category a new vehicle record carries.
  unsigned unclassified_vehicle_subclass = 140;
  unsigned uncategorised_vehicle_category = 6;
  std::string country_code;
};

#endif
