/*
 * Writes and reads the three positioning types on CDR streams, one field after another in
 * declaration order. Nested objects go through marshal_object and demarshal_object, so a record's
 * location becomes latitude then longitude, each a short followed by a double. Each reader must
 * take fields in exactly the order its writer puts them. The methods return only the stream's good
 * bit at the end, so a failure in any field shows only there.
 */
#include "kdr/kdr_gps.h"

#include "kdr/kdr_marshal_demarshal.h"

bool KDR_GPS_Lat_Lon::marshal(ACE_OutputCDR& out) const
{
  marshal_item(out, int_part_);
  marshal_item(out, real_part_);
  return out.good_bit();
}

// The trailing flag is ignored here; only the version is passed on to each field.
bool KDR_GPS_Lat_Lon::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_item(in, int_part_, version);
  demarshal_item(in, real_part_, version);
  return in.good_bit();
}

bool KDR_GPS_Location::marshal(ACE_OutputCDR& out) const
{
  marshal_object(out, latitude_);
  marshal_object(out, longitude_);
  return out.good_bit();
}

bool KDR_GPS_Location::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  demarshal_object(in, latitude_, version);
  demarshal_object(in, longitude_, version);
  return in.good_bit();
}

bool KDR_GPS_Data::marshal(ACE_OutputCDR& out) const
{
  marshal_string(out, text_);
  marshal_item(out, time_);
  marshal_bool(out, flag_1_);
  marshal_bool(out, flag_2_);
  marshal_object(out, location_);
  marshal_item(out, value_1_);
  marshal_bool(out, flag_3_);
  marshal_item(out, value_2_);
  marshal_bool(out, flag_4_);
  marshal_item(out, time_2_);
  marshal_item(out, value_3_);
  marshal_item(out, value_4_);
  marshal_bool(out, flag_5_);
  return out.good_bit();
}

// Every field is read whatever the version; the version goes only to items and objects, since
// strings and booleans take none.
bool KDR_GPS_Data::demarshal(ACE_InputCDR& in, const unsigned& version, const bool&)
{
  // Times are written normalised and read as they are stored.
  demarshal_string(in, text_);
  demarshal_item(in, time_, version);
  demarshal_bool(in, flag_1_);
  demarshal_bool(in, flag_2_);
  demarshal_object(in, location_, version);
  demarshal_item(in, value_1_, version);
  demarshal_bool(in, flag_3_);
  demarshal_item(in, value_2_, version);
  demarshal_bool(in, flag_4_);
  demarshal_item(in, time_2_, version);
  demarshal_item(in, value_3_, version);
  demarshal_item(in, value_4_, version);
  demarshal_bool(in, flag_5_);
  return in.good_bit();
}

// The record's name comes from its first time alone, so two records with the same time share a
// name.
std::string KDR_GPS_Data::name() const
{
  return time_.str("-", "-", "-", true, "-");
}
