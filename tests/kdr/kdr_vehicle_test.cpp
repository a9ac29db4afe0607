/*
 * Tests the byte form of KDR_Vehicle and its KDR_Axle entries: the default body, the exact field
 * order, round trips at version 50, and which member groups each older version reads. They also
 * cover the version-20 legacy layout, whose single rcs total is spread over the axles. Other tests
 * cover names derived from timestamps, how set_v and set_rcs write into each axle,
 * single-precision sums, which members copies and assignments carry, and refusal of damaged axle
 * counts.
 */
#include "kdr/kdr_vehicle.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Every stored member away from its default.
KDR_Vehicle full_vehicle()
{
  KDR_Vehicle v;
  // Timestamp takes seconds and microseconds; the 789000 microseconds are checked again after the
  // round trip.
  v.ts = Timestamp(1568118896, 789000);
  v.cls = 11;
  v.axles = {KDR_Axle(5, 0.25f), KDR_Axle(7.25f, 0.25f)};
  v.axles[0].aux1 = 1;
  v.axles[0].aux2 = 2;
  v.axles[0].abw = 4.5f;
  v.axgrps = "11";
  v.lane = 2;
  v.ads = {3.1f};
  v.flags = 0xc00000;
  v.T = 20;
  v.trace = {3, 7};
  v.label = "car";
  v.sss = {1, 2};
  v.cat = 2;
  v.axconfig = "2";
  v.prepend = 0.5f;
  v.append = 1.5f;
  v.opmodule = "wim";
  v.temps = {19, 21};
  v.Tidx = 1;
  v.aol = {{{0, 1}, {12.5f, 3}}};
  v.vol = {30, 2};
  v.extra_xml = {"<x/>"};
  v.aux_text = "aux";
  v.acf = 0.9f;
  v.daf = 1.1f;
  // A sample count of 0 sets the speed while giving each axle a v_per_sample of 0.
  v.set_v(-12.5f, 0);
  v.set_ets(Timestamp(1568118890, 0));
  return v;
}

TEST(KdrAxle, BodyIsSixFloatsInWireOrder)
{
  KDR_Axle axle(5, 0.25f);
  axle.aux1 = 1;
  axle.abw = 2;
  axle.aux2 = 3;
  axle.v_per_sample = 4;
  // Each value is distinct, so the read-back checks fix the wire order as aux1, abw, w, aux2,
  // v_per_sample, rcs.
  const std::string bytes = hex("0000803f 00000040 0000a040 00004040 00008040 0000803e");
  EXPECT_EQ(to_hex(body_of(axle)), to_hex(bytes));

  const KDR_Axle back = read_body<KDR_Axle>(bytes, 50);
  EXPECT_EQ(back.aux1, 1);
  EXPECT_EQ(back.abw, 2);
  EXPECT_EQ(back.w, 5);
  EXPECT_EQ(back.aux2, 3);
  EXPECT_EQ(back.v_per_sample, 4);
  EXPECT_EQ(back.rcs, 0.25f);

  // Below version 23 only the first three floats are stored.
  KDR_Axle old;
  old.rcs = 9;
  // Version 22 reads only aux1, abw and w. The other members keep what old held, so rcs stays 9
  // and aux2 and v_per_sample stay 0.
  old = read_body<KDR_Axle>(bytes, 22, old);
  EXPECT_EQ(old.w, 5);
  EXPECT_EQ(old.aux2, 0);
  EXPECT_EQ(old.v_per_sample, 0);
  EXPECT_EQ(old.rcs, 9);
}

TEST(KdrAxle, ShiftedStartMovesOnlyThePadding)
{
  const KDR_Axle axle(5, 0.25f);
  for (size_t shift = 1; shift < 4; ++shift) {
    ACE_OutputCDR out = kdr_output_cdr();
    // write_shift puts shift octets ahead, and the axle then pads to the next multiple of 4, so
    // the first word is all zero and the body begins at offset 4.
    write_shift(out, shift);
    axle.marshal(out);
    const std::string bytes = cdr_bytes(out);
    EXPECT_EQ(to_hex(bytes.substr(0, 4)), "00 00 00 00");
    EXPECT_EQ(bytes.substr(4), body_of(axle));
    InputBytes data(bytes);
    data.in.skip_bytes(shift);
    KDR_Axle back;
    back.demarshal(data.in, 50, false);
    EXPECT_EQ(back.w, 5);
    EXPECT_EQ(back.rcs, 0.25f);
  }
}

