/*
 * Tests how a KDR_Vehicle_Photos list of KDR_Vehicle_Photo entries is marshalled and read back.
 * The body is a header of base timestamp, float value and number, then a photo count and each
 * photo; from version 42 each photo is framed by a byte count, and before that it is not. Further
 * tests cover names derived from timestamps, independence of copies, and the errors raised for
 * damaged counts and cut-off photos.
 */
#include "kdr/kdr_vehicle_photos.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The timestamp is parsed with "-" as separator, and the list's name is later built from it.
const Timestamp when = Timestamp("2019-09-10-12-34-56-789", "-");

KDR_Vehicle_Photos three_photos()
{
  // The first image holds an embedded zero byte, so its length of 3 comes from the std::string
  // length constructor and must survive the round trip; the second photo has every string empty.
  return KDR_Vehicle_Photos(when,
                            {KDR_Vehicle_Photo(Timestamp(1, 0), "a", "b", std::string("x\0y", 3)),
                             KDR_Vehicle_Photo(Timestamp(2, 0), "", "", ""),
                             KDR_Vehicle_Photo(Timestamp(3, 0), "c", "", "abcde")},
                            1.5f, 9);
}

TEST(VehiclePhotos, EmptyListBody)
{
  const KDR_Vehicle_Photos empty(Timestamp(1, 2), {}, 1.0f, 3);
  // The header order is the timestamp (1, 2), the value 1.0, the number 3, then a photo count of
  // zero.
  EXPECT_EQ(to_hex(body_of(empty)), to_hex(hex("01000000 02000000 0000803f 03000000 00000000")));
  InputBytes data(body_of(empty));
  KDR_Vehicle_Photos back;
  back.demarshal(data.in, 50, false);
  EXPECT_EQ(back.size(), 0u);
  EXPECT_EQ(back.number(), 3u);
}

TEST(VehiclePhotos, PhotoBodyAndFraming)
{
  const KDR_Vehicle_Photos list(Timestamp(0, 0), {KDR_Vehicle_Photo(Timestamp(1, 2), "", "", "abcde")}, 0.0f, 0);
  // The photo's byte count of 25 is its timestamp (8), two empty string lengths (4 + 4), and the
  // image length word plus five characters (4 + 5).
  EXPECT_EQ(to_hex(body_of(list)), to_hex(hex("00000000 00000000 00000000 00000000 01000000"
                                           "19000000 01000000 02000000 00000000 00000000 05000000 6162636465")));
}

TEST(VehiclePhotos, RoundTripAtVersions)
{
  for (unsigned version : {41u, 50u}) {
    const KDR_Vehicle_Photos list = three_photos();
    ACE_OutputCDR out = kdr_output_cdr();
    // marshal writes the framed form, so the version-41 body is built item by item.
    if (version >= 42) {
      list.marshal(out);
    } else {
      // Below 42 the photo bodies follow one another without counts.
      marshal_item(out, when);
      marshal_item(out, 1.5f);
      marshal_item(out, 9u);
      marshal_item(out, list.size());
      for (unsigned i = 0; i < list.size(); ++i)
        list.photo(i).marshal(out);
    }
    InputBytes data(cdr_bytes(out));
    KDR_Vehicle_Photos back;
    back.demarshal(data.in, version, false);
    ASSERT_EQ(back.size(), 3u) << version;
    EXPECT_EQ(back.value(), 1.5f);
    EXPECT_EQ(back.number(), 9u);
    for (unsigned i = 0; i < 3; ++i) {
      EXPECT_EQ(back.photo(i).image(), list.photo(i).image());
      EXPECT_EQ(back.photo(i).text1(), list.photo(i).text1());
      EXPECT_EQ(back.photo(i).timestamp().seconds(), static_cast<int>(i + 1));
    }
    EXPECT_EQ(back.photo(0).image().size(), 3u);
    // No bytes are left over, so each version's reader consumed exactly the bytes written.
    EXPECT_EQ(data.in.length(), 0u);
  }
}

TEST(VehiclePhotos, NamesAndTimes)
{
  KDR_Vehicle_Photos a = three_photos();
  // Both lists are named from the base timestamp plus ".vehiclephotos", whatever name was
  // assigned; each photo is named from its own timestamp.
  a.assign_name("one/path.vehiclephotos");
  KDR_Vehicle_Photos b = three_photos();
  b.assign_name("other");
  EXPECT_EQ(a.name(), "2019-09-10-12-34-56-789.vehiclephotos");
  EXPECT_EQ(b.name(), a.name());
  EXPECT_EQ(a.photo(2).name(), "1970-01-01-00-00-03-000.vehiclephoto");
  EXPECT_EQ(a.photo(2).timestamp().seconds(), 3);
  EXPECT_NE(a.timestamp().seconds(), when.seconds()) << "the list's timestamp is its base time";
}

TEST(VehiclePhotos, CopyIsIndependent)
{
  const KDR_Vehicle_Photos source = three_photos();
  KDR_Vehicle_Photos copy(source);
  // Replacing the copy with an empty list must leave the source's photos untouched.
  copy = KDR_Vehicle_Photos(when, {}, 0, 0);
  EXPECT_EQ(source.size(), 3u);
  EXPECT_EQ(source.photo(2).image(), "abcde");
}

TEST(VehiclePhotos, DamagedListsRaise)
{
  // head is the 16-byte header: an 8-byte timestamp, the value and the number, all zero.
  const std::string head = hex("00000000 00000000 00000000 00000000");
  const struct
  {
    const char* what;
    std::string bytes;
    const char* error;
  } rows[] = {
    {"count unreadable", head + hex("0100"), "Invalid ACE_Message_Block contents"},
    {"count beyond the bytes", head + hex("02000000") + std::string(24, '\0'), "Invalid ACE_Message_Block contents"},
    {"huge count in a few bytes", head + hex("ffffffff 00000000"), "Demarshalled length exceeds limit"},
    {"count just under limit", head + hex("00000001 00000000"), "Invalid ACE_Message_Block contents"},
    {"photo cut short", head + hex("01000000 18000000 00000000 00000000 00000000 00000000 05000000 6162"),
     "Invalid ACE_Message_Block contents"},
    {"image over the string limit", head + hex("01000000 18000000 00000000 00000000 00000000 00000000 01000001"),
     "Demarshalled length exceeds limit"},
  };
  // A count past the limit raises the limit error even with few bytes present, while a count
  // within the limit but past the bytes raises the contents error. A photo framed as 24 bytes
  // whose image promises five bytes but has two also fails on contents.
  for (const auto& row : rows) {
    InputBytes data(row.bytes);
    KDR_Vehicle_Photos list;
    try {
      list.demarshal(data.in, 50, false);
      ADD_FAILURE() << row.what;
    }
    catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), row.error) << row.what;
    }
  }
}

} // namespace
