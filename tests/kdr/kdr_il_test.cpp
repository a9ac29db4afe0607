/*
 * Checks the influence line and its knots against their stored byte forms, from the 1728-byte
 * default body to the layouts older versions wrote, and checks the triangular default curve,
 * names, clearing and copy rules. The helpers knot and full_il build objects with known values.
 * body_of marshals an object, and demarshal reads bytes back at a given version through
 * InputBytes. form_at builds by hand the layout an old version wrote, so VersionGates can see
 * which fields a read changes; default_body_with splices bad counts into the default body at fixed
 * offsets. Expected errors are compared by message through error_of.
 */
#include "kdr/kdr_il.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "kdr/kdr_object_factory.h"
#include "support/bytes.h"
#include "support/errors.h"
#include "support/object_state.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

// Builds a knot field by field, so a test can give all six stored floats in one call.
KDR_IL_Knot knot(float position, float value, Intrvl<float> range_1, Intrvl<float> range_2)
{
  KDR_IL_Knot k;
  k.position = position;
  k.value = value;
  k.range_1 = range_1;
  k.range_2 = range_2;
  return k;
}

TEST(KdrIlKnot, BodyIsSixFloats)
{
  const KDR_IL_Knot k = knot(1, 2, {3, 4}, {-1, 0.5f});
  // Six four-byte floats in field order: position, value, then the lower and upper bound of each
  // range.
  const std::string bytes = hex("0000803f 00000040 00004040 00008040 000080bf 0000003f");
  EXPECT_EQ(to_hex(body_of(k)), to_hex(bytes));
  // With a shift of 3, one zero byte brings the body to a four-byte boundary, since alignment
  // counts from the stream start.
  EXPECT_EQ(body_of(k, 3), std::string(1, '\0') + bytes);
  // The knot's form is the same at both versions, so an old and a current reader give back the
  // same six floats.
  for (unsigned version : {1u, 50u}) {
    const KDR_IL_Knot back = read_body<KDR_IL_Knot>(bytes, version);
    EXPECT_EQ(body_of(back), bytes) << version;
  }
}

TEST(KdrIlKnot, StoredRangesAreRebuilt)
{
  // A range stored upside down reads back as its lower bound twice.
  const KDR_IL_Knot back = read_body<KDR_IL_Knot>(hex("00000000 00000000 0000a040 00000040 00000040 0000a040"), 50);
  // Stored as 5 then 2, range_1 keeps 5 for both ends; range_2, stored in order as 2 then 5, stays
  // as it is.
  EXPECT_EQ(back.range_1.lower(), 5);
  EXPECT_EQ(back.range_1.upper(), 5);
  EXPECT_EQ(back.range_2.lower(), 2);
  EXPECT_EQ(back.range_2.upper(), 5);

  // Bounds the stream cannot supply keep their values.
  InputBytes data(hex("0000803f 00000040 00004040"));
  // The three floats fill position, value and range_1's lower bound, so the preset upper bound 7
  // and both bounds of range_2 survive.
  KDR_IL_Knot cut = knot(0, 0, {-2, 7}, {8, 9});
  // A stream that runs out makes demarshal return false rather than throw.
  EXPECT_FALSE(cut.demarshal(data.in, 50, false));
  EXPECT_EQ(cut.range_1.lower(), 3);
  EXPECT_EQ(cut.range_1.upper(), 7);
  EXPECT_EQ(cut.range_2.lower(), 8);
  EXPECT_EQ(cut.range_2.upper(), 9);
}

