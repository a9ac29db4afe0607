#ifndef KDR_GPS_H
#define KDR_GPS_H

#include "kdr/kdr_object.h"
#include "kdr/kdr_object_impl.h"
#include "utils/timestamp.h"

#include <string>

// One coordinate: a 16-bit whole part and a double.
class KDR_GPS_Lat_Lon : public KDR_Object_Impl<KDR_GPS_Lat_Lon>
{
public:
  static std::string class_type_tag() { return "gpslatlon"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  short int_part_ = 0;
  double real_part_ = 0;
};

// A position: latitude and longitude.
class KDR_GPS_Location : public KDR_Object_Impl<KDR_GPS_Location>
{
public:
  static std::string class_type_tag() { return "gpslocation"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;

  KDR_GPS_Lat_Lon latitude_;
  KDR_GPS_Lat_Lon longitude_;
};

// One positioning record. The flags and values are carried as received.
class KDR_GPS_Data : public KDR_Object_Impl<KDR_GPS_Data>
{
public:
  static std::string class_type_tag() { return "gpsdata"; }

  bool marshal(ACE_OutputCDR& out) const override;
  bool demarshal(ACE_InputCDR& in, const unsigned& version, const bool& flag) override;
  // The record's time with every field joined by '-', milliseconds included and no
  // extension: 2023-11-02-08-15-30-250.
  std::string name() const override;

  std::string text_;
  Timestamp time_;
  bool flag_1_ = false;
  bool flag_2_ = false;
  KDR_GPS_Location location_;
  float value_1_ = 0;
  bool flag_3_ = false;
  float value_2_ = 0;
  bool flag_4_ = false;
  Timestamp time_2_;
  float value_3_ = 0;
  float value_4_ = 0;
  bool flag_5_ = false;
};

#endif