TEST(KdrVehicle, DefaultsAndDefaultBody)
{
  const KDR_Vehicle v;
  EXPECT_EQ(v.label, "NONE");
  EXPECT_EQ(v.cls, 140u);
  EXPECT_EQ(v.lane, 139u);
  EXPECT_EQ(v.cat, 6u);
  EXPECT_EQ(v.T, -273);
  EXPECT_EQ(v.temps, std::vector<float>(6, -273));
  // The default tzbias is 86400, and it is written to the body near the end, as the expected bytes
  // below show.
  EXPECT_EQ(v.tzbias(), 86400);
  EXPECT_EQ(v.v(), 0);
  EXPECT_EQ(v.ts.seconds(), 0);
  EXPECT_EQ(v.ets().seconds(), 0);
  EXPECT_EQ(v.gvw(), 0);
  EXPECT_EQ(v.rcs(), 0);

  const std::string expected = hex(
    "00000000 00000000"  // ts
    "00000000"           // v
    "8c000000"           // cls 140
    "00000000"           // no axles
    "00000000"           // axgrps ""
    "8b000000"           // lane 139
    "00000000"           // no ads
    "00000000"           // flags
    "00000000 00000000"  // ets
    "008088c3"           // T -273
    "00000000"           // no trace
    "04000000 4e4f4e45"  // label "NONE"
    "00000000"           // no sss
    "06000000"           // cat
    "00000000"           // axconfig ""
    "00000000 00000000"  // prepend, append
    "00000000"           // opmodule ""
    "06000000 008088c3 008088c3 008088c3 008088c3 008088c3 008088c3"  // temps
    "00000000"           // Tidx
    "00000000"           // no aol
    "00000000 00000000"  // vol
    "00000000"           // no extra_xml
    "00000000"           // aux_text ""
    "00000000"           // acf
    "80510100"           // tzbias 86400
    "00000000");         // daf
  EXPECT_EQ(to_hex(body_of(v)), to_hex(expected));
}

TEST(KdrVehicle, AxlesAreFramedAndOrderedBeforeTheStrings)
{
  KDR_Vehicle v;
  v.axles = {KDR_Axle(5, 0.25f)};
  v.aol = {{{0, 1}, {12.5f, 3}}};
  const std::string bytes = body_of(v);
  // Offset 16 skips ts (8 bytes), v and cls. The 36 bytes are the axle count, a frame length of 24
  // for six floats, the floats themselves, and the empty axgrps length.
  EXPECT_EQ(to_hex(bytes.substr(16, 36)),
            to_hex(hex("01000000 18000000 00000000 00000000 0000a040 00000000 00000000 0000803e 00000000")));
  // aol: one entry, its index set {0, 1}, then the two floats.
  const std::string aol = hex("01000000 02000000 00000000 01000000 00004841 00004040");
  // aol is found by searching, since its offset depends on every member written before it.
  EXPECT_NE(bytes.find(aol), std::string::npos);
}

TEST(KdrVehicle, RoundTripRestoresEveryStoredMember)
{
  KDR_Vehicle v = full_vehicle();
  // aux_u32 and axgrp_values are not in the body, so after reading they hold defaults even though
  // the bytes match.
  v.aux_u32 = 5;
  v.axgrp_values = {{{0}, 1.0f}};
  const std::string bytes = body_of(v);
  const KDR_Vehicle back = read_body<KDR_Vehicle>(bytes, 50);
  EXPECT_EQ(body_of(back), bytes);
  EXPECT_EQ(back.v(), -12.5f);
  EXPECT_EQ(back.ets().seconds(), 1568118890);
  EXPECT_EQ(back.ts.microseconds(), 789000);
  EXPECT_EQ(back.axles[0].abw, 4.5f);
  EXPECT_EQ(back.aol, v.aol);
  EXPECT_EQ(back.daf, 1.1f);
  EXPECT_EQ(back.aux_u32, 0u);
  EXPECT_TRUE(back.axgrp_values.empty());
}