TEST(KdrIlKnot, CopiesGetAFreshObjectPart)
{
  // Object_State exposes set_state, so the source carries a time, a stored name and a line that a
  // copy could take over.
  Object_State<KDR_IL_Knot> source;
  source.position = 4;
  source.range_2 = {1, 2};
  source.set_state(Timestamp(3, 4), "stored", {"line"});

  // Both the clone and the copy constructor give the knot a new object part: the time of copying,
  // a name built from that time, and no lines, while the body is the same.
  const std::unique_ptr<KDR_Object> clone(source.clone());
  const KDR_IL_Knot copy(source);
  for (const KDR_Object* o : {static_cast<const KDR_Object*>(clone.get()), static_cast<const KDR_Object*>(&copy)}) {
    EXPECT_EQ(body_of(*o), body_of(source));
    EXPECT_NE(o->timestamp().seconds(), 3) << "the time of copying";
    EXPECT_EQ(o->name(), o->timestamp().str("-", true) + ".il_knot");
    EXPECT_TRUE(lines_of(*o).empty());
  }

  // Assignment takes the time and the stored name, not the lines.
  KDR_IL_Knot assigned;
  // Unlike the copies above, assignment carries over the time 3 and the name "stored", but still
  // drops the lines.
  assigned = source;
  EXPECT_EQ(body_of(assigned), body_of(source));
  EXPECT_EQ(assigned.timestamp().seconds(), 3);
  EXPECT_EQ(assigned.name(), "stored");
  EXPECT_TRUE(lines_of(assigned).empty());
}

using Points = std::vector<KDR_IL::Point>;

const float inf = std::numeric_limits<float>::infinity();
const Timestamp when = Timestamp("2019-09-10-12-34-56-789", "-");

// Every stored field of an influence line away from its default.
template <class IL = KDR_IL>
IL full_il()
{
  IL il;
  il.il_time = when;
  il.lane = 2;
  il.vehicles.resize(2);
  il.vehicles[1].label = "car";
  il.sub_index = 4;
  il.ordinates = KDR_Interpolating_Vector({1, 2, 3}, 0.5f, 2);
  il.left_boundary = -3;
  il.left_support_positions = {-2, -1};
  il.peak_position = 0.5f;
  il.right_support_positions = {2};
  il.right_boundary = 3;
  il.step = 0.25f;
  il.float_setting_1 = 7;
  il.setting_1 = 2;
  il.setting_2 = 3;
  il.setting_3 = 4;
  il.knots_1 = {knot(1, 2, {3, 4}, {5, 6})};
  il.knots_2 = {knot(-1, 0, {0, 0}, {1, 1}), knot(0, 1, {2, 2}, {3, 3})};
  il.float_setting_2 = 9;
  il.set_points({{1, 2}});
  il.float_list = {5, 6};
  il.left_derivative = 1;
  il.right_derivative = -1;
  // file_name is set only to show that a round trip loses it, because the body never carries it.
  il.file_name = "kept.il";
  return il;
}

TEST(KdrIl, DefaultLine)
{
  KDR_IL il;
  const KDR_Interpolating_Vector& curve = il.ordinates;
  // 201 values starting at x0 -1 in steps of 0.01 reach 1 at index 200.
  ASSERT_EQ(curve.values.size(), 201u);
  EXPECT_EQ(curve.x0, -1);
  EXPECT_EQ(curve.dx, 0.01f);
  EXPECT_EQ(curve.interp_method, 0u);
  EXPECT_EQ(curve.x_first(), -1);
  // 200 steps of 0.01 in single precision fall just short of 1.
  EXPECT_FLOAT_EQ(curve.x_last(), 1);
  // The triangle rises linearly from 0 at index 0 to 1 at index 100 and falls back to 0 at index
  // 200.
  const std::pair<size_t, float> listed[] = {{0, 0}, {50, 0.5f}, {100, 1}, {150, 0.5f}, {200, 0}};
  for (const auto& [index, value] : listed)
    EXPECT_EQ(curve.values[index], value) << index;
  for (size_t i = 0; i < 201; ++i)
    EXPECT_NEAR(curve.values[i], i == 0 || i == 200 ? 0 : 1 - std::fabs(int(i) - 100) / 100.0, 1e-6) << i;
  EXPECT_EQ(il.left_boundary, -1);
  EXPECT_EQ(il.right_boundary, 1);
  EXPECT_EQ(il.step, 0.01f);
  EXPECT_EQ(il.sub_index, -1);
  EXPECT_EQ(il.setting_1, 1u);
  EXPECT_EQ(il.float_setting_1, 0.5f);
  EXPECT_EQ(il.left_derivative, inf);
  // The default name joins the time with lane + 1 and sub_index + 1, so lane 0 and sub_index -1
  // give "_1_0".
  EXPECT_EQ(il.name(), il.il_time.str("-", true) + "_1_0.il");
  // The M1 variant starts from the same default curve.
  EXPECT_EQ(KDR_IL_M1().ordinates.values, curve.values);
}

