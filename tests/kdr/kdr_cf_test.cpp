/*
 * Checks the correction-factor object's body: its default framed form, a full round trip, which
 * members the body leaves out, and which groups each reader version takes. read_body starts from
 * the object passed to it, so a group that a version does not read keeps that object's values, and
 * the tests can see exactly what was read. Damaged curve counts fail with the stream's usual
 * messages.
 */
#include "kdr/kdr_cf.h"

#include "support/bytes.h"
#include "support/errors.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every stored member away from its default.
KDR_CF full_cf()
{
  KDR_CF cf;
  cf.factor_ = 2;
  cf.adjust_W1_enabled_ = true;
  cf.adjust_W1_percent_ = 5;
  cf.adjust_W1_across_all_axles_ = true;
  cf.temp_comp_enabled_ = true;
  cf.temp_comp_ = {{20}, {1}};
  cf.tod_comp_enabled_ = true;
  cf.adjust_W1_speed_comp_enabled_ = true;
  cf.adjust_W1_speed_comp_ = {{10}, {2}};
  cf.factors_ = {{4, 0.5f}};
  return cf;
}

const std::string full_cf_body = hex(
  "00000040"                             // factor_
  "01 000000 0000a040 01"                // the W1 adjustment: switch, percent, across all axles
  "01 0000 01000000 0000a041 01000000 0000803f"  // temperature compensation
  "01 000000 00000000 00000000"          // time-of-day compensation
  "01 000000 01000000 00002041 01000000 00000040"  // the W1 adjustment's speed compensation
  "01000000 04000000 0000003f");         // factors_

TEST(KdrCF, DefaultFramedIs56Bytes)
{
  const KDR_CF cf;
  EXPECT_EQ(cf.type_tag(), "cf");
  // The 56 in the test name counts the length word that framing puts before the body.
  EXPECT_EQ(to_hex(framed_of(cf)), to_hex(hex("34000000 0000803f 00 000000 00000000 00 00 0000 00000000 00000000"
                                             "00 000000 00000000 00000000 00 000000 00000000 00000000 00000000")));
}

TEST(KdrCF, FullBodyBothWays)
{
  EXPECT_EQ(to_hex(body_of(full_cf())), to_hex(full_cf_body));
  EXPECT_EQ(body_of(read_body<KDR_CF>(full_cf_body, 50)), full_cf_body);
}

TEST(KdrCF, SpeedCompensationIsCopiedButNeverStored)
{
  KDR_CF source = full_cf();
  source.cf_speed_comp_enabled_ = true;
  source.cf_speed_comp_ = {{1, 2}, {3, 4}};
  // The speed compensation is set only on the source, yet the body still equals full_cf_body.
  // Writing leaves it out, while clone copies it.
  EXPECT_EQ(body_of(source), full_cf_body);
  const std::unique_ptr<KDR_Object> clone(source.clone());
  EXPECT_TRUE(dynamic_cast<const KDR_CF&>(*clone).cf_speed_comp_enabled_);
  EXPECT_EQ(dynamic_cast<const KDR_CF&>(*clone).cf_speed_comp_, source.cf_speed_comp_);

  KDR_CF reader;
  reader.cf_speed_comp_ = {{7}, {8}};
  // The curve the reader already had survives and the switch is false, so reading touches neither
  // member.
  const KDR_CF back = read_body(body_of(source), 50, reader);
  EXPECT_FALSE(back.cf_speed_comp_enabled_);
  EXPECT_EQ(back.cf_speed_comp_, reader.cf_speed_comp_);
}

TEST(KdrCF, VersionGates)
{
  KDR_CF before;
  before.temp_comp_ = {{1}, {1}};
  before.tod_comp_ = {{2}, {2}};
  before.factors_ = {{9, 9}};
  const KDR_CF full = full_cf();
  // The groups each version reads: the base and W1 settings, the curves, the factors.
  const struct
  {
    unsigned version;
    int groups;
  } rows[] = {{9, 1}, {10, 2}, {22, 2}, {23, 3}, {50, 3}};
  for (const auto& row : rows) {
    // before differs from both the defaults and full_cf() in the curves and factors, so any group
    // that goes unread shows up.
    const KDR_CF cf = read_body(full_cf_body, row.version, before);
    EXPECT_EQ(cf.factor_, 2) << row.version;
    EXPECT_TRUE(cf.adjust_W1_enabled_) << row.version;
    EXPECT_EQ(cf.adjust_W1_percent_, 5) << row.version;
    EXPECT_TRUE(cf.adjust_W1_across_all_axles_) << row.version;
    const KDR_CF& curves = row.groups >= 2 ? full : before;
    EXPECT_EQ(cf.temp_comp_enabled_, curves.temp_comp_enabled_) << row.version;
    EXPECT_EQ(cf.temp_comp_, curves.temp_comp_) << row.version;
    EXPECT_EQ(cf.tod_comp_, curves.tod_comp_) << row.version;
    EXPECT_EQ(cf.adjust_W1_speed_comp_enabled_, curves.adjust_W1_speed_comp_enabled_) << row.version;
    EXPECT_EQ(cf.adjust_W1_speed_comp_, curves.adjust_W1_speed_comp_) << row.version;
    EXPECT_EQ(cf.factors_, (row.groups >= 3 ? full : before).factors_) << row.version;
  }
}

TEST(KdrCF, DamagedCurveCount)
{
  // The first 16 bytes end just before the temperature curve's first count: 4 for factor_, 9 for
  // the W1 settings, then the curve switch and two padding bytes. The count placed after them
  // exceeds the limit.
  const std::string cut = full_cf_body.substr(0, 16) + hex("01000001");
  EXPECT_EQ(error_of([&] { read_body<KDR_CF>(cut, 50); }), "Demarshalled length exceeds limit");
  // Cutting at 18 leaves half of that count, which fails as truncated contents.
  EXPECT_EQ(error_of([&] { read_body<KDR_CF>(full_cf_body.substr(0, 18), 50); }), "Invalid ACE_Message_Block contents");
}

} // namespace