TEST(KdrVehicle, VersionGatesStopAtTheFirstMissingGroup)
{
  KDR_Vehicle source = full_vehicle();
  // Without axles the version-50 body reads the same below version 42 (no framing).
  source.axles.clear();
  const std::string bytes = body_of(source);
  const KDR_Vehicle defaults;
  // The number of gated groups each version reads: T, trace+label, sss,
  // cat..Tidx, aol+vol, extra_xml+aux_text, acf, tzbias, daf.
  const struct
  {
    unsigned version;
    int groups;
  } rows[] = {{23, 2}, {26, 2}, {27, 3}, {42, 3}, {43, 4}, {44, 5}, {45, 6}, {46, 7}, {47, 8}, {49, 8}, {50, 9}};
  for (const auto& row : rows) {
    // Each row reads the version-50 bytes at an older version. The reader stops at the first gated
    // group that version lacks, so later groups keep defaults. From the rows, 27 adds sss, 43
    // cat..Tidx, 44 aol and vol, 45 extra_xml and aux_text, 46 acf, 47 tzbias and 50 daf.
    const KDR_Vehicle v = read_body<KDR_Vehicle>(bytes, row.version);
    // flags and ets are read at every listed version.
    EXPECT_EQ(v.flags, source.flags) << row.version;
    EXPECT_EQ(v.ets().seconds(), source.ets().seconds()) << row.version;
    EXPECT_EQ(v.T, (row.groups >= 1 ? source : defaults).T) << row.version;
    EXPECT_EQ(v.label, (row.groups >= 2 ? source : defaults).label) << row.version;
    EXPECT_EQ(v.trace, (row.groups >= 2 ? source : defaults).trace) << row.version;
    EXPECT_EQ(v.sss, (row.groups >= 3 ? source : defaults).sss) << row.version;
    EXPECT_EQ(v.cat, (row.groups >= 4 ? source : defaults).cat) << row.version;
    EXPECT_EQ(v.temps, (row.groups >= 4 ? source : defaults).temps) << row.version;
    EXPECT_EQ(v.Tidx, (row.groups >= 4 ? source : defaults).Tidx) << row.version;
    EXPECT_EQ(v.aol, (row.groups >= 5 ? source : defaults).aol) << row.version;
    EXPECT_EQ(v.vol, (row.groups >= 5 ? source : defaults).vol) << row.version;
    EXPECT_EQ(v.extra_xml, (row.groups >= 6 ? source : defaults).extra_xml) << row.version;
    EXPECT_EQ(v.aux_text, (row.groups >= 6 ? source : defaults).aux_text) << row.version;
    EXPECT_EQ(v.acf, (row.groups >= 7 ? source : defaults).acf) << row.version;
    EXPECT_EQ(v.tzbias(), (row.groups >= 8 ? source : defaults).tzbias()) << row.version;
    EXPECT_EQ(v.daf, (row.groups >= 9 ? source : defaults).daf) << row.version;
  }
}

// The version-20 form: unframed axles of three floats, a legacy rcs total after
// the flags, and nothing after T.
std::string legacy_vehicle(unsigned version, unsigned axle_count)
{
  ACE_OutputCDR out = kdr_output_cdr();
  marshal_item(out, Timestamp(1000, 0));
  marshal_item(out, 25.6f);
  marshal_item(out, 5u);
  marshal_item(out, axle_count);
  // Each legacy axle is three floats, read as aux1, abw and w, so axle i gets abw 1 and w 2 + i.
  for (unsigned i = 0; i < axle_count; ++i) {
    marshal_item(out, 0.0f);
    marshal_item(out, 1.0f);
    marshal_item(out, 2.0f + static_cast<float>(i));
  }
  marshal_string(out, "111");
  marshal_item(out, 1u);
  marshal_vector(out, std::vector<float>{1.5f, 4.5f});
  marshal_item(out, 7u);
  marshal_item(out, 3.0f);  // legacy rcs total
  marshal_item(out, Timestamp(990, 0));
  marshal_item(out, 18.0f);
  // Versions 22 and above also carry trace and label.
  if (version >= 22) {
    marshal_set(out, std::set<unsigned>{4});
    marshal_string(out, "old");
  }
  return cdr_bytes(out);
}