TEST(KdrIl, DefaultBody)
{
  KDR_IL il;
  il.il_time = Timestamp(0x11223344, 0x55);
  const std::string body = body_of(il);
  // 24 header bytes, 1636 curve bytes and 68 bytes of geometry, settings, knots, points, list and
  // derivatives add up to 1728.
  ASSERT_EQ(body.size(), 1728u);
  EXPECT_EQ(to_hex(body.substr(0, 36)), to_hex(hex("44332211 55000000"  // il_time
                                                   "00000000 00000000"  // lane, no vehicles
                                                   "ffffffff"           // sub_index
                                                   "64060000"           // the curve's 1636 bytes
                                                   "0ad7233c 000080bf"  // dx 0.01, x0 -1
                                                   "c9000000")));       // 201 values
  // The curve fills offsets 24 to 1659, right after its byte count, and matches the curve
  // marshalled on its own.
  EXPECT_EQ(body.substr(24, 1636), body_of(il.ordinates));
  // The tail from offset 1660 is 17 four-byte words; the last two are the line's derivatives,
  // which are infinite by default.
  EXPECT_EQ(to_hex(body.substr(1660)), to_hex(hex("000080bf 00000000"  // left boundary, supports
                                                  "00000000 00000000"  // peak, supports
                                                  "0000803f 0ad7233c"  // right boundary, step
                                                  "0000003f"           // float_setting_1
                                                  "01000000 00000000 00000000"
                                                  "00000000 00000000"  // knots
                                                  "00000000 00000000"  // points, float_setting_2
                                                  "00000000"           // float_list
                                                  "0000807f 0000807f")));
  // A shift of 2 puts two zero bytes of padding in front of the same body.
  EXPECT_EQ(body_of(il, 2), std::string(2, '\0') + body);
  KDR_IL_M1 m1;
  // Assigning through the base reference copies every stored field into the M1 object, which then
  // marshals to the same body.
  static_cast<KDR_IL&>(m1) = il;
  EXPECT_EQ(body_of(m1), body) << "the same form";
}

template <class IL>
void expect_round_trip()
{
  const IL il = full_il<IL>();
  const std::string body = body_of(il);
  IL back;
  InputBytes data(body);
  // At version 50 the read consumes every byte and gives back the body that was written.
  EXPECT_TRUE(back.demarshal(data.in, 50, false));
  EXPECT_EQ(data.in.length(), 0u);
  EXPECT_EQ(body_of(back), body);
  EXPECT_EQ(back.vehicles[1].label, "car");
  EXPECT_EQ(back.knots_2[1].range_2.upper(), 3);
  EXPECT_EQ(back.points(), (Points{{1, 2}}));
  EXPECT_EQ(back.ordinates.values, il.ordinates.values);
  EXPECT_EQ(back.right_derivative, -1);
  EXPECT_EQ(back.file_name, "") << "not stored";
}

TEST(KdrIl, RoundTrip)
{
  expect_round_trip<KDR_IL>();
  expect_round_trip<KDR_IL_M1>();
}

