#include "kdr/kdr_gps.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"
#include "support/errors.h"
#include "support/object_state.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

KDR_GPS_Lat_Lon coordinate(short whole, double real)
{
  KDR_GPS_Lat_Lon c;
  c.int_part_ = whole;
  c.real_part_ = real;
  return c;
}

// The record with fixed times and every field away from its default.
KDR_GPS_Data full_record()
{
  KDR_GPS_Data d;
  d.text_ = "$GP";
  d.time_ = Timestamp(0x5d778070, 250000);
  d.flag_1_ = true;
  d.location_.latitude_ = coordinate(-17, 45.125);
  d.location_.longitude_ = coordinate(16, -0.1);
  d.value_1_ = 1;
  d.flag_3_ = true;
  d.value_2_ = 2;
  d.time_2_ = Timestamp(1, 2);
  d.value_3_ = 3;
  d.value_4_ = 4;
  d.flag_5_ = true;
  return d;
}

// Reads a framed object from `bytes` after `shift` octets.
template <class T>
T read_framed(const std::string& bytes, size_t shift, T object = T())
{
  InputBytes data(std::string(shift, '\0') + bytes);
  data.in.skip_bytes(shift);
  object.demarshal_with_length(data.in, 50, false);
  EXPECT_TRUE(data.in.good_bit());
  EXPECT_EQ(data.in.length(), 0u);
  return object;
}

