/*
 * Tests KDR_Distribution, a histogram of float values keyed by unsigned bin, and
 * KDR_Distributions, a file name plus distributions keyed by unsigned. Both are checked for their
 * CDR bodies across format versions, damaged streams, averaging and naming. read_into appends a
 * marker after each body, so every read is checked for the exception it throws and for whether it
 * stopped exactly at the body's end. Rows start from non-empty objects so what a failed or
 * old-version read leaves behind is visible.
 */
#include "kdr/kdr_distribution.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "kdr/kdr_speed.h"
#include "support/bytes.h"
#include "support/errors.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using Histogram = std::map<unsigned, float>;

// A marker after the body shows where the reader stopped.
const std::string marker = hex("efbeadde");

// Pads the body with zeros to a four-byte multiple so the marker sits on an aligned word; a 2-byte
// body, for example, gets 2 zeros. Returns the exception text of demarshal, with ', not at the
// marker' added when the word read next is not the marker.
template <class T>
std::string read_into(T& object, const std::string& bytes, unsigned version)
{
  InputBytes data(bytes + std::string((4 - bytes.size() % 4) % 4, '\0') + marker);
  const std::string error = error_of([&] { object.demarshal(data.in, version, false); });
  unsigned next = 0;
  data.in.read_ulong(next);
  return next == 0xdeadbeef ? error : error + ", not at the marker";
}

// Wraps a histogram in a default distribution for the rows below.
KDR_Distribution dist(const Histogram& h)
{
  KDR_Distribution d;
  d.histogram = h;
  return d;
}

// The body is the bin count, then each bin with its float value in bin order, so bin 1 is written
// before bin 5. Versions 13 to 50 read this form, and version 12 reads one more trailing word.
// Versions 11 and below throw and leave the histogram as it was.
TEST(KdrDistribution, HistogramAcrossVersions)
{
  const std::string body = hex("02000000 01000000 00000040 05000000 0000003f");
  const Histogram written = {{5, 0.5f}, {1, 2.0f}};
  EXPECT_EQ(to_hex(body_of(dist(written))), to_hex(body));
  EXPECT_EQ(to_hex(body_of(KDR_Distribution())), "00 00 00 00");

  const struct
  {
    unsigned version;
    std::string bytes;
    const char* error;
    Histogram after;
  } rows[] = {
    {50, body, "no exception", written},
    {13, body, "no exception", written},
    {12, body + hex("07000000"), "no exception", written},
    {11, "", "KDR_Distribution::demarshal()", {{9, 9}}},
    {0, "", "KDR_Distribution::demarshal()", {{9, 9}}},
  };
  for (const auto& row : rows) {
    // Preset so a refused read can be seen to keep the histogram.
    KDR_Distribution d = dist({{9, 9}});
    EXPECT_EQ(read_into(d, row.bytes, row.version), row.error) << row.version;
    EXPECT_EQ(d.histogram, row.after) << row.version;
  }
  KDR_Distribution d = dist({{9, 9}});
  // A bin count over the limit throws and keeps the old histogram.
  EXPECT_EQ(read_into(d, hex("01000001"), 50), "Demarshalled length exceeds limit");
  EXPECT_EQ(d.histogram, (Histogram{{9, 9}}));
}

// The set body is the entry count, each key with its distribution, then the file name; from
// version 42 each distribution carries a byte count. Below 42 there is no byte count. The extra
// word at 12 is the distribution's own, as in HistogramAcrossVersions. At 9 only the file name
// follows an empty count, and at 8 there is no file name, so the old one stays.
TEST(KdrDistributions, SetAcrossVersions)
{
  KDR_Distributions set;
  set.file_name = "x";
  // Even an empty set writes its file name.
  EXPECT_EQ(to_hex(body_of(set)), "00 00 00 00 01 00 00 00 78");
  set.distributions[3] = dist({{1, 1.0f}});
  const std::string entry = hex("01000000 0000803f");
  const std::string name = hex("01000000 78");
  EXPECT_EQ(to_hex(body_of(set)), to_hex(hex("01000000 03000000 0c000000 01000000") + entry + name));

  const Histogram one = {{1, 1.0f}};
  const struct
  {
    unsigned version;
    std::string bytes;
    const char* error;
    size_t entries;
    const char* file_name;
  } rows[] = {
    {50, hex("01000000 03000000 0c000000 01000000") + entry + name, "no exception", 1, "x"},
    {42, hex("01000000 03000000 0c000000 01000000") + entry + name, "no exception", 1, "x"},
    {41, hex("01000000 03000000 01000000") + entry + name, "no exception", 1, "x"},
    {12, hex("01000000 03000000 01000000") + entry + hex("00000000") + name, "no exception", 1, "x"},
    {9, hex("00000000") + name, "no exception", 0, "x"},
    {8, hex("00000000"), "no exception", 0, "kept"},
    {11, hex("01000000 03000000 01000000") + entry, "KDR_Distribution::demarshal(), not at the marker", 0,
     "kept"},
    // Above 1,024 entries the version is refused while the count is measured: the set
    // is emptied first all the same.
    {11, hex("01040000") + std::string(1025 * 8, '\0'), "KDR_Distribution::demarshal(), not at the marker", 0,
     "kept"},
  };
  for (const auto& row : rows) {
    // Each row starts from another key and file name, so replacement rather than merging shows.
    KDR_Distributions back;
    back.file_name = "kept";
    back.distributions[8] = dist({{2, 2}});
    // At version 11 any entry throws from the distribution reader after the set was already
    // emptied.
    EXPECT_EQ(read_into(back, row.bytes, row.version), row.error) << row.version;
    EXPECT_EQ(back.distributions.size(), row.entries) << row.version;
    if (row.entries == 1) {
      EXPECT_EQ(back.distributions[3].histogram, one) << row.version;
    }
    EXPECT_EQ(back.file_name, row.file_name) << row.version;
  }
}