// The form a writer of `version` gave the line: fields appear with the versions
// that introduced them, and below 42 the curve and the knots have no byte count.
std::string form_at(const KDR_IL& il, unsigned version)
{
  // Fields go out in the order a reader at `version` expects, each behind the same version check
  // that gates it on reading.
  ACE_OutputCDR out = kdr_output_cdr();
  marshal_item(out, il.il_time);
  marshal_item(out, il.lane);
  // The vehicle count is written as a bare 0, which matches the source after VersionGates clears
  // its vehicles.
  if (version > 5)
    marshal_item(out, 0u);
  if (version > 6)
    marshal_item(out, il.sub_index);
  const KDR_Interpolating_Vector& curve = il.ordinates;
  marshal_item(out, curve.dx);
  marshal_item(out, curve.x0);
  marshal_vector(out, curve.values);
  // The abscissas and the interpolation method join the curve only after version 17, and the
  // curve's end derivatives only after 23.
  if (version > 17) {
    marshal_vector(out, curve.abscissas);
    marshal_item(out, curve.interp_method);
  }
  if (version > 23) {
    marshal_item(out, curve.left_derivative);
    marshal_item(out, curve.right_derivative);
  }
  if (version > 16) {
    marshal_item(out, il.left_boundary);
    marshal_set(out, il.left_support_positions);
    marshal_item(out, il.peak_position);
    marshal_set(out, il.right_support_positions);
    marshal_item(out, il.right_boundary);
    marshal_item(out, il.step);
    marshal_item(out, il.float_setting_1);
    marshal_item(out, il.setting_1);
    marshal_item(out, il.setting_2);
    marshal_item(out, il.setting_3);
  }
  if (version > 18) {
    // Each knot list is a count followed by the knots' bodies, with no byte count in front.
    for (const auto* knots : {&il.knots_1, &il.knots_2}) {
      marshal_item(out, static_cast<unsigned>(knots->size()));
      for (const KDR_IL_Knot& k : *knots)
        k.marshal(out);
    }
    if (version > 19)
      marshal_elements(out, il.points());
    marshal_item(out, il.float_setting_2);
  }
  if (version > 20)
    marshal_vector(out, il.float_list);
  // The line's own derivatives come last and only after version 23.
  if (version > 23) {
    marshal_item(out, il.left_derivative);
    marshal_item(out, il.right_derivative);
  }
  return cdr_bytes(out);
}

