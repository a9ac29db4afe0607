/*
 * Checks how KDR_Vehicle_Class and KDR_Vehicle_Classes are turned into byte bodies and read back.
 * The tests cover the exact wire order, alignment to four-byte boundaries, sorting and removal of
 * duplicates in set members, which members each format version carries, and how damaged counts are
 * refused. Each test builds an object and compares body_of or framed_of output with hand-written
 * hex. It then reads bytes back with read_body at a given version, often into an object preloaded
 * with other values, so that any member the reader leaves alone shows up.
 */
#include "kdr/kdr_vehicle_classes.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"
#include "support/errors.h"
#include "support/object_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Every member away from its default.
KDR_Vehicle_Class full_class()
{
  KDR_Vehicle_Class c;
  c.number_a = 1;
  c.number_b = 2;
  c.value_a = 0.5f;
  c.value_b = 1.5f;
  c.number_c = 3;
  c.value_c = 2.5f;
  c.number_d = 4;
  c.min_axle_distance = {1.0f};
  c.max_axle_distance = {2.0f, 3.0f};
  // Key 7 is given before key 5, yet the expected body carries key 5 first, so the table goes out
  // in ascending key order.
  c.number_table = {{7, {{1, 2}}}, {5, {}}};
  c.axle_group_values = {{{1, 0}, 2.5f}};
  c.number_list = {9};
  // The three characters follow their length word, and one zero byte pads the string to the next
  // word boundary, as the expected body shows.
  c.axle_configuration = "2+3";
  c.prepend = 0.25f;
  c.append = 0.75f;
  return c;
}

// The offsets used below follow from these rows: the numbers and values take 28 bytes, the two
// distance lists end at byte 48, the table at 76, the axle groups at 96 and the number list at
// 104. So the first 104 bytes are the twelve members ahead of axle_configuration.
const std::string full_class_body = hex(
  "01000000 02000000 0000003f 0000c03f 03000000 00002040 04000000"  // numbers and values
  "01000000 0000803f"                                                // min_axle_distance
  "02000000 00000040 00004040"                                       // max_axle_distance
  "02000000 05000000 00000000 07000000 01000000 01000000 02000000"   // number_table, keys ascending
  "01000000 02000000 00000000 01000000 00002040"                     // axle_group_values
  "01000000 09000000"                                                // number_list
  "03000000 322b33 00"                                               // "2+3", padding
  "0000803e 0000403f");                                              // prepend, append

TEST(KdrVehicleClass, DefaultBodyIsFifteenZeroWords)
{
  // A default class writes seven zero members, six zero counts or lengths (two distance lists,
  // table, axle groups, number list, configuration string) and zero prepend and append: 7 + 6 + 2
  // = 15 words, or 60 bytes.
  const KDR_Vehicle_Class c;
  EXPECT_EQ(c.type_tag(), "vehicle_class");
  EXPECT_EQ(to_hex(body_of(c)), to_hex(std::string(60, '\0')));
  // Reading the zero body into a full class must overwrite every member at version 50, so none of
  // the preloaded values may survive.
  const KDR_Vehicle_Class back = read_body(std::string(60, '\0'), 50, full_class());
  EXPECT_EQ(body_of(back), body_of(c));
}

TEST(KdrVehicleClass, FullBodyInWireOrder)
{
  EXPECT_EQ(to_hex(body_of(full_class())), to_hex(full_class_body));
  EXPECT_EQ(body_of(read_body<KDR_Vehicle_Class>(full_class_body, 50)), full_class_body);
  // Started one to three octets in, the body moves to the next multiple of 4.
  for (size_t shift = 1; shift < 4; ++shift) {
    // With shift 1 the writer adds three padding octets before the body, so the output is the body
    // size plus 3.
    const std::string shifted = body_of(full_class(), shift);
    EXPECT_EQ(shifted.size(), full_class_body.size() + 4 - shift) << shift;
    // The reader gets the same starting offset by prefixing and then skipping shift zero bytes, so
    // its alignment matches the writer's and it consumes the padding.
    InputBytes data(std::string(shift, '\0') + shifted);
    data.in.skip_bytes(shift);
    KDR_Vehicle_Class back;
    back.demarshal(data.in, 50, false);
    EXPECT_EQ(body_of(back), full_class_body) << shift;
  }
}

