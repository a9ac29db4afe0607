/*
 * Writes the subclass definitions and the site classification settings to a CDR stream and reads
 * them back through the shared marshal helpers. The fields carry no tags, so each demarshal must
 * read its items in exactly the order its marshal writes them. Marshal always writes the full
 * layout. Demarshal stops early for a version below 43 and leaves the later fields at whatever
 * they held, which on a new object are the header defaults. KDR_Vehicle_Classes reaches the
 * per-subclass code through its map of classes.
 */
#include "kdr/kdr_vehicle_classes.h"

#include "kdr/kdr_marshal_demarshal.h"

bool KDR_Vehicle_Class::marshal(ACE_OutputCDR& out) const
{
  marshal_item(out, number_a);
  marshal_item(out, number_b);
  marshal_item(out, value_a);
  marshal_item(out, value_b);
  marshal_item(out, number_c);
  marshal_item(out, value_c);
  marshal_item(out, number_d);
  marshal_vector(out, min_axle_distance);
  marshal_vector(out, max_axle_distance);
  marshal_map(out, number_table);
  marshal_set(out, axle_group_values);
  marshal_vector(out, number_list);
  marshal_string(out, axle_configuration);
  marshal_item(out, prepend);
  marshal_item(out, append);
  return out.good_bit();
}

// The flag is not used; only version decides which fields are read.
bool KDR_Vehicle_Class::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_item(in, number_a, version);
  demarshal_item(in, number_b, version);
  demarshal_item(in, value_a, version);
  demarshal_item(in, value_b, version);
  demarshal_item(in, number_c, version);
  demarshal_item(in, value_c, version);
  demarshal_item(in, number_d, version);
  demarshal_vector(in, min_axle_distance, version);
  demarshal_vector(in, max_axle_distance, version);
  demarshal_map(in, number_table, version);
  demarshal_set(in, axle_group_values, version);
  demarshal_vector(in, number_list, version);
  // The axle configuration and the lengths joined the form with the vehicle
  // record's own.
  if (version < 43)
    return in.good_bit();
  demarshal_string(in, axle_configuration);
  demarshal_item(in, prepend, version);
  demarshal_item(in, append, version);
  return in.good_bit();
}

bool KDR_Vehicle_Classes::marshal(ACE_OutputCDR& out) const
{
  // The class map goes first, so every KDR_Vehicle_Class body comes before the site-wide settings.
  marshal_map(out, classes);
  marshal_item(out, group_max_distance);
  marshal_item(out, max_axle_distance);
  marshal_item(out, min_2axle_truck_distance);
  marshal_item(out, min_axle_distance);
  marshal_item(out, min_avg_axle_weight);
  marshal_item(out, unclassified_vehicle_subclass);
  marshal_string(out, country_code);
  marshal_item(out, uncategorised_vehicle_category);
  return out.good_bit();
}

bool KDR_Vehicle_Classes::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  // Each definition is read into a fresh object and then assigned to its entry.
  demarshal_map(in, classes, version);
  demarshal_item(in, group_max_distance, version);
  demarshal_item(in, max_axle_distance, version);
  demarshal_item(in, min_2axle_truck_distance, version);
  demarshal_item(in, min_axle_distance, version);
  demarshal_item(in, min_avg_axle_weight, version);
  demarshal_item(in, unclassified_vehicle_subclass, version);
  demarshal_string(in, country_code);
  if (version < 43)
    return in.good_bit();
  // On a stream older than version 43 this keeps its value, which is 6 on a fresh object.
  demarshal_item(in, uncategorised_vehicle_category, version);
  return in.good_bit();
}