TEST(KdrIl, VersionGates)
{
  KDR_IL source = full_il();
  // Vehicles are cleared so that the count of 0 form_at writes agrees with the source.
  source.vehicles.clear();
  const struct
  {
    unsigned version;
    bool vehicles, sub_index, geometry, abscissas, knots, points, float_list, derivatives;
  } rows[] = {
    {5, false, false, false, false, false, false, false, false},
    {6, true, false, false, false, false, false, false, false},
    {7, true, true, false, false, false, false, false, false},
    {16, true, true, false, false, false, false, false, false},
    {17, true, true, true, false, false, false, false, false},
    {18, true, true, true, true, false, false, false, false},
    {19, true, true, true, true, true, false, false, false},
    {20, true, true, true, true, true, true, false, false},
    {21, true, true, true, true, true, true, true, false},
    {23, true, true, true, true, true, true, true, false},
    {24, true, true, true, true, true, true, true, true},
  };
  for (const auto& row : rows) {
    KDR_IL back;
    // Each field of back is preset away from both the default and the source, so a field a version
    // does not read still shows its preset value.
    back.vehicles.resize(1);
    back.sub_index = 8;
    back.knots_1.resize(3);
    back.float_setting_2 = 4;
    back.set_points({{7, 7}});
    back.float_list = {8};
    // The derivatives are preset to 3 yet come back infinite when not read: below version 24 the
    // reader sets them to infinity instead of leaving them.
    back.left_derivative = 3;
    back.right_derivative = 3;
    InputBytes data(form_at(source, row.version));
    // The result is not checked here; good_bit and an empty stream show that the whole form was
    // consumed cleanly.
    back.demarshal(data.in, row.version, false);
    SCOPED_TRACE(row.version);
    EXPECT_TRUE(data.in.good_bit());
    EXPECT_EQ(data.in.length(), 0u);
    EXPECT_EQ(back.il_time.seconds(), when.seconds());
    EXPECT_EQ(back.lane, 2u);
    // From version 6 on, the stored count of 0 replaces the preset single vehicle; before that the
    // one vehicle stays.
    EXPECT_EQ(back.vehicles.size(), row.vehicles ? 0u : 1u);
    EXPECT_EQ(back.sub_index, row.sub_index ? 4 : 8);
    EXPECT_EQ(back.ordinates.values, source.ordinates.values);
    // Below 18 the curve keeps the abscissas it had: those of the default line.
    EXPECT_EQ(back.ordinates.abscissas.size(), row.abscissas ? 3u : 201u);
    // Without a geometry of their own the boundaries are the curve's ends.
    EXPECT_EQ(back.left_boundary, row.geometry ? -3 : -1);
    EXPECT_EQ(back.right_boundary, row.geometry ? 3 : KDR_IL().ordinates.x_last());
    EXPECT_EQ(back.step, row.geometry ? 0.25f : 0.01f);
    // Without a stored geometry, setting_3 is the default 0 rather than the source's 4.
    EXPECT_EQ(back.setting_3, row.geometry ? 4u : 0u);
    EXPECT_EQ(back.left_support_positions.size(), row.geometry ? 2u : 0u);
    EXPECT_EQ(back.knots_1.size(), row.knots ? 1u : 3u);
    EXPECT_EQ(back.knots_2.size(), row.knots ? 2u : 0u);
    EXPECT_EQ(back.float_setting_2, row.knots ? 9 : 4);
    EXPECT_EQ(back.points(), (row.points ? Points{{1, 2}} : Points{{7, 7}}));
    EXPECT_EQ(back.float_list, (row.float_list ? std::vector<float>{5, 6} : std::vector<float>{8}));
    EXPECT_EQ(back.left_derivative, row.derivatives ? 1 : inf);
    EXPECT_EQ(back.right_derivative, row.derivatives ? -1 : inf);
    // A curve whose tables differ in length evaluates without reading past either.
    EXPECT_NO_THROW(back.ordinates.y(-0.5f, true, false));
    EXPECT_NO_THROW(back.ordinates.y(0.99f, true, false));
    EXPECT_NO_THROW(back.samples(0.1f));
    // samples(0) lists the stored points: three values against 201 leftover abscissas give three
    // points, as many as both tables hold.
    EXPECT_EQ(back.samples(0).size(), 3u);
  }
}

// The default line's body, cut at `offset` and followed by `rest`.
std::string default_body_with(size_t offset, const std::string& rest)
{
  // The cut offset counts from the start of the default body, so each row replaces everything from
  // a known field onward.
  return body_of(KDR_IL()).substr(0, offset) + hex(rest);
}