TEST(KdrGPSLatLon, DoubleAlignedToEightFromTheStreamStart)
{
  const KDR_GPS_Lat_Lon c = coordinate(-17, 45.125);
  EXPECT_EQ(c.type_tag(), "gpslatlon");
  // The byte count, the short, padding up to a multiple of 8, the double.
  const struct
  {
    size_t shift;
    const char* framed;
  } rows[] = {
    {0, "0c000000 efff 0000 0000000000904640"},
    {4, "10000000 efff 000000000000 0000000000904640"},
    {1, "000000 10000000 efff 000000000000 0000000000904640"},
    {3, "00 10000000 efff 000000000000 0000000000904640"},
    {5, "000000 0c000000 efff 0000 0000000000904640"},
    {7, "00 0c000000 efff 0000 0000000000904640"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(to_hex(framed_of(c, row.shift)), to_hex(hex(row.framed))) << row.shift;
    const KDR_GPS_Lat_Lon back = read_framed(hex(row.framed), row.shift, coordinate(1, 1));
    EXPECT_EQ(back.int_part_, -17) << row.shift;
    EXPECT_EQ(back.real_part_, 45.125) << row.shift;
  }
}

TEST(KdrGPSLatLon, AllSixtyFourBitsOfTheDouble)
{
  const double values[] = {1.0 / 3.0, -0.1, 1e-310, 6.02214076e23};
  for (double value : values) {
    const KDR_GPS_Lat_Lon back = read_body<KDR_GPS_Lat_Lon>(body_of(coordinate(32767, value)), 50);
    EXPECT_EQ(back.int_part_, 32767);
    EXPECT_EQ(std::memcmp(&back.real_part_, &value, sizeof value), 0) << value;
  }
  EXPECT_EQ(read_body<KDR_GPS_Lat_Lon>(hex("0080 0000 9a9999999999b9bf"), 50).int_part_, -32768);
}

TEST(KdrGPSLocation, EachCoordinateFramedWhereItSits)
{
  KDR_GPS_Location location;
  EXPECT_EQ(location.type_tag(), "gpslocation");
  location.latitude_ = coordinate(-17, 45.125);
  location.longitude_ = coordinate(16, -0.1);
  // At offset 0 the latitude's short sits at 8, so its double needs 6 bytes of
  // padding; the longitude's sits at 28 and needs 2.
  const std::string framed = hex("24000000"
                                 "10000000 efff 000000000000 0000000000904640"
                                 "0c000000 1000 0000 9a9999999999b9bf");
  EXPECT_EQ(to_hex(framed_of(location)), to_hex(framed));
  const KDR_GPS_Location back = read_framed<KDR_GPS_Location>(framed, 0);
  EXPECT_EQ(back.latitude_.real_part_, 45.125);
  EXPECT_EQ(back.longitude_.int_part_, 16);
  EXPECT_EQ(back.longitude_.real_part_, -0.1);
}

TEST(KdrGPSData, DefaultFramedIs89Bytes)
{
  KDR_GPS_Data d;
  EXPECT_EQ(d.type_tag(), "gpsdata");
  d.time_ = Timestamp(0x5d778070, 250000);
  d.time_2_ = Timestamp(1, 2);
  const std::string framed = hex(
    "55000000"                      // 0: byte count
    "00000000"                      // 4: text_
    "70807 75d 90d00300"            // 8: time_
    "00 00 0000"                    // 16: flag_1_, flag_2_
    "20000000"                      // 20: location_
    "0c000000 0000 0000 0000000000000000"  // 24: latitude_, double at 32
    "0c000000 0000 0000 0000000000000000"  // 40: longitude_, double at 48
    "00000000 00 000000"            // 56: value_1_, flag_3_
    "00000000 00 000000"            // 64: value_2_, flag_4_
    "01000000 02000000"             // 72: time_2_
    "00000000 00000000 00");        // 80: value_3_, value_4_, flag_5_
  ASSERT_EQ(framed.size(), 89u);
  EXPECT_EQ(to_hex(framed_of(d)), to_hex(framed));
  const KDR_GPS_Data back = read_framed<KDR_GPS_Data>(framed, 0, full_record());
  EXPECT_EQ(body_of(back), body_of(d));
}

TEST(KdrGPSData, FullRecordAtOffsetsZeroAndFour)
{
  const KDR_GPS_Data d = full_record();
  for (size_t shift : {0u, 4u}) {
    const std::string framed = framed_of(d, shift);
    const KDR_GPS_Data back = read_framed<KDR_GPS_Data>(framed, shift);
    EXPECT_EQ(back.text_, "$GP");
    EXPECT_EQ(back.time_.seconds(), 0x5d778070);
    EXPECT_EQ(back.time_.microseconds(), 250000);
    EXPECT_TRUE(back.flag_1_);
    EXPECT_FALSE(back.flag_2_);
    EXPECT_EQ(back.location_.latitude_.real_part_, 45.125);
    EXPECT_EQ(back.location_.longitude_.real_part_, -0.1);
    EXPECT_EQ(back.value_1_, 1);
    EXPECT_TRUE(back.flag_3_);
    EXPECT_FALSE(back.flag_4_);
    EXPECT_EQ(back.time_2_.microseconds(), 2);
    EXPECT_EQ(back.value_4_, 4);
    EXPECT_TRUE(back.flag_5_);
  }
  // With its three-byte text the record puts the latitude's short at 32 from a
  // start at 0, so its double needs 6 bytes of padding; from a start at 4 the
  // short is at 36 and the double needs 2.
  // The location's and the record's bodies shrink by those 4 bytes.
  EXPECT_EQ(to_hex(framed_of(d).substr(0, 4)), "5d 00 00 00");
  EXPECT_EQ(to_hex(framed_of(d).substr(24, 12)), "24 00 00 00 10 00 00 00 ef ff 00 00");
  EXPECT_EQ(to_hex(framed_of(d, 4).substr(0, 4)), "59 00 00 00");
  EXPECT_EQ(to_hex(framed_of(d, 4).substr(24, 12)), "20 00 00 00 0c 00 00 00 ef ff 00 00");
}

TEST(KdrGPSData, TimesWrittenNormalisedAndReadAsStored)
{
  KDR_GPS_Data d = full_record();
  d.time_ = Timestamp(1, 1500000);
  EXPECT_EQ(to_hex(body_of(d).substr(8, 8)), "02 00 00 00 20 a1 07 00");
  std::string stored = body_of(d);
  stored.replace(8, 8, hex("01000000 60e31600"));
  const KDR_GPS_Data back = read_body<KDR_GPS_Data>(stored, 50);
  EXPECT_EQ(back.time_.seconds(), 1);
  EXPECT_EQ(back.time_.microseconds(), 1500000);

  // A default record, times of now included, reads back to the microsecond.
  const KDR_GPS_Data now;
  const KDR_GPS_Data again = read_body<KDR_GPS_Data>(body_of(now), 50, full_record());
  EXPECT_EQ(again.time_.seconds(), now.time_.seconds());
  EXPECT_EQ(again.time_.microseconds(), now.time_.microseconds());
  EXPECT_EQ(again.time_2_.microseconds(), now.time_2_.microseconds());
  EXPECT_EQ(body_of(again), body_of(now));
}

TEST(KdrGPSData, NamedAfterItsTimeWithoutExtension)
{
  Object_State<KDR_GPS_Data> d;
  d.time_ = Timestamp("2023-11-02-08-15-30-250", "-");
  d.set_state(Timestamp(100, 0), "dir/stored.gpsdata", {});
  EXPECT_EQ(d.name(), "2023-11-02-08-15-30-250");
  EXPECT_EQ(d.timestamp().seconds(), 100);

  Object_State<KDR_GPS_Location> location;
  location.set_state(Timestamp(0, 5000), "", {});
  EXPECT_EQ(location.name(), "1970-01-01-00-00-00-005.gpslocation");
  location.set_state(Timestamp(0, 0), "a/b", {});
  EXPECT_EQ(location.name(), "b");
  Object_State<KDR_GPS_Lat_Lon> c;
  c.set_state(Timestamp(0, 0), "", {});
  EXPECT_EQ(c.name(), "1970-01-01-00-00-00-000.gpslatlon");
}

TEST(KdrGPSData, NestedErrorsPassThrough)
{
  EXPECT_EQ(error_of([] { read_body<KDR_GPS_Data>(hex("01000001"), 50); }), "Demarshalled length exceeds limit");
  // Cut inside the latitude's double: the members before it hold the new values.
  std::string cut = body_of(full_record()).substr(0, 36);
  KDR_GPS_Data d;
  InputBytes data(cut);
  d.demarshal(data.in, 50, false);
  EXPECT_FALSE(data.in.good_bit());
  EXPECT_EQ(d.text_, "$GP");
  EXPECT_TRUE(d.flag_1_);
  EXPECT_EQ(d.location_.latitude_.int_part_, -17);
  EXPECT_EQ(d.location_.latitude_.real_part_, 0);
}

} // namespace