TEST(KdrVehicleClass, AxleGroupEntries)
{
  KDR_Vehicle_Class c;
  // Indices inserted out of order go out ascending; a prefix set sorts first.
  c.axle_group_values = {{{2, 0, 1}, 2.5f}, {{0, 1}, 9.0f}};
  // Offset 40 skips the 28 bytes of numbers and values and the three zero counts of the distance
  // lists and the table. As sets, {0,1} compares below {0,1,2}, so the 9.0 entry goes first.
  EXPECT_EQ(to_hex(body_of(c).substr(40, 40)),
            to_hex(hex("02000000 02000000 00000000 01000000 00001041"
                       "03000000 00000000 01000000 02000000 00002040")));
  // Two equal elements in one body leave one.
  const std::string twice = hex(std::string(40 * 2, '0') + "02000000"
                                "01000000 03000000 0000803f 01000000 03000000 0000803f"
                                "00000000");
  // Version 42 stops after number_list, so the 40 zero bytes, the axle-group count of two with its
  // entries and a zero number-list count make up the whole body; the set keeps only one of the two
  // equal pairs.
  const KDR_Vehicle_Class back = read_body<KDR_Vehicle_Class>(twice, 42);
  EXPECT_EQ(back.axle_group_values, (std::set<std::pair<std::set<unsigned>, float>>{{{3}, 1.0f}}));
}

TEST(KdrVehicleClass, FieldsOfVersion43AreGated)
{
  KDR_Vehicle_Class before;
  before.axle_configuration = "old";
  before.prepend = 9;
  before.append = 8;
  // At version 42 the reader stops before axle_configuration, prepend and append, so those keep
  // the values preloaded in before, while earlier members such as number_list and number_table are
  // read.
  const KDR_Vehicle_Class v42 = read_body(full_class_body, 42, before);
  EXPECT_EQ(v42.number_list, std::vector<unsigned>{9});
  EXPECT_EQ(v42.number_table, full_class().number_table);
  EXPECT_EQ(v42.axle_configuration, "old");
  EXPECT_EQ(v42.prepend, 9);
  EXPECT_EQ(v42.append, 8);
  // From version 43 on, the three trailing members are read from the body.
  const KDR_Vehicle_Class v43 = read_body(full_class_body, 43, before);
  EXPECT_EQ(v43.axle_configuration, "2+3");
  EXPECT_EQ(v43.append, 0.75f);
}

TEST(KdrVehicleClass, CopyCarriesLinesAssignmentKeepsThem)
{
  Object_State<KDR_Vehicle_Class> source;
  static_cast<KDR_Vehicle_Class&>(source) = full_class();
  source.set_state(Timestamp(10, 20), "a/def", {"source"});
  // Copy construction carries the source's lines along with the body.
  const KDR_Vehicle_Class copy(source);
  EXPECT_EQ(lines_of(copy), std::vector<std::string>{"source"});
  EXPECT_EQ(body_of(copy), full_class_body);

  Object_State<KDR_Vehicle_Class> target;
  target.set_state(Timestamp(1, 2), "b", {"target"});
  // Assigning through the base reference replaces the body, the name (the last path part, "def")
  // and the timestamp, but the target keeps its own lines.
  static_cast<KDR_Vehicle_Class&>(target) = source;
  EXPECT_EQ(lines_of(target), std::vector<std::string>{"target"});
  EXPECT_EQ(target.name(), "def");
  EXPECT_EQ(target.timestamp().seconds(), 10);
  EXPECT_EQ(body_of(target), full_class_body);
}

TEST(KdrVehicleClasses, DefaultBody)
{
  const KDR_Vehicle_Classes classes;
  EXPECT_EQ(classes.type_tag(), "vehicle_classes");
  // The body opens with a zero definition count, followed by the default settings.
  const std::string bytes = hex("00000000 0000e03f 00000000 00000000 00000000 00000000 8c000000 00000000 06000000");
  EXPECT_EQ(to_hex(body_of(classes)), to_hex(bytes));
  KDR_Vehicle_Classes changed;
  changed.classes[1] = full_class();
  changed.group_max_distance = 3;
  changed.unclassified_vehicle_subclass = 1;
  changed.uncategorised_vehicle_category = 2;
  changed.country_code = "AT";
  // Reading into changed must drop the preloaded definition and reset every setting, which shows
  // up as the bytes coming back unchanged.
  EXPECT_EQ(body_of(read_body(bytes, 50, changed)), bytes);
}

// The settings after the definitions: the country code before the category.
const std::string settings = hex("0000803f 00000040 00004040 00008040 0000a040 07000000 02000000 4154 0000 03000000");