TEST(KdrIl, KnotPointAndListCounts)
{
  // These offsets follow DefaultBody's layout: 1660 plus 40 bytes of boundaries, supports, step
  // and settings gives 1700; the two knot counts end at 1708; the point count and float_setting_2
  // end at 1716.
  const size_t knots_at = 1700, points_at = 1708, list_at = 1716;
  const struct
  {
    const char* what;
    std::string bytes;
    const char* error;
  } rows[] = {
    {"knot count missing", default_body_with(knots_at, "0000"), "Invalid ACE_Message_Block contents"},
    {"knot count over the limit", default_body_with(knots_at, "01000001"), "Demarshalled length exceeds limit"},
    {"knot count beyond the bytes left", default_body_with(knots_at, "d0070000"),
     "Invalid ACE_Message_Block contents"},
    {"point count missing", default_body_with(points_at, ""), "Invalid ACE_Message_Block contents"},
    {"point count over the limit", default_body_with(points_at, "ffffffff"), "Demarshalled length exceeds limit"},
    {"point count beyond the bytes left", default_body_with(points_at, "01040000 00000000"),
     "Invalid ACE_Message_Block contents"},
    {"list count missing", default_body_with(list_at, "00"), "Invalid ACE_Message_Block contents"},
    {"list count over the limit", default_body_with(list_at, "01000001"), "Demarshalled length exceeds limit"},
    {"list count beyond the bytes left", default_body_with(list_at, "01080000"),
     "Invalid ACE_Message_Block contents"},
  };
  for (const auto& row : rows) {
    KDR_IL il;
    InputBytes data(row.bytes);
    // Each bad count surfaces as an error thrown from demarshal, and its message shows whether the
    // count was cut short, over the limit or larger than the bytes left.
    EXPECT_EQ(error_of([&] { il.demarshal(data.in, 50, false); }), row.error) << row.what;
  }

  // Points and floats end at the first one the stream cannot supply.
  // (The float list's count cannot be read after points cut short.)
  KDR_IL cut;
  cut.float_list = {9, 9, 9};
  // A count of three points followed by three floats gives one whole point and then a float with
  // no partner.
  InputBytes points(default_body_with(points_at, "03000000 0000803f 00000040 00004040"));
  EXPECT_EQ(error_of([&] { cut.demarshal(points.in, 50, false); }), "Invalid ACE_Message_Block contents");
  // The whole first point is kept, even though the read as a whole ends in an error.
  EXPECT_EQ(cut.points(), (Points{{1, 2}}));
  InputBytes list(default_body_with(list_at, "03000000 0000803f"));
  // A float list cut short does not throw here, since an uncaught exception would fail the test;
  // the list keeps the one float present and replaces the earlier 9s.
  cut.demarshal(list.in, 50, false);
  EXPECT_EQ(cut.float_list, std::vector<float>{1});
}

TEST(KdrIl, DefaultCurves)
{
  const struct
  {
    const char* what;
    float left, right, peak, step;
    std::vector<float> samples;
  } rows[] = {
    {"both boundaries positive: the apex in the middle", 0.2f, 1.0f, 5, 0.1f,
     {0, 0.625f, 1.25f, 1.875f, 2.5f, 1.875f, 1.25f, 0.625f, 0}},
    {"a boundary at 0: the apex in the middle", 0, 1, 0.9f, 0.25f, {0, 1, 2, 1, 0}},
    {"-0.05 / 0.1 rounds away from zero to -1", -0.05f, 0.15f, 0, 0.1f, {0, 10, 10 / 3.0f, 0}},
    {"no interior sample", 0, 0.01f, 0, 0.01f, {0, 0}},
  };
  for (const auto& row : rows) {
    KDR_IL il;
    il.left_boundary = row.left;
    il.right_boundary = row.right;
    il.peak_position = row.peak;
    il.step = row.step;
    // generate_default_il rebuilds the curve from the boundaries, the peak and the step.
    il.generate_default_il();
    const KDR_Interpolating_Vector& curve = il.ordinates;
    // The sample count is the span over the step plus one: (1.0 - 0.2) / 0.1 gives 8 steps and 9
    // samples, with the apex 2.5 at index 4.
    ASSERT_EQ(curve.values.size(), row.samples.size()) << row.what;
    for (size_t i = 0; i < row.samples.size(); ++i)
      EXPECT_NEAR(curve.values[i], row.samples[i], 2e-6) << row.what << " " << i;
    EXPECT_EQ(curve.x0, row.left) << row.what;
    EXPECT_EQ(curve.dx, row.step) << row.what;
    // The abscissas lie on the grid that starts at left and advances by step, as the second point
    // shows.
    EXPECT_EQ(curve.abscissas[1], row.left + row.step) << row.what;
  }
}