TEST(KdrDistributions, RepeatedKeyAndDamagedCounts)
{
  KDR_Distributions set;
  // Two entries with key 3 in one stream: the later distribution is kept.
  EXPECT_EQ(read_into(set, hex("02000000 03000000 04000000 00000000 03000000 0c000000 01000000 02000000 00000040"
                               "00000000"),
                      50),
            "no exception");
  ASSERT_EQ(set.distributions.size(), 1u);
  EXPECT_EQ(set.distributions[3].histogram, (Histogram{{2, 2.0f}}));

  // Far more entries than the bytes left can hold, each at least a key and a framed empty table.
  set.distributions[3].histogram.clear();
  // 1025 framed entries need more bytes than remain, so the read throws with the set already
  // emptied.
  EXPECT_EQ(read_into(set, hex("01040000") + std::string(1025 * 12 - 8, '\0'), 50),
            "Invalid ACE_Message_Block contents, not at the marker");
  EXPECT_TRUE(set.distributions.empty()) << "emptied once the count passed the limit";
  // Re-adds an entry so each following read shows whether it clears the set.
  set.distributions[3];
  EXPECT_EQ(read_into(set, hex("01000001"), 50), "Demarshalled length exceeds limit");
  // Streams that end early: no count at all is refused before the set changes; a
  // distribution cut short ends the read and is not kept.
  InputBytes no_count(hex("0100"));
  EXPECT_EQ(error_of([&] { set.demarshal(no_count.in, 50, false); }), "Invalid ACE_Message_Block contents");
  EXPECT_EQ(set.distributions.size(), 1u);
  InputBytes cut(hex("01000000 05000000 0c000000 01000000"));
  EXPECT_EQ(error_of([&] { set.demarshal(cut.in, 50, false); }), "Invalid ACE_Message_Block contents");
  EXPECT_TRUE(set.distributions.empty());
  // Every one of the 1025 entries is a zero key with a framed empty histogram, 12 bytes each, and
  // the last word is an empty file name, so the read succeeds.
  EXPECT_EQ(read_into(set, hex("01040000") + std::string(1025 * 12, '\0') + hex("00000000"), 50), "no exception");
  EXPECT_EQ(set.distributions.size(), 1u) << "every entry had the key 0";
}

// Averaging sums matching bins. The other must hold exactly the same bins, otherwise it throws and
// the histogram is unchanged. With the second argument true the histogram is replaced whatever its
// bins. The name stays the same in every row.
TEST(KdrDistribution, AddToAverage)
{
  const struct
  {
    const char* what;
    Histogram mine;
    Histogram theirs;
    bool first;
    const char* error;
    Histogram after;
  } rows[] = {
    {"onto an empty table", {}, {{1, 0.5f}}, false, "no exception", {{1, 0.5f}}},
    {"sums bin by bin", {{1, 2.0f}, {2, 3.0f}}, {{1, 0.5f}, {2, 1.0f}}, false, "no exception", {{1, 2.5f}, {2, 4.0f}}},
    {"more bins", {{1, 2.0f}, {2, 3.0f}}, {{1, 0.5f}, {2, 1.0f}, {3, 1}}, false, "KDR_Distribution::add_to_average()",
     {{1, 2.0f}, {2, 3.0f}}},
    {"other bins", {{1, 2.0f}, {2, 3.0f}}, {{1, 0.5f}, {4, 1.0f}}, false, "KDR_Distribution::add_to_average()",
     {{1, 2.0f}, {2, 3.0f}}},
    {"first replaces", {{1, 2.0f}, {2, 3.0f}}, {{1, 0.5f}, {2, 1.0f}, {3, 1}}, true, "no exception",
     {{1, 0.5f}, {2, 1.0f}, {3, 1}}},
    {"an empty other", {{1, 2.0f}}, {}, false, "KDR_Distribution::add_to_average()", {{1, 2.0f}}},
  };
  for (const auto& row : rows) {
    KDR_Distribution d = dist(row.mine);
    d.assign_name("kept.dist");
    EXPECT_EQ(error_of([&] { d.add_to_average(dist(row.theirs), row.first); }), row.error) << row.what;
    EXPECT_EQ(d.histogram, row.after) << row.what;
    EXPECT_EQ(d.name(), "kept.dist");
  }
}