TEST(KdrVehicleClasses, VersionsOfTheNestedDefinitions)
{
  // Each body starts with a count of one and the key 12. In v42 the frame's byte count is 104, the
  // length of the first twelve members. Both older forms keep only the first 32 bytes of the
  // settings, which drops the final category word.
  const KDR_Vehicle_Class c = full_class();
  // Version 43 on: the definitions framed, with their last three members.
  const std::string v50 = hex("01000000 0c000000") + framed_of(c) + settings;
  // Version 42: framed, twelve members each; the category is not carried.
  const std::string v42 = hex("01000000 0c000000 68000000") + full_class_body.substr(0, 104) + settings.substr(0, 32);
  // Version 41: no byte counts.
  const std::string v41 = hex("01000000 0c000000") + full_class_body.substr(0, 104) + settings.substr(0, 32);
  // Rows hold the bodies by reference. Versions 50 and 43 share one body, and where the category
  // is absent it keeps its default of 6.
  const struct
  {
    const std::string& bytes;
    unsigned version;
    const char* configuration;
    unsigned category;
  } rows[] = {{v50, 50, "2+3", 3}, {v50, 43, "2+3", 3}, {v42, 42, "", 6}, {v41, 41, "", 6}};
  for (const auto& row : rows) {
    const KDR_Vehicle_Classes back = read_body<KDR_Vehicle_Classes>(row.bytes, row.version);
    ASSERT_EQ(back.classes.size(), 1u) << row.version;
    // at(12) throws if the key read from the bytes was lost.
    const KDR_Vehicle_Class& read = back.classes.at(12);
    EXPECT_EQ(read.number_d, 4u) << row.version;
    EXPECT_EQ(read.number_list, std::vector<unsigned>{9}) << row.version;
    EXPECT_EQ(read.axle_configuration, row.configuration) << row.version;
    // min_avg_axle_weight is the fifth settings value, so checking it confirms that the settings
    // are found right after the definition in every form.
    EXPECT_EQ(back.min_avg_axle_weight, 5) << row.version;
    EXPECT_EQ(back.unclassified_vehicle_subclass, 7u) << row.version;
    EXPECT_EQ(back.country_code, "AT") << row.version;
    EXPECT_EQ(back.uncategorised_vehicle_category, row.category) << row.version;
  }
  KDR_Vehicle_Classes classes;
  classes.classes[12] = c;
  classes.group_max_distance = 1;
  classes.max_axle_distance = 2;
  classes.min_2axle_truck_distance = 3;
  classes.min_axle_distance = 4;
  classes.min_avg_axle_weight = 5;
  classes.unclassified_vehicle_subclass = 7;
  classes.country_code = "AT";
  classes.uncategorised_vehicle_category = 3;
  // Marshalling writes the version-43-and-later form, so a container with the same values must
  // reproduce v50 byte for byte.
  EXPECT_EQ(to_hex(body_of(classes)), to_hex(v50));
}

TEST(KdrVehicleClasses, RepeatedSubclassKeepsTheLastDefinition)
{
  KDR_Vehicle_Class first;
  first.number_a = 1;
  KDR_Vehicle_Class second;
  second.number_b = 2;
  // Both entries carry key 5. The second framed body replaces the first entirely, so number_a goes
  // back to 0 rather than being merged.
  const std::string bytes = hex("02000000 05000000") + framed_of(first) + hex("05000000") + framed_of(second) + settings;
  KDR_Vehicle_Classes before;
  before.classes[8] = first;
  // The entry preloaded under key 8 is gone afterwards, so the definitions are cleared before
  // reading.
  const KDR_Vehicle_Classes back = read_body(bytes, 50, before);
  ASSERT_EQ(back.classes.size(), 1u);
  EXPECT_EQ(back.classes.at(5).number_a, 0u);
  EXPECT_EQ(back.classes.at(5).number_b, 2u);
}

TEST(KdrVehicleClasses, DamagedCountsAreRefused)
{
  // In the inner-table row, one definition keyed 0 is framed as 60 bytes. Its 36 zero bytes cover
  // the seven numbers and values and the two distance counts, and then the table has one entry
  // keyed 0 whose own count is over the limit. In the last row the min_axle_distance count is cut
  // to two bytes.
  const struct
  {
    const char* what;
    std::string bytes;
    const char* error;
  } rows[] = {
    {"definitions above the limit", hex("01000001"), "Demarshalled length exceeds limit"},
    {"more definitions than bytes", hex("00100000") + std::string(64, '\0'), "Invalid ACE_Message_Block contents"},
    {"inner table above the limit", hex("01000000 00000000 3c000000") + std::string(36, '\0') + hex("01000000 00000000 01000001"),
     "Demarshalled length exceeds limit"},
    {"distance count cut off", hex("01000000 00000000 3c000000") + std::string(28, '\0') + hex("0000"),
     "Invalid ACE_Message_Block contents"},
  };
  // A count over the limit raises the limit error even with only four bytes present, while a count
  // within the limit but beyond the bytes raises the contents error.
  for (const auto& row : rows)
    EXPECT_EQ(error_of([&] { read_body<KDR_Vehicle_Classes>(row.bytes, 50); }), row.error) << row.what;
}

} // namespace
