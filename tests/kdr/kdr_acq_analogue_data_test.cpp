/*
 * Checks the two acquisition channel records: their defaults and framed forms, the analogue body
 * across versions, the limit on its sample count, damaged pair counts, copies and clear, and the
 * digital body. read_into demarshals bytes at a given version and returns error_of's text, which
 * is "no exception" on success. framed writes an object after a given number of bytes, and bounds
 * turns ranges into pairs that gtest can compare.
 */
#include "kdr/kdr_acq_analogue_data.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"
#include "support/errors.h"
#include "support/object_state.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<float, float>>;

template <class T>
std::string read_into(T& channel, const std::string& bytes, unsigned version)
{
  InputBytes data(bytes);
  return error_of([&] { channel.demarshal(data.in, version, false); });
}

std::string framed(const KDR_Object& object, size_t shift)
{
  // The shift bytes go first so that the frame's alignment is measured from the stream start.
  ACE_OutputCDR out = kdr_output_cdr();
  write_shift(out, shift);
  object.marshal_with_length(out);
  return to_hex(cdr_bytes(out));
}

template <class T>
std::vector<std::pair<T, T>> bounds(const Intervals<T>& list)
{
  std::vector<std::pair<T, T>> b;
  for (const auto& r : list.ranges)
    b.emplace_back(r.lower(), r.upper());
  return b;
}