// Set averaging walks the other set's keys. Matching keys are averaged in place, missing keys are
// added as copies, and the file name stays. Key 1 here becomes 1.0 + 0.5 = 1.5.
TEST(KdrDistributions, AddToAverage)
{
  KDR_Distributions set;
  set.distributions[1] = dist({{1, 1.0f}});
  set.distributions[2] = dist({{1, 1.0f}});
  set.distributions[3] = dist({{1, 1.0f}});
  set.file_name = "kept";
  KDR_Distributions other;
  other.distributions[1] = dist({{1, 0.5f}});
  other.distributions[4] = dist({{7, 7.0f}});
  set.add_to_average(other, false);
  EXPECT_EQ(set.distributions.size(), 4u);
  EXPECT_EQ(set.distributions[1].histogram, (Histogram{{1, 1.5f}}));
  EXPECT_EQ(set.distributions[2].histogram, (Histogram{{1, 1.0f}}));
  EXPECT_EQ(set.distributions[4].histogram, (Histogram{{7, 7.0f}}));
  EXPECT_EQ(set.file_name, "kept");

  // A refusing entry stops the walk: earlier keys keep their new sums, later ones are untouched.
  other.distributions[2] = dist({{9, 1.0f}});
  other.distributions[3] = dist({{1, 1.0f}});
  EXPECT_EQ(error_of([&] { set.add_to_average(other, false); }), "KDR_Distribution::add_to_average()");
  // Key 1 is summed again, 1.5 + 0.5 = 2.0. Key 2 is refused because its bins differ, so key 3
  // keeps 1.0.
  EXPECT_EQ(set.distributions[1].histogram, (Histogram{{1, 2.0f}}));
  EXPECT_EQ(set.distributions[2].histogram, (Histogram{{1, 1.0f}}));
  EXPECT_EQ(set.distributions[3].histogram, (Histogram{{1, 1.0f}}));
  EXPECT_EQ(set.distributions[4].histogram, (Histogram{{7, 7.0f}}));
}

// A distribution refuses a set or a speed record, and a set refuses a single distribution; neither
// side changes.
TEST(KdrDistributions, WrongClassesAreRefused)
{
  KDR_Distribution d = dist({{1, 1.0f}});
  KDR_Distributions set;
  set.distributions[1] = d;
  const KDR_Distributions set_before = set;
  EXPECT_EQ(error_of([&] { d.add_to_average(set, true); }), "KDR_Distribution::add_to_average()");
  EXPECT_EQ(error_of([&] { d.add_to_average(KDR_Speed(), true); }), "KDR_Distribution::add_to_average()");
  EXPECT_EQ(error_of([&] { set.add_to_average(d, true); }), "KDR_Distributions::add_to_average()");
  EXPECT_EQ(d.histogram, (Histogram{{1, 1.0f}}));
  EXPECT_EQ(body_of(set), body_of(set_before));
}

// assign_name keeps only the part after the last '/'. set_name keeps the directory, swaps the last
// extension for 'dists' or appends '.dists', and stores the result as file_name; a clone keeps it.
// A single distribution ignores set_name and is named from its timestamp with '.dist'.
TEST(KdrDistributions, Names)
{
  KDR_Distributions set;
  set.assign_name("dir/stored.dists");
  EXPECT_EQ(set.name(), "stored.dists");
  set.set_name("b");
  EXPECT_EQ(set.name(), "b.dists");
  set.set_name("a/b.txt");
  EXPECT_EQ(set.file_name, "a/b.dists");
  EXPECT_EQ(set.name(), "a/b.dists");
  set.set_name("2019-09-10.txt");
  EXPECT_EQ(set.name(), "2019-09-10.dists");
  EXPECT_EQ(std::unique_ptr<KDR_Object>(set.clone())->name(), "2019-09-10.dists");

  KDR_Distribution d;
  d.set_name("x.txt");
  EXPECT_EQ(d.name(), d.timestamp().str("-", true) + ".dist");
}

} // namespace
