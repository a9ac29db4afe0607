/*
 * Checks that an acquisition-data block writes and reads its fields in the form each format
 * version uses, turns sample indices into times from its anchors, and names itself from those
 * times. Byte fragments are joined into per-version forms, and each read is followed by a marker
 * or an error check, so a test sees where reading stopped and what was kept. anchors_of flattens
 * the anchor container into plain numbers so expectations can be written as literals. The
 * time-zone test restores TZ before it returns, because a default block takes its anchor offset
 * from the local zone when it is made.
 */
#include "kdr/kdr_acq_data.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "kdr/kdr_packed_object.h"
#include "support/bytes.h"
#include "support/errors.h"
#include "support/object_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Sample_Times = KDR_ACQ_Data::Sample_Times;

// 2019-09-10 12:34:56.789
const Timestamp t0(1568118896, 789000);

// Returns the text error_of reports for the read, "no exception" on success. The block is not
// reset first, so after a failure it keeps whatever was read before the stream gave out.
std::string read_into(KDR_ACQ_Data& block, const std::string& bytes, unsigned version)
{
  InputBytes data(bytes);
  return error_of([&] { block.demarshal(data.in, version, false); });
}

// Each anchor becomes (index, ((seconds, microseconds), offset)) in the container's own iteration
// order, and the expected literals in the tests follow that order.
std::vector<std::pair<unsigned, std::pair<std::pair<int, int>, int>>> anchors_of(const KDR_ACQ_Data& block)
{
  std::vector<std::pair<unsigned, std::pair<std::pair<int, int>, int>>> a;
  for (const auto& anchor : block.sample_times())
    a.push_back({anchor.first,
                 {{anchor.second.first.seconds(), anchor.second.first.microseconds()}, anchor.second.second}});
  return a;
}

// A block with every member away from its default.
KDR_ACQ_Data full_block()
{
  KDR_ACQ_Data block;
  block.sampling_rate_ = 3;
  block.word_a_ = 0x11;
  block.word_b_ = -5;
  // The two anchors carry different offsets, and the second time differs from t0 in both seconds
  // and microseconds, so a swapped or dropped field changes the written bytes.
  block.sample_times_ = {{0, {t0, 3600}}, {1000, {Timestamp(t0.seconds() + 1, 0), 7200}}};
  block.temp_and_volt_.readings_ = {{"U", 12.0f}};
  // One default-made channel of each kind is enough for the channel counts and nested bodies to
  // appear in the form.
  block.analogue_.resize(1);
  block.digital_.resize(1);
  return block;
}

// head holds the fields written before the first nested body. offsets is the only part form_50 has
// beyond form_46.
const std::string head = "03000000 01000000 11000000 02000000"
                         "00000000 7098775d 080a0c00"
                         "e8030000 7198775d 00000000";
const std::string readings = "01000000 01000000 55 000000 00004041";
const std::string analogue = "00000000 00000000 0000803f 00000000 00000000 00000000 00000000";
const std::string digital = "00000000 00000000 0000803f 00000000 00000000";
const std::string offsets = "100e0000 201c0000";

const std::string form_50 = head + "10000000" + readings + "fbffffff" + "1d000000" + analogue + "00 000000" +
                            "01000000 14000000" + digital + offsets;
const std::string form_46 = head + "10000000" + readings + "fbffffff" + "1d000000" + analogue + "00 000000" +
                            "01000000 14000000" + digital;
// No byte counts before the nested bodies, and a channel without its flag.
const std::string form_41 = head + readings + "fbffffff" + analogue + "01000000" + digital;