TEST(KdrAcqAnalogueData, Defaults)
{
  const KDR_ACQ_Analogue_Data channel;
  EXPECT_EQ(channel.sample_count(), 0u);
  EXPECT_TRUE(channel.samples_.empty());
  EXPECT_EQ(channel.scale_, 1.0f);
  // The maximum starts at the lowest finite float and the minimum at the highest.
  EXPECT_EQ(channel.max_value_, -3.4028235e38f);
  EXPECT_EQ(channel.min_value_, 3.4028235e38f);
  EXPECT_FALSE(channel.flag_);
  EXPECT_FALSE(channel.aux_flag_);
  EXPECT_EQ(channel.aux_word_, 0u);

  // A count gives that many zero samples and keeps the other defaults.
  const KDR_ACQ_Analogue_Data three(3);
  EXPECT_EQ(three.sample_count(), 3u);
  EXPECT_EQ(three.samples_, (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(three.scale_, 1.0f);
}

TEST(KdrAcqChannels, DefaultChannelsFramed)
{
  const std::string analogue = "1d000000 00000000 00000000 0000803f 00000000 00000000 00000000 00000000 00";
  const std::string digital = "14000000 00000000 00000000 0000803f 00000000 00000000";
  EXPECT_EQ(framed(KDR_ACQ_Analogue_Data(), 0), to_hex(hex(analogue)));
  // With one byte before it, four bytes come before the frame: the shift byte and three zero bytes
  // of padding.
  EXPECT_EQ(framed(KDR_ACQ_Analogue_Data(), 1), to_hex(hex("00 000000" + analogue)));
  EXPECT_EQ(framed(KDR_ACQ_Digital_Data(), 0), to_hex(hex(digital)));
  EXPECT_EQ(framed(KDR_ACQ_Digital_Data(), 1), to_hex(hex("00 000000" + digital)));
}

KDR_ACQ_Analogue_Data full_channel()
{
  // Every member that the body carries differs from its default, so a dropped member shows up in
  // the bytes.
  KDR_ACQ_Analogue_Data channel(2);
  channel.samples_ = {1.0f, -2.0f};
  channel.intervals_.ranges = {Intrvl<unsigned>(1, 2)};
  channel.scale_ = 0.5f;
  channel.text_a_ = "ab";
  channel.keyed_values_ = {{3, 1.5f}};
  channel.text_b_ = "c";
  channel.pairs_ = {{1.0f, 2.0f}};
  channel.flag_ = true;
  return channel;
}

// The body from the sample count through text_b_. The pair list follows it, and from version 49 on
// the flag byte as well.
const std::string up_to_text_b = "02000000 0000803f 000000c0"
                                 "01000000 01000000 02000000"
                                 "0000003f"
                                 "02000000 6162 0000"
                                 "01000000 03000000 0000c03f"
                                 "01000000 63";
const std::string pairs = "000000 01000000 0000803f 00000040";

TEST(KdrAcqAnalogueData, FormAcrossVersions)
{
  EXPECT_EQ(to_hex(body_of(full_channel())), to_hex(hex(up_to_text_b + pairs + "01")));
  // The samples carry no count of their own: the count written is always theirs.
  KDR_ACQ_Analogue_Data stale = full_channel();
  stale.sample_count_ = 7;
  EXPECT_EQ(to_hex(body_of(stale)), to_hex(hex(up_to_text_b + pairs + "01")));

  const struct
  {
    unsigned version;
    std::string bytes;
    Pairs pairs;
    bool flag;
  } rows[] = {
    {50, up_to_text_b + pairs + "01", {{1.0f, 2.0f}}, true},
    {49, up_to_text_b + pairs + "01", {{1.0f, 2.0f}}, true},
    {48, up_to_text_b + pairs, {{1.0f, 2.0f}}, false},
    {20, up_to_text_b + pairs, {{1.0f, 2.0f}}, false},
    {19, up_to_text_b, {}, false},
  };
  for (const auto& row : rows) {
    // A channel that holds data of its own: every stored member is replaced.
    KDR_ACQ_Analogue_Data channel(5);
    channel.pairs_ = {{7, 7}, {8, 8}};
    channel.flag_ = true;
    channel.intervals_.ranges = {Intrvl<unsigned>(5, 6), Intrvl<unsigned>(7, 8)};
    channel.keyed_values_ = {{9, 9}};
    channel.text_a_ = channel.text_b_ = "old";
    channel.aux_flag_ = true;
    channel.aux_word_ = 7;
    channel.max_value_ = 1;
    channel.min_value_ = -1;
    EXPECT_EQ(read_into(channel, hex(row.bytes), row.version), "no exception") << row.version;
    EXPECT_EQ(channel.sample_count(), 2u);
    EXPECT_EQ(channel.samples_, (std::vector<float>{1.0f, -2.0f}));
    EXPECT_EQ(bounds(channel.intervals_), (std::vector<std::pair<unsigned, unsigned>>{{1, 2}}));
    EXPECT_EQ(channel.scale_, 0.5f);
    EXPECT_EQ(channel.text_a_, "ab");
    EXPECT_EQ(channel.keyed_values_, (std::map<unsigned, float>{{3, 1.5f}}));
    EXPECT_EQ(channel.text_b_, "c");
    EXPECT_EQ(channel.pairs_, row.pairs) << row.version;
    EXPECT_EQ(channel.flag_, row.flag) << row.version;
    // Reading clears aux_flag_ but leaves aux_word_ and the two extremes as they were.
    EXPECT_FALSE(channel.aux_flag_);
    EXPECT_EQ(channel.aux_word_, 7u);
    EXPECT_EQ(channel.max_value_, 1.0f);
    EXPECT_EQ(channel.min_value_, -1.0f);
  }
}

TEST(KdrAcqAnalogueData, SampleCountLimit)
{
  const unsigned limit = 1843200;
  // The largest allowed count must still read back whole, including the last sample and the
  // text_b_ after it.
  ASSERT_EQ(KDR_ACQ_Analogue_Data::max_sample_count, limit);
  KDR_ACQ_Analogue_Data big(limit);
  big.samples_.back() = 3;
  big.text_b_ = "end";
  const std::string bytes = body_of(big);
  KDR_ACQ_Analogue_Data back;
  EXPECT_EQ(read_into(back, bytes, 50), "no exception");
  EXPECT_EQ(back.sample_count(), limit);
  EXPECT_EQ(back.samples_.size(), limit);
  EXPECT_EQ(back.samples_.back(), 3.0f);
  EXPECT_EQ(back.text_b_, "end");

  // Refused counts leave the channel cleared, its count that of its samples.
  const struct
  {
    const char* what;
    std::string bytes;
    const char* error;
  } rows[] = {
    {"one above the limit", hex("01201c00") + bytes.substr(4), "KDR_ACQ_Analogue_Data::demarshal()"},
    {"all ones", hex("ffffffff 00000000"), "KDR_ACQ_Analogue_Data::demarshal()"},
    {"the limit in eight bytes", hex("00201c00 00000000"), "Invalid ACE_Message_Block contents"},
  };
  for (const auto& row : rows) {
    KDR_ACQ_Analogue_Data channel = full_channel();
    EXPECT_EQ(read_into(channel, row.bytes, 50), row.error) << row.what;
    EXPECT_EQ(channel.sample_count(), 0u) << row.what;
    EXPECT_TRUE(channel.samples_.empty()) << row.what;
    EXPECT_TRUE(channel.pairs_.empty()) << row.what;
    // The samples, their count and the pairs are emptied, while text_a_ keeps "ab".
    EXPECT_EQ(channel.text_a_, "ab") << row.what;
  }
}

TEST(KdrAcqAnalogueData, DamagedPairCounts)
{
  // The head ends with the padding before the pair count, so the first read finds no count at all.
  const std::string head = hex(up_to_text_b + "000000");
  KDR_ACQ_Analogue_Data channel;
  EXPECT_EQ(read_into(channel, head, 50), "Invalid ACE_Message_Block contents");
  EXPECT_EQ(read_into(channel, head + hex("01000001"), 50), "Demarshalled length exceeds limit");
  // A count whose pairs lack their last byte fails as short data rather than at the limit.
  EXPECT_EQ(read_into(channel, head + hex("01040000") + std::string(1025 * 8 - 1, '\0'), 50),
            "Invalid ACE_Message_Block contents");
  // None of the failures leaves pairs behind.
  EXPECT_TRUE(channel.pairs_.empty());
}

TEST(KdrAcqAnalogueData, CopiesCarryUnstoredMembers)
{
  Object_State<KDR_ACQ_Analogue_Data> source;
  static_cast<KDR_ACQ_Analogue_Data&>(source) = full_channel();
  source.set_state(Timestamp(5, 0), "a/b.acqchanneldata", {"line"});
  source.aux_flag_ = true;
  source.aux_word_ = 9;
  source.max_value_ = 4;
  source.min_value_ = -4;

  const KDR_ACQ_Analogue_Data copy(source);
  KDR_ACQ_Analogue_Data assigned;
  assigned = source;
  for (const KDR_ACQ_Analogue_Data* c : {&copy, static_cast<const KDR_ACQ_Analogue_Data*>(&assigned)}) {
    EXPECT_EQ(body_of(*c), body_of(source));
    EXPECT_TRUE(c->aux_flag_);
    EXPECT_EQ(c->aux_word_, 9u);
    EXPECT_EQ(c->max_value_, 4.0f);
    EXPECT_EQ(c->min_value_, -4.0f);
    // The name keeps only the part after the last slash.
    EXPECT_EQ(c->name(), "b.acqchanneldata");
    EXPECT_EQ(c->timestamp().seconds(), 5);
  }
  EXPECT_EQ(lines_of(copy), std::vector<std::string>{"line"});
  // The copy constructor carries the lines; assignment does not.
  EXPECT_TRUE(lines_of(assigned).empty());

  KDR_ACQ_Analogue_Data cleared = source;
  cleared.clear();
  // clear empties the samples and their count and clears aux_flag_, while aux_word_, scale_ and
  // text_a_ stay.
  EXPECT_EQ(cleared.sample_count(), 0u);
  EXPECT_FALSE(cleared.aux_flag_);
  EXPECT_EQ(cleared.aux_word_, 9u);
  EXPECT_EQ(cleared.scale_, 0.5f);
  EXPECT_EQ(cleared.text_a_, "ab");
  EXPECT_EQ(body_of(cleared), hex("00000000 00000000 0000003f 02000000 6162 0000 00000000 01000000 63 000000 00000000 00"));
}

TEST(KdrAcqDigitalData, FormReplacesRanges)
{
  KDR_ACQ_Digital_Data channel;
  channel.word_ = 0x11223344;
  channel.text_a_ = "ab";
  channel.scale_ = 2;
  channel.intervals_.ranges = {Intrvl<float>(1, 2)};
  channel.text_b_ = "c";
  const std::string bytes = hex("44332211 02000000 6162 0000 00000040 01000000 0000803f 00000040 01000000 63");
  EXPECT_EQ(to_hex(body_of(channel)), to_hex(bytes));

  for (unsigned version : {50u, 19u}) {
    KDR_ACQ_Digital_Data back;
    back.intervals_.ranges = {Intrvl<float>(5, 6), Intrvl<float>(7, 8)};
    // At versions 50 and 19 alike, the stored range replaces both held ones, and the body comes
    // back unchanged.
    EXPECT_EQ(read_into(back, bytes, version), "no exception");
    EXPECT_EQ(body_of(back), bytes) << version;
  }
  // Ranges of a stream that holds none at all: the list ends empty.
  KDR_ACQ_Digital_Data back;
  back.intervals_.ranges = {Intrvl<float>(5, 6)};
  EXPECT_EQ(read_into(back, hex("44332211 02000000 6162"), 50), "no exception");
  EXPECT_TRUE(back.intervals_.ranges.empty());
  EXPECT_EQ(back.text_a_, "ab");
}

} // namespace