TEST(KdrIl, DefaultCurveRefusals)
{
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct
  {
    const char* what;
    float left, right, peak, step;
    const char* error;
  } rows[] = {
    {"peak outside the boundaries", -1, 1, 1.5f, 0.01f, "vu::irregular_interpolation()"},
    {"equal boundaries", 1, 1, 0, 0.01f, "KDR_IL::generate_default_il()"},
    {"boundaries the wrong way round", 1, -1, 0, 0.01f, "KDR_IL::generate_default_il()"},
    {"NaN boundary", nan, 1, 0, 0.01f, "KDR_IL::generate_default_il()"},
    {"infinite boundary", -1, inf, 0, 0.01f, "KDR_IL::generate_default_il()"},
    {"zero step", -1, 1, 0, 0, "KDR_IL::generate_default_il()"},
    {"negative step", -1, 1, 0, -0.01f, "KDR_IL::generate_default_il()"},
    {"NaN step", -1, 1, 0, nan, "KDR_IL::generate_default_il()"},
    {"infinite step", -1, 1, 0, inf, "KDR_IL::generate_default_il()"},
    {"more samples than a reader takes", -1, 1, 0, 1e-7f, "KDR_IL::generate_default_il()"},
    {"indices beyond 64 bits", -3e38f, 3e38f, 0, 1e-38f, "KDR_IL::generate_default_il()"},
  };
  for (const auto& row : rows) {
    KDR_IL il;
    // The curve's body is kept from before the call, to show that a refusal leaves the curve
    // untouched.
    const std::string before = body_of(il.ordinates);
    il.left_boundary = row.left;
    il.right_boundary = row.right;
    il.peak_position = row.peak;
    il.step = row.step;
    // Each refusal is a std::invalid_argument naming the function that refused. A peak outside
    // boundaries that straddle zero is refused by the interpolation helper, whereas in
    // DefaultCurves, where both boundaries are positive, the apex goes in the middle whatever the
    // peak.
    EXPECT_EQ(error_of<std::invalid_argument>([&] { il.generate_default_il(); }), row.error) << row.what;
    // Even the refusals for too many samples or indices come before the curve is changed.
    EXPECT_EQ(body_of(il.ordinates), before) << row.what;
  }
}

TEST(KdrIl, Names)
{
  KDR_IL il;
  il.il_time = when;
  EXPECT_EQ(il.name(), "2019-09-10-12-34-56-789_1_0.il");
  il.lane = 2;
  il.sub_index = INT_MAX;
  // lane and sub_index are shown one higher; INT_MAX plus one prints as 2147483648, so that sum
  // does not overflow an int.
  EXPECT_EQ(il.name(), "2019-09-10-12-34-56-789_3_2147483648.il");
  KDR_IL_M1 m1;
  m1.il_time = when;
  EXPECT_EQ(m1.name(), "2019-09-10-12-34-56-789_1_0.m1il");

  // set_name keeps the directory and stem and puts the type's own extension in place of .txt.
  il.set_name("dir/run.txt");
  m1.set_name("dir/run.txt");
  EXPECT_EQ(il.name(), "dir/run.il");
  EXPECT_EQ(m1.name(), "dir/run.m1il");

  // Without a time, the object's own rule.
  Object_State<KDR_IL> unnamed;
  // clear zeroes il_time, so the name falls back to the object part's own rule.
  unnamed.clear();
  EXPECT_EQ(unnamed.name(), unnamed.timestamp().str("-", true) + ".il");
  unnamed.set_state(Timestamp(1, 0), "dir/stored.il", {});
  // With a stored name set, the name is the last part of its path.
  EXPECT_EQ(unnamed.name(), "stored.il");
}

TEST(KdrIl, Clear)
{
  KDR_IL il = full_il();
  // clear empties the curve's tables, supports, knots and points and resets the time, lane and
  // sub_index, but keeps dx.
  il.clear();
  EXPECT_TRUE(il.ordinates.values.empty());
  EXPECT_TRUE(il.ordinates.abscissas.empty());
  EXPECT_EQ(il.ordinates.dx, 0.5f);
  EXPECT_TRUE(il.left_support_positions.empty());
  EXPECT_TRUE(il.right_support_positions.empty());
  EXPECT_TRUE(il.knots_1.empty());
  EXPECT_TRUE(il.knots_2.empty());
  EXPECT_TRUE(il.points().empty());
  EXPECT_EQ(il.il_time.seconds(), 0);
  EXPECT_EQ(il.lane, 0u);
  EXPECT_EQ(il.sub_index, -1);
  // Geometry, settings and vehicles stay.
  EXPECT_EQ(il.left_boundary, -3);
  EXPECT_EQ(il.step, 0.25f);
  EXPECT_EQ(il.float_list, (std::vector<float>{5, 6}));
  EXPECT_EQ(il.vehicles.size(), 2u);
  EXPECT_EQ(il.setting_2, 3u);
  EXPECT_EQ(il.left_derivative, 1);
  // Once the time is cleared, the name comes from file_name.
  EXPECT_EQ(il.name(), "kept.il");

  EXPECT_TRUE(il.samples(0).empty());
  // With empty tables both ends sit at 0, so resampling gives only the two zero end points.
  EXPECT_EQ(il.samples(0.1f), (Points{{0, 0}, {0, 0}}));
}