TEST(KdrVehicle, LegacyFormSharesRcsAndSetsSpeedPerSample)
{
  // Version 20 shares the 3.0 total among three axles (1.0 each) and sets each v_per_sample to the
  // speed over 512: 25.6 / 512 = 0.05.
  const KDR_Vehicle v = read_body<KDR_Vehicle>(legacy_vehicle(20, 3), 20);
  ASSERT_EQ(v.axles.size(), 3u);
  for (const KDR_Axle& axle : v.axles) {
    EXPECT_EQ(axle.rcs, 1.0f);
    EXPECT_EQ(axle.v_per_sample, 25.6f / 512.0f);
    EXPECT_FLOAT_EQ(axle.v_per_sample, 0.05f);
    EXPECT_EQ(axle.abw, 1.0f);
    EXPECT_EQ(axle.aux2, 0.0f);
  }
  EXPECT_EQ(v.axles[2].w, 4.0f);
  EXPECT_EQ(v.axgrps, "111");
  EXPECT_EQ(v.ads, (std::vector<float>{1.5f, 4.5f}));
  EXPECT_EQ(v.flags, 7u);
  EXPECT_EQ(v.ets().seconds(), 990);
  EXPECT_EQ(v.T, 18.0f);
  EXPECT_EQ(v.label, "NONE");
  EXPECT_TRUE(v.trace.empty());

  // Two axles split the same total into 1.5 each; sss and cat are not in the legacy form and keep
  // their defaults.
  const KDR_Vehicle v22 = read_body<KDR_Vehicle>(legacy_vehicle(22, 2), 22);
  EXPECT_EQ(v22.axles[0].rcs, 1.5f);
  EXPECT_EQ(v22.label, "old");
  EXPECT_EQ(v22.trace, std::set<unsigned>{4});
  EXPECT_TRUE(v22.sss.empty());
  EXPECT_EQ(v22.cat, 6u);

  // Without axles the legacy total has nowhere to go; T is not stored below 15.
  const KDR_Vehicle v14 = read_body<KDR_Vehicle>(legacy_vehicle(14, 0), 14);
  EXPECT_EQ(v14.rcs(), 0);
  EXPECT_EQ(v14.ets().seconds(), 990);
  EXPECT_EQ(v14.T, -273);
}

TEST(KdrVehicle, NamesFollowWholeSeconds)
{
  KDR_Vehicle v;
  v.ts = Timestamp(0, 500000);
  const std::string base_rule = v.timestamp().str("-", true) + ".vehicle";
  EXPECT_EQ(v.name(), base_rule);
  v.ts = Timestamp(1, 500000);
  // The name is the timestamp string with a millisecond part plus ".vehicle", so 1 s and 500000 us
  // give "...-01-500.vehicle".
  EXPECT_EQ(v.name(), "1970-01-01-00-00-01-500.vehicle");
  // Microseconds of a second or more count as whole seconds.
  v.ts = Timestamp(0, 1500000);
  EXPECT_NE(v.name(), base_rule);

  v.assign_name("dir/stored.vehicle");
  // Here event_name is the last part of the assigned name; after set_ets it is built from ets with
  // ".event".
  EXPECT_EQ(v.event_name(), "stored.vehicle");
  v.set_ets(Timestamp("2019-09-10-12-34-50-000", "-"));
  EXPECT_EQ(v.event_name(), "2019-09-10-12-34-50-000.event");
}