TEST(KdrAcqData, FormAcrossVersions)
{
  // At shift 3 one zero byte comes first, which brings the first word to offset 4 from the stream
  // start.
  EXPECT_EQ(to_hex(body_of(full_block())), to_hex(hex(form_50)));
  EXPECT_EQ(to_hex(body_of(full_block(), 3)), to_hex(hex("00" + form_50)));

  // Versions 47 and 50 read the stored offsets. Older versions leave 86400 in every anchor.
  const struct
  {
    unsigned version;
    std::string bytes;
    int offset_0;
    int offset_1000;
  } rows[] = {
    {50, form_50, 3600, 7200},
    {47, form_50, 3600, 7200},
    {46, form_46, 86400, 86400},
    {42, form_46, 86400, 86400},
    {41, form_41, 86400, 86400},
  };
  for (const auto& row : rows) {
    // Starting with three analogue and two digital channels shows that reading resizes both to the
    // stream's counts of one, rather than appending to them or keeping the extras.
    KDR_ACQ_Data block;
    block.analogue_.resize(3);
    block.digital_.resize(2);
    // If the marker reads back intact, the read consumed exactly the form: it neither stopped
    // short nor ran into the marker.
    InputBytes data(hex(row.bytes) + hex("efbeadde"));
    block.demarshal(data.in, row.version, false);
    unsigned marker = 0;
    EXPECT_TRUE(data.in.read_ulong(marker));
    EXPECT_EQ(marker, 0xdeadbeefu) << row.version;
    EXPECT_EQ(block.sampling_rate_, 3u);
    EXPECT_EQ(block.word_a_, 0x11u);
    EXPECT_EQ(block.word_b_, -5);
    EXPECT_EQ(anchors_of(block), (decltype(anchors_of(block)){{0, {{t0.seconds(), 789000}, row.offset_0}},
                                                             {1000, {{t0.seconds() + 1, 0}, row.offset_1000}}}))
        << row.version;
    EXPECT_EQ(block.temp_and_volt_.readings_, (std::map<std::string, float>{{"U", 12.0f}}));
    EXPECT_EQ(block.analogue_.size(), 1u);
    EXPECT_EQ(block.digital_.size(), 1u);
    // Older versions leave 86400 where the stored offsets would be, so their block writes bytes
    // other than form_50.
    if (row.version >= 47) {
      EXPECT_EQ(body_of(block), hex(form_50));
    }
  }
}

TEST(KdrAcqData, AnchorsAsStored)
{
  // Times are normalised; an index that comes again keeps its last time and offset.
  const std::string bytes = hex("00020000 00000000 00000000 03000000"
                                "05000000 05000000 60e31600"
                                "07000000 01000000 00000000"
                                "05000000 09000000 00000000"
                                "00000000 00000000 ffffff7f 00000000"
                                "01000000 02000000 03000000");
  KDR_ACQ_Data block;
  // The expectation shows the third trailing offset going to the repeated index 5 and the second
  // to index 7. Offsets pair with anchor entries in stream order, and a repeated index replaces
  // the earlier entry, offset included.
  EXPECT_EQ(read_into(block, bytes, 50), "no exception");
  EXPECT_EQ(anchors_of(block), (decltype(anchors_of(block)){{5, {{9, 0}, 3}}, {7, {{1, 0}, 2}}}));

  // Version 40: nested bodies without byte counts, no offsets.
  const std::string old = hex("00020000 00000000 00000000 01000000 00000000 05000000 60e31600"
                              "00000000 ffffff7f 00000000");
  // The block still held two anchors from the previous read, yet only index 0 remains. Reading
  // therefore replaces the anchor set rather than merging into it, and without stored offsets the
  // anchor gets 86400.
  EXPECT_EQ(read_into(block, old, 40), "no exception");
  EXPECT_EQ(anchors_of(block), (decltype(anchors_of(block)){{0, {{6, 500000}, 86400}}}));
}