TEST(KdrIl, SamplesAndPoints)
{
  KDR_IL il;
  // A step of 0 lists the stored points, one for each value.
  EXPECT_EQ(il.samples(0).size(), 201u);
  const Points resampled = il.samples(0.25f);
  // From -1 in steps of 0.25, index 2 falls at -0.5 on the rising side with value 0.5 and index 4
  // at the apex 0 with value 1, while the ends carry 0.
  ASSERT_GE(resampled.size(), 7u);
  EXPECT_EQ(resampled.front(), (KDR_IL::Point{-1, 0}));
  EXPECT_EQ(resampled.back(), (KDR_IL::Point{il.ordinates.x_last(), 0}));
  EXPECT_EQ(resampled[4], (KDR_IL::Point{0, 1}));
  EXPECT_EQ(resampled[2], (KDR_IL::Point{-0.5f, 0.5f}));

  // set_points sorts by x, then by y for equal x, and keeps both points at x 1.
  il.set_points({{1, 2}, {0, 5}, {1, 1}});
  EXPECT_EQ(il.points(), (Points{{0, 5}, {1, 1}, {1, 2}}));
}

TEST(KdrIl, CopiesAndAssignment)
{
  Object_State<KDR_IL_Knot> stamped;
  stamped.set_state(Timestamp(3, 0), "knot", {});
  Object_State<KDR_IL> il;
  static_cast<KDR_IL&>(il) = full_il();
  // Assigning a knot carries over its time, so the knot inside the line holds 3 before the line is
  // copied.
  il.knots_1[0] = stamped;
  ASSERT_EQ(il.knots_1[0].timestamp().seconds(), 3);
  il.set_state(Timestamp(5, 0), "stored", {"line"});

  // Unlike a knot's copy, a line's copy constructor keeps file_name, the time and the lines.
  const KDR_IL copy(il);
  EXPECT_EQ(body_of(copy), body_of(il));
  EXPECT_EQ(copy.file_name, "kept.il");
  EXPECT_EQ(copy.timestamp().seconds(), 5);
  EXPECT_EQ(lines_of(copy), std::vector<std::string>{"line"});
  // The knots inside are still copied the knot way and lose the time 3.
  EXPECT_NE(copy.knots_1[0].timestamp().seconds(), 3) << "knots are copied with fresh object parts";

  KDR_IL assigned;
  // Assignment keeps file_name and the time but, as with knots, not the lines.
  assigned = il;
  EXPECT_EQ(body_of(assigned), body_of(il));
  EXPECT_EQ(assigned.file_name, "kept.il");
  EXPECT_EQ(assigned.timestamp().seconds(), 5);
  EXPECT_TRUE(lines_of(assigned).empty());

  // The factory builds an object from its type tag, and clone keeps both the M1 dynamic type and
  // the tag.
  const std::unique_ptr<KDR_Object> m1(kdr_object::factory("m1il"));
  const std::unique_ptr<KDR_Object> clone(m1->clone());
  EXPECT_EQ(clone->type_tag(), "m1il");
  EXPECT_NE(dynamic_cast<KDR_IL_M1*>(clone.get()), nullptr);
}

} // namespace
