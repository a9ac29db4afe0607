#include "kdr/kdr_reconstruct.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"
#include "support/errors.h"

#include <gtest/gtest.h>

namespace {

KDR_Reconstruct_Item full_item()
{
  KDR_Reconstruct_Item item;
  item.min_axle_distance = {1};
  item.max_axle_distance = {2};
  item.index_value_lists = {{{-1, 0.5f}, {3, 1.5f}}, {}};
  item.force = true;
  item.ratio_ratios = {{2, {0.25f, 0.75f}}};
  item.ratio_reference_axle = 1;
  return item;
}

// The item's body as each version wrote it.
const std::string v13_body = hex(
  "01000000 0000803f"                                                  // min_axle_distance
  "01000000 00000040"                                                  // max_axle_distance
  "02000000 02000000 ffffffff 0000003f 03000000 0000c03f 00000000");   // two lists, indices signed
const std::string v14_body = v13_body + hex("01");                     // force
const std::string v26_body = v14_body + hex("000000 01000000 02000000 0000803e 0000403f 01000000");

TEST(KdrReconstructItem, DefaultAndFullBodies)
{
  const KDR_Reconstruct_Item item;
  EXPECT_EQ(item.type_tag(), "reconstruct_item");
  // The count after the octet starts at the next multiple of 4.
  EXPECT_EQ(to_hex(body_of(item)), to_hex(hex("00000000 00000000 00000000 00 000000 00000000 00000000")));
  EXPECT_EQ(to_hex(body_of(full_item())), to_hex(v26_body));
  EXPECT_EQ(body_of(read_body<KDR_Reconstruct_Item>(v26_body, 50)), v26_body);
}

TEST(KdrReconstructItem, VersionGates)
{
  KDR_Reconstruct_Item before;
  before.force = true;
  before.ratio_ratios = {{9, {9, 9}}};
  before.ratio_reference_axle = 9;
  before.index_value_lists = {{}, {}, {{7, 7}}};
  const KDR_Reconstruct_Item cleared;
  const struct
  {
    const std::string& bytes;
    unsigned version;
    bool force;
    const KDR_Reconstruct_Item& ratios;
  } rows[] = {{v13_body, 13, true, before}, {hex("00000000 00000000 00000000 00"), 14, false, before},
              {v14_body, 25, true, before}, {v26_body, 26, true, full_item()}, {v26_body, 50, true, full_item()}};
  for (const auto& row : rows) {
    const KDR_Reconstruct_Item item = read_body(row.bytes, row.version, before);
    EXPECT_EQ(item.force, row.force) << row.version;
    EXPECT_EQ(item.ratio_ratios, row.ratios.ratio_ratios) << row.version;
    EXPECT_EQ(item.ratio_reference_axle, row.ratios.ratio_reference_axle) << row.version;
    const bool lists = row.bytes.size() >= v13_body.size();
    EXPECT_EQ(item.index_value_lists, (lists ? full_item() : cleared).index_value_lists) << row.version;
  }
}

TEST(KdrReconstructItem, RepeatedRatioKeyKeepsTheLast)
{
  const std::string bytes = hex("00000000 00000000 00000000 00 000000"
                                "02000000 04000000 0000803f 0000803f 04000000 00000040 00004040 00000000");
  const KDR_Reconstruct_Item item = read_body<KDR_Reconstruct_Item>(bytes, 50);
  EXPECT_EQ(item.ratio_ratios, (std::map<unsigned, std::pair<float, float>>{{4, {2.0f, 3.0f}}}));
}

TEST(KdrReconstructItem, DamagedCounts)
{
  const struct
  {
    const char* what;
    std::string bytes;
    const char* error;
  } rows[] = {
    {"lists above the limit", hex("00000000 00000000 01000001"), "Demarshalled length exceeds limit"},
    {"pairs above the limit", hex("00000000 00000000 01000000 01000001"), "Demarshalled length exceeds limit"},
    {"pair count cut off", hex("00000000 00000000 01000000 0100"), "Invalid ACE_Message_Block contents"},
    {"more lists than bytes", hex("00000000 00000000 00100000 00000000"), "Invalid ACE_Message_Block contents"},
    {"ratios above the limit", hex("00000000 00000000 00000000 00 000000 01000001"), "Demarshalled length exceeds limit"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(error_of([&] { read_body<KDR_Reconstruct_Item>(row.bytes, 50); }), row.error) << row.what;
}

// A list cut short inside a list of lists, or an item cut short inside a list of
// items, ended the whole read without an error: the reading stopped there. It runs
// on, taking nothing behind the failure, and the next list's count raises.
TEST(KdrReconstructItem, ListCutShortInsideTheListsRaises)
{
  // Two lists; the first announces two pairs and holds one.
  const std::string cut = hex("00000000 00000000 02000000 02000000 01000000 0000803f");
  for (const unsigned version : {50u, 26u, 13u})
    EXPECT_EQ(error_of<std::underflow_error>([&] { read_body<KDR_Reconstruct_Item>(cut, version); }),
              "Invalid ACE_Message_Block contents")
      << version;
  // The last list cut short leaves the stream failed and raises nothing.
  InputBytes last(hex("00000000 00000000 01000000 02000000 01000000 0000803f"));
  KDR_Reconstruct_Item item;
  EXPECT_FALSE(item.demarshal(last.in, 13, false));
  EXPECT_EQ(item.index_value_lists, (std::vector<std::vector<std::pair<int, float>>>{{{1, 1.0f}, {0, 0.0f}}}));
}

TEST(KdrReconstruct, ItemCutShortInsideTheItemsRaises)
{
  // Two framed items; the first ends inside the value of its one ratio.
  const std::string cut = hex("02000000 20000000 00000000 00000000 00000000 01 000000 01000000 05000000 0000803f");
  EXPECT_EQ(error_of<std::underflow_error>([&] { read_body<KDR_Reconstruct>(cut, 50); }),
            "Invalid ACE_Message_Block contents");
}

TEST(KdrReconstruct, ItemsFramedFromVersion42)
{
  KDR_Reconstruct list;
  EXPECT_EQ(list.type_tag(), "reconstruct");
  EXPECT_EQ(to_hex(body_of(list)), "00 00 00 00");
  list.items = {full_item(), KDR_Reconstruct_Item()};
  const std::string v50 = hex("02000000 44000000") + v26_body + hex("18000000 00000000 00000000 00000000 00 000000 00000000 00000000");
  EXPECT_EQ(to_hex(body_of(list)), to_hex(v50));
  const KDR_Reconstruct back = read_body<KDR_Reconstruct>(v50, 50);
  ASSERT_EQ(back.items.size(), 2u);
  EXPECT_EQ(body_of(back), v50);

  // A newer writer's longer item body is passed over.
  const std::string longer = hex("01000000 48000000") + v26_body + hex("4e455721 01000000");
  InputBytes data(longer);
  KDR_Reconstruct one;
  one.demarshal(data.in, 50, false);
  unsigned after = 0;
  demarshal_item(data.in, after, 50);
  EXPECT_EQ(after, 1u);
  ASSERT_EQ(one.items.size(), 1u);
  EXPECT_EQ(one.items[0].ratio_reference_axle, 1u);

  // Version 41: no byte counts; the items follow one another.
  const std::string v41 = hex("02000000") + v26_body + v26_body;
  const KDR_Reconstruct old = read_body<KDR_Reconstruct>(v41, 41);
  ASSERT_EQ(old.items.size(), 2u);
  EXPECT_TRUE(old.items[0].force);
  EXPECT_EQ(old.items[1].max_axle_distance, std::vector<float>{2});
}

TEST(KdrReconstruct, ItemsAreReadInPlace)
{
  KDR_Reconstruct before;
  before.items.resize(3);
  before.items[0].force = true;
  before.items[0].ratio_reference_axle = 5;
  // Version 13: one item of three members; the first item keeps its force and
  // ratios, the surplus items go.
  const KDR_Reconstruct fewer = read_body(hex("01000000") + v13_body, 13, before);
  ASSERT_EQ(fewer.items.size(), 1u);
  EXPECT_TRUE(fewer.items[0].force);
  EXPECT_EQ(fewer.items[0].ratio_reference_axle, 5u);
  EXPECT_EQ(fewer.items[0].min_axle_distance, std::vector<float>{1});

  KDR_Reconstruct one;
  one.items.resize(1);
  const KDR_Reconstruct more = read_body(hex("02000000") + v13_body + v13_body, 13, one);
  EXPECT_EQ(more.items.size(), 2u);
}

} // namespace