TEST(KdrAcqData, DefaultBlock)
{
  // Taking a clock reading on each side of construction pins the default anchor to a time taken
  // while the block was made.
  const ACE_Time_Value before = Timestamp::now();
  const KDR_ACQ_Data block;
  const ACE_Time_Value after = Timestamp::now();
  EXPECT_EQ(block.sampling_rate_, 512u);
  EXPECT_EQ(block.word_a_, 0u);
  // word_b_ defaults to the largest 32-bit signed value.
  EXPECT_EQ(block.word_b_, 2147483647);
  const Sample_Times times = block.sample_times();
  ASSERT_EQ(times.size(), 1u);
  const auto& anchor = *times.begin();
  EXPECT_EQ(anchor.first, 0u);
  EXPECT_LE(before, anchor.second.first.time_value());
  EXPECT_LE(anchor.second.first.time_value(), after);
  EXPECT_EQ(block.name(), anchor.second.first.str("-", true) + ".acqdata");
  EXPECT_TRUE(block.analogue_.empty());
  EXPECT_TRUE(block.digital_.empty());
  EXPECT_TRUE(block.temp_and_volt_.readings_.empty());
}

// The anchor's offset is that of the local zone when the block is made.
TEST(KdrAcqData, DefaultBlockFormInZones)
{
  const char* const saved = std::getenv("TZ");
  // The value is copied into a string because the setenv calls below may invalidate the pointer
  // getenv returned.
  const std::string saved_tz = saved != nullptr ? saved : "";
  const struct
  {
    const char* tz;
    const char* offset;
  } rows[] = {
    {"UTC", "00000000"},
    // Summer time all year: two hours ahead of UTC, and four hours behind it.
    {"CET-1CEST-2,0/0,J365/25", "201c0000"},
    {"EST5EDT,0/0,J365/25", "c0c7ffff"},
  };
  for (const auto& row : rows) {
    setenv("TZ", row.tz, 1);
    // tzset re-reads TZ, so the block made next takes its offset from the new zone.
    tzset();
    KDR_ACQ_Data block;
    // Forcing the anchor time to t0 leaves only the final offset word differing between rows. The
    // offset still comes from the zone in force at construction.
    block.sample_times_.begin()->second.first = t0;
    EXPECT_EQ(to_hex(body_of(block)), to_hex(hex("00020000 00000000 00000000 01000000 00000000 7098775d 080a0c00"
                                                 "04000000 00000000 ffffff7f 00000000" +
                                                 std::string(row.offset))))
        << row.tz;
  }
  // Restores the caller's TZ, or removes it if there was none, and re-reads it so later tests run
  // in the original zone.
  if (saved != nullptr)
    setenv("TZ", saved_tz.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

Timestamp at(const KDR_ACQ_Data& block, size_t index, bool nearest)
{
  return block.timestamp(index, nearest);
}

TEST(KdrAcqData, SampleTimes)
{
  const Timestamp a(1000, 0);
  const Timestamp b(2000, 0);
  const struct
  {
    const char* what;
    Sample_Times anchors;
    // Without nearest, the time is the first anchor's time plus (index − anchor index) / rate
    // seconds, even when a later anchor is closer. At 512 Hz, index 256 from t0 adds 500000 µs to
    // 789000, carrying into one more second with 289000 left. Index 500 from anchor 100 adds
    // 0.78125 s to a. At rate 3, index 2 gives 666666.67 µs, kept as 666667. Index 2^32 + 488
    // gives the same time as 488. A rate of 0 returns the first anchor's time on either side. An
    // index equal to the anchor's returns its time unnormalised, while 512 samples later the
    // result is normalised to 7 s 500000 µs.
    unsigned rate;
    size_t index;
    bool nearest;
    // With nearest set, the closest anchor's time comes back as stored: it is neither moved by the
    // distance nor normalised. Index 200 lies 100 from both anchors and takes the lower one, 201
    // takes the higher, and 0 and 4000000000 fall to the first and last. The anchor at 4294967295
    // is 2147483648 from index 2147483647, one more than the anchor at 0, so the anchor at 0 wins.
    int32_t seconds;
    int32_t microseconds;
  } rows[] = {
    {"two seconds on", {{0, {t0, 0}}}, 512, 1024, false, t0.seconds() + 2, 789000},
    {"half a second on", {{0, {t0, 0}}}, 512, 256, false, t0.seconds() + 1, 289000},
    {"one second before the anchor", {{1000, {t0, 0}}}, 512, 488, false, t0.seconds() - 1, 789000},
    {"indices count modulo 2^32", {{1000, {t0, 0}}}, 512, (size_t{1} << 32) + 488, false, t0.seconds() - 1, 789000},
    {"a third", {{0, {a, 0}}}, 3, 1, false, 1000, 333333},
    {"two thirds, rounded", {{0, {a, 0}}}, 3, 2, false, 1000, 666667},
    {"only the first anchor", {{100, {a, 0}}, {300, {b, 0}}}, 512, 500, false, 1000, 781250},
    {"at the first anchor as stored", {{0, {Timestamp(5, 1500000), 0}}}, 512, 0, false, 5, 1500000},
    {"normalised elsewhere", {{0, {Timestamp(5, 1500000), 0}}}, 512, 512, false, 7, 500000},
    {"rate 0 after the anchor", {{100, {a, 0}}, {300, {b, 0}}}, 0, 500, false, 1000, 0},
    {"rate 0 before the anchor", {{100, {a, 0}}, {300, {b, 0}}}, 0, 50, false, 1000, 0},
    {"nearest: a tie goes to the lower index", {{100, {a, 0}}, {300, {b, 0}}}, 512, 200, true, 1000, 0},
    {"nearest: one closer to the higher", {{100, {a, 0}}, {300, {b, 0}}}, 512, 201, true, 2000, 0},
    {"nearest: at an anchor", {{100, {a, 0}}, {300, {b, 0}}}, 512, 300, true, 2000, 0},
    {"nearest: before every anchor", {{100, {a, 0}}, {300, {b, 0}}}, 512, 0, true, 1000, 0},
    {"nearest: far after", {{100, {a, 0}}, {300, {b, 0}}}, 512, 4000000000u, true, 2000, 0},
    {"nearest: 2^31 - 1 away", {{0, {a, 0}}, {4294967295u, {b, 0}}}, 512, 2147483647, true, 1000, 0},
    {"nearest: not corrected for the distance", {{0, {Timestamp(5, 1500000), 0}}}, 512, 512, true, 5, 1500000},
  };
  for (const auto& row : rows) {
    KDR_ACQ_Data block;
    block.sample_times_ = row.anchors;
    block.sampling_rate_ = row.rate;
    const Timestamp t = at(block, row.index, row.nearest);
    EXPECT_EQ(t.seconds(), row.seconds) << row.what;
    EXPECT_EQ(t.microseconds(), row.microseconds) << row.what;
  }
}

TEST(KdrAcqData, TimesAndNames)
{
  KDR_ACQ_Data block;
  block.sample_times_ = {{10, {Timestamp(1568118896, 789000), 0}}, {12, {Timestamp(2000, 0), 0}}};
  // Sample 0 lies 10 samples before the first anchor; the nearest anchor is that one.
  EXPECT_EQ(block.timestamp().seconds(), 1568118896);
  // The name ends in 769, not the anchor's 789. Sample 0 lies 10 samples before the first anchor,
  // which is 19531.25 µs at the default 512 Hz, and 789000 − 19531.25 is 769468.75 µs, written in
  // milliseconds.
  EXPECT_EQ(block.name(), "2019-09-10-12-34-56-769.acqdata");
  EXPECT_EQ(block.timestamp_name(), "2019-09-10-12-34-56-769.acqdata");

  // Every form of timestamp on a block without anchors throws std::out_of_range with this
  // signature as its text.
  const std::string error = "Timestamp KDR_ACQ_Data::timestamp(const size_t&)";
  block.sample_times_.clear();
  // Only the text after the directory part is kept as the name.
  block.assign_name("dir/stored.acqdata");
  EXPECT_EQ(block.name(), "stored.acqdata");
  EXPECT_EQ(error_of<std::out_of_range>([&] { block.timestamp(); }), error);
  EXPECT_EQ(error_of<std::out_of_range>([&] { block.timestamp(0, true); }), error);
  EXPECT_EQ(error_of<std::out_of_range>([&] { block.timestamp(5, false); }), error);
  EXPECT_EQ(error_of<std::out_of_range>([&] { block.timestamp_name(); }), error);
  // Without a time of its own such a block can be written inside others, but not packed.
  EXPECT_EQ(to_hex(body_of(block)), to_hex(hex("00020000 00000000 00000000 00000000 04000000 00000000 ffffff7f 00000000")));
  EXPECT_EQ(error_of<std::out_of_range>([&] { KDR_Packed_Object packed(block, false); }), error);
  block.assign_name("");
  // An empty name falls back to a time again. The qualified call reaches the base object's
  // timestamp, since the block's own throws while it has no anchors.
  EXPECT_EQ(block.name(), block.KDR_Object::timestamp().str("-", true) + ".acqdata");
}

TEST(KdrAcqData, DamagedCounts)
{
  // Two rows lack a count altogether, two exceed the length limit, two announce more entries than
  // the remaining bytes could hold, and the last ends inside the second anchor. The anchor row
  // supplies one byte short of twelve per announced anchor. The analogue row supplies 33 bytes per
  // announced channel and is still refused.
  const struct
  {
    const char* what;
    std::string bytes;
    const char* error;
  } rows[] = {
    {"no analogue count", hex("00020000"), "Invalid ACE_Message_Block contents"},
    {"no anchor count", hex("00020000 00000000 00000000"), "Invalid ACE_Message_Block contents"},
    {"anchor count above the limit", hex("00020000 00000000 00000000 01000001"), "Demarshalled length exceeds limit"},
    {"more anchors than twelve bytes each", hex("00020000 00000000 00000000 01040000") + std::string(1025 * 12 - 1, 0),
     "Invalid ACE_Message_Block contents"},
    {"more analogue channels than the bytes hold", hex("00020000 01040000") + std::string(1025 * 33, 0),
     "Invalid ACE_Message_Block contents"},
    {"analogue count above the limit", hex("00020000 01000001"), "Demarshalled length exceeds limit"},
    {"the stream ends inside the anchors", hex("00020000 00000000 00000000 02000000 01000000 02000000 03000000 04"),
     "Invalid ACE_Message_Block contents"},
  };
  for (const auto& row : rows) {
    KDR_ACQ_Data block;
    EXPECT_EQ(read_into(block, row.bytes, 50), row.error) << row.what;
  }
  // What was read stays: one whole anchor, no channel invented for the missing ones.
  KDR_ACQ_Data block;
  // rows[6] is the stream that ends inside the second anchor.
  read_into(block, rows[6].bytes, 50);
  EXPECT_EQ(anchors_of(block), (decltype(anchors_of(block)){{1, {{2, 3}, 86400}}}));
  EXPECT_TRUE(block.analogue_.empty());
}

TEST(KdrAcqData, CopiesAndAssignment)
{
  Object_State<KDR_ACQ_Data> source;
  static_cast<KDR_ACQ_Data&>(source) = full_block();
  // set_state gives the source a base time, a name and a text line, so the checks below show which
  // of them copying and assignment carry.
  source.set_state(Timestamp(5, 0), "a/b.acqdata", {"line"});
  const KDR_ACQ_Data copy(source);
  KDR_ACQ_Data assigned;
  assigned = source;
  EXPECT_EQ(body_of(copy), hex(form_50));
  EXPECT_EQ(body_of(assigned), hex(form_50));
  // Copy construction carries the text lines and assignment drops them, yet assignment still
  // carries the base time.
  EXPECT_EQ(lines_of(copy), std::vector<std::string>{"line"});
  EXPECT_TRUE(lines_of(assigned).empty());
  EXPECT_EQ(assigned.KDR_Object::timestamp().seconds(), 5);
  // Self-assignment leaves the written body unchanged.
  assigned = static_cast<const KDR_ACQ_Data&>(assigned);
  EXPECT_EQ(body_of(assigned), hex(form_50));
}

} // namespace