TEST(KdrVehicle, SpeedAndRcsDistribution)
{
  KDR_Vehicle v;
  // With no axles, set_rcs has nowhere to store the total, so rcs() stays 0.
  v.set_rcs(3);
  EXPECT_EQ(v.rcs(), 0);
  v.axles.resize(3);
  // set_v stores speed over sample count on every axle (25.6 / 512), and set_rcs splits 1 evenly,
  // giving 1/3 per axle.
  v.set_v(25.6f, 512);
  v.set_rcs(1);
  for (const KDR_Axle& axle : v.axles) {
    EXPECT_EQ(axle.v_per_sample, 25.6f / 512.0f);
    EXPECT_EQ(axle.rcs, 1.0f / 3.0f);
  }
  v.set_v(-3, 0);
  EXPECT_EQ(v.v(), -3);
  EXPECT_EQ(v.axles[1].v_per_sample, 0);
}

TEST(KdrVehicle, SumsAreSinglePrecisionInAxleOrder)
{
  KDR_Vehicle v;
  // In float, 1 + 1e8 rounds back to 1e8, and subtracting 1e8 leaves 0; with the 1 added last the
  // sum is exactly 1.
  v.axles = {KDR_Axle(1, 1), KDR_Axle(1e8f, 1e8f), KDR_Axle(-1e8f, -1e8f)};
  // A double or reordered sum would give 1.
  EXPECT_EQ(v.gvw(), 0.0f);
  EXPECT_EQ(v.rcs(), 0.0f);
  v.axles = {KDR_Axle(1e8f, 0), KDR_Axle(-1e8f, 0), KDR_Axle(1, 0)};
  EXPECT_EQ(v.gvw(), 1.0f);
}

TEST(KdrVehicle, CopiesLeaveTheWorkingListAlone)
{
  KDR_Vehicle source = full_vehicle();
  source.aux_u32 = 9;
  source.axgrp_values = {{{0, 1}, 2.0f}};
  source.assign_name("src");

  // Copy construction drops axgrp_values but keeps aux_u32, the name and every stored member.
  const KDR_Vehicle copy(source);
  EXPECT_TRUE(copy.axgrp_values.empty());
  EXPECT_EQ(copy.aux_u32, 9u);
  EXPECT_EQ(copy.name(), source.name());
  EXPECT_EQ(body_of(copy), body_of(source));
  const std::unique_ptr<KDR_Object> clone(source.clone());
  EXPECT_EQ(body_of(*clone), body_of(source));

  KDR_Vehicle target;
  target.axgrp_values = {{{4}, 8.0f}};
  // Assignment keeps the target's own axgrp_values entry (index 4) while taking aux_u32 and the
  // body.
  target = source;
  EXPECT_EQ(target.axgrp_values.size(), 1u);
  EXPECT_EQ(*target.axgrp_values[0].first.begin(), 4u);
  EXPECT_EQ(target.aux_u32, 9u);
  EXPECT_EQ(body_of(target), body_of(source));
}

TEST(KdrVehicle, TagsAndBaseOperations)
{
  const KDR_Vehicle v;
  const KDR_Axle a;
  EXPECT_EQ(v.type_tag(), "vehicle");
  EXPECT_EQ(KDR_Vehicle::class_type_tag(), "vehicle");
  EXPECT_EQ(a.type_tag(), "axle");
  EXPECT_EQ(v.version(), 50u);
  EXPECT_EQ(a.version(), 50u);
  // create returns a fresh object of the same type, owned here by unique_ptr.
  const std::unique_ptr<KDR_Object> made(v.create());
  EXPECT_EQ(made->type_tag(), "vehicle");
  // Neither class supports object_lines; both throw.
  EXPECT_THROW(v.object_lines(), std::runtime_error);
  EXPECT_THROW(a.object_lines(), std::runtime_error);
}

TEST(KdrVehicle, DamagedListCountsAreRefused)
{
  // An axle count far beyond the bytes left.
  std::string bytes = hex("00000000 00000000 00000000 8c000000 ffffff00");
  // After ts, v and cls, this axle count exceeds the bytes left and raises underflow_error; the
  // count with all bits set raises a runtime_error.
  EXPECT_THROW(read_body<KDR_Vehicle>(bytes, 50), std::underflow_error);
  bytes = hex("00000000 00000000 00000000 8c000000 ffffffff");
  EXPECT_THROW(read_body<KDR_Vehicle>(bytes, 50), std::runtime_error);
}

} // namespace
