#include "kdr/kdr_marshal_demarshal.h"
#include "kdr/kdr_vehicle.h"
#include "support/bytes.h"
#include "support/test_object.h"

#include "support/errors.h"
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

template <class T>
std::string written(const T& value)
{
  ACE_OutputCDR out = kdr_output_cdr();
  marshal_item(out, value);
  return to_hex(cdr_bytes(out));
}

// The error of reading a T from the bytes.
template <class T>
std::string read_error(const std::string& bytes)
{
  InputBytes data(bytes);
  T target;
  return error_of([&] { demarshal_item(data.in, target, 50); });
}

TEST(MarshalTemplates, WireForms)
{
  EXPECT_EQ(written(std::vector<unsigned>{7, 9}), to_hex(hex("02000000 07000000 09000000")));
  EXPECT_EQ(written(std::set<unsigned>{9, 7}), to_hex(hex("02000000 07000000 09000000")));
  EXPECT_EQ(written(std::map<std::string, unsigned>{{"a", 1}}), to_hex(hex("01000000 01000000 61 000000 01000000")));
  EXPECT_EQ(written(std::multiset<float>{2.0f, 1.0f, 2.0f}),
            to_hex(hex("03000000 0000803f 00000040 00000040")));
  EXPECT_EQ(written(std::vector<char>{'A', 0}), to_hex(hex("02000000 41 00")));
  EXPECT_EQ(written(std::vector<std::string>{}), "00 00 00 00");
  // A pair has no count; what follows it is aligned from the stream start.
  ACE_OutputCDR out = kdr_output_cdr();
  marshal_pair(out, std::make_pair(std::string(), true));
  marshal_item(out, 5u);
  EXPECT_EQ(to_hex(cdr_bytes(out)), to_hex(hex("00000000 01 000000 05000000")));
  EXPECT_EQ(written(std::map<unsigned, std::pair<float, std::multiset<float>>>{{3, {1.0f, {}}}}),
            to_hex(hex("01000000 03000000 0000803f 00000000")));
}

TEST(MarshalTemplates, NestedRoundTrip)
{
  const std::vector<std::pair<std::string, std::pair<long, long>>> v = {{"x", {-1, 2}}, {"yy", {3, -4}}};
  const std::map<Timestamp, float> m = {{Timestamp(1, 2000), 0.5f}, {Timestamp(3, 0), 1.5f}};
  ACE_OutputCDR out = kdr_output_cdr();
  marshal_item(out, 'z');
  marshal_vector(out, v);
  marshal_map(out, m);
  InputBytes data(cdr_bytes(out));
  char c = 0;
  std::vector<std::pair<std::string, std::pair<long, long>>> v2;
  std::map<Timestamp, float> m2;
  demarshal_item(data.in, c, 50);
  demarshal_vector(data.in, v2, 50);
  demarshal_map(data.in, m2, 50);
  EXPECT_TRUE(data.in.good_bit());
  EXPECT_EQ(v2, v);
  ASSERT_EQ(m2.size(), 2u);
  EXPECT_EQ(m2.begin()->first.microseconds(), 2000);
  EXPECT_EQ(m2.rbegin()->second, 1.5f);
}

TEST(MarshalTemplates, ReadersReplaceContents)
{
  {
    InputBytes data(hex("02000000 07000000 09000000"));
    std::vector<unsigned> v{1, 2, 3, 4, 5};
    demarshal_vector(data.in, v, 50);
    EXPECT_EQ(v, (std::vector<unsigned>{7, 9}));
  }
  {
    InputBytes data(hex("02000000 07000000 07000000"));
    std::set<unsigned> s{1};
    demarshal_set(data.in, s, 50);
    EXPECT_EQ(s, std::set<unsigned>{7});
  }
  {
    InputBytes data(hex("02000000 07000000 07000000"));
    std::multiset<unsigned> s{1};
    demarshal_multiset(data.in, s, 50);
    EXPECT_EQ(s, (std::multiset<unsigned>{7, 7}));
  }
  {
    InputBytes data(hex("02000000 01000000 05000000 01000000 06000000"));
    std::map<unsigned, unsigned> m{{9, 9}};
    demarshal_map(data.in, m, 50);
    EXPECT_EQ(m, (std::map<unsigned, unsigned>{{1, 6}})) << "a repeated key keeps the later value";
  }
}

TEST(MarshalTemplates, ObjectElementsKeepFieldsTheVersionLacks)
{
  // Version 44: framed bodies without the string that version 45 added.
  InputBytes data(hex("01000000 04000000 07000000"));
  std::vector<Test_Object> v(1);
  v[0].text = "kept";
  demarshal_vector(data.in, v, 44);
  EXPECT_EQ(v[0].number, 7u);
  EXPECT_EQ(v[0].text, "kept");
}

TEST(MarshalTemplates, CountLimits)
{
  EXPECT_EQ(read_error<std::vector<unsigned>>(hex("01000001")), "Demarshalled length exceeds limit");
  EXPECT_EQ(read_error<std::set<unsigned>>(hex("00000080")), "Demarshalled length exceeds limit");
  EXPECT_EQ((read_error<std::map<unsigned, unsigned>>(hex("ffffffff"))), "Demarshalled length exceeds limit");
  EXPECT_EQ(read_error<std::multiset<float>>(hex("01000001")), "Demarshalled length exceeds limit");
  // Exactly the limit passes the limit test; here the bytes cannot back it.
  EXPECT_EQ(read_error<std::vector<char>>(hex("00000001")), "Invalid ACE_Message_Block contents");
}

TEST(MarshalTemplates, UnreadableCounts)
{
  EXPECT_EQ(read_error<std::vector<unsigned>>(hex("0100")), "Invalid ACE_Message_Block contents");
  EXPECT_EQ(read_error<std::set<unsigned>>(hex("")), "Invalid ACE_Message_Block contents");
  EXPECT_EQ((read_error<std::map<unsigned, unsigned>>(hex("0100"))), "no exception");
  EXPECT_EQ(read_error<std::multiset<float>>(hex("")), "no exception");

  // A stream that failed earlier: vectors and sets refuse; maps and multisets read
  // nothing from the bytes behind the failure and stay as they were.
  InputBytes data(hex("01000000 05000000"));
  data.in.read_char_array(nullptr, 100);
  ASSERT_FALSE(data.in.good_bit());
  std::map<unsigned, unsigned> m{{7, 7}};
  demarshal_map(data.in, m, 50);
  EXPECT_EQ(m, (std::map<unsigned, unsigned>{{7, 7}}));
  std::multiset<float> ms{2};
  demarshal_multiset(data.in, ms, 50);
  EXPECT_EQ(ms, std::multiset<float>{2});
  std::vector<unsigned> v;
  EXPECT_THROW(demarshal_vector(data.in, v, 50), std::underflow_error);
  std::set<unsigned> s;
  EXPECT_THROW(demarshal_set(data.in, s, 50), std::underflow_error);
}

// Sets of pairs got (0, 0) for each pair missing at the end of a stream.
TEST(MarshalTemplates, InsertionStopsAtTheFirstElementNotSupplied)
{
  InputBytes pairs(hex("03000000 0000803f 00000040 00004040"));
  std::set<std::pair<float, float>> s{{9, 9}};
  demarshal_set(pairs.in, s, 50);
  EXPECT_EQ(s, (std::set<std::pair<float, float>>{{1, 2}}));

  InputBytes floats(hex("03000000 0000803f"));
  std::vector<float> v{9, 9, 9};
  demarshal_inserted(floats.in, v, true, 50);
  EXPECT_EQ(v, std::vector<float>{1}) << "emptied and appended to";

  // A vector read in place reads on past the element that fails, but takes nothing
  // behind it: the next one is not read from the failed string's bytes (here a
  // length far above the limit) and keeps its old value.
  InputBytes strings(hex("03000000 01000000 61 000000 08000000 62636465"));
  std::vector<std::string> in_place{"x", "y", "z"};
  EXPECT_EQ(error_of([&] { demarshal_vector(strings.in, in_place, 50); }), "no exception");
  EXPECT_EQ(in_place, (std::vector<std::string>{"a", "y", "z"}));
}

TEST(MarshalTemplates, DamagedCountsAllocateNothingLarge)
{
  // A count of 0xFFFFFF elements in eight bytes is refused before any allocation.
  EXPECT_EQ(read_error<std::vector<std::string>>(hex("ffffff00 00000000")), "Invalid ACE_Message_Block contents");
  EXPECT_EQ((read_error<std::map<unsigned, unsigned>>(hex("ffffff00 00000000"))),
            "Invalid ACE_Message_Block contents");
  EXPECT_EQ(read_error<std::vector<Test_Object>>(hex("ffffff00 00000000")), "Invalid ACE_Message_Block contents");
  // Small counts keep the plain behaviour: the vector gets its size, the reads fail.
  InputBytes data(hex("03000000 07000000"));
  std::vector<unsigned> v;
  demarshal_vector(data.in, v, 50);
  EXPECT_EQ(v, (std::vector<unsigned>{7, 0, 0}));
  EXPECT_FALSE(data.in.good_bit());
}

// Objects were held to their byte count alone (below format version 42, to one
// byte): 1025 vehicles of 568 bytes each were made for 1029 bytes of stream. The
// least form of a class is the form its reader takes from zero bytes.
TEST(MarshalTemplates, ObjectCountsNeedTheLeastFormOfTheirClass)
{
  KDR_Vehicle emptied;
  emptied.temps.clear();
  emptied.label.clear();
  ACE_OutputCDR out = kdr_output_cdr();
  marshal_object(out, emptied);
  EXPECT_EQ(min_element_size<KDR_Vehicle>(50), out.total_length());
  EXPECT_EQ(min_element_size<KDR_Vehicle>(50), 124u);
  EXPECT_EQ(min_element_size<KDR_Vehicle>(41), 60u) << "no byte count, no fields of version 43 on";
  EXPECT_EQ((min_element_size<std::pair<std::string, KDR_Axle>>(50)), 4u + 28u);

  const std::string count = hex("01040000");
  EXPECT_EQ(read_error<std::vector<KDR_Vehicle>>(count + std::string(1025 * 124 - 1, '\0')),
            "Invalid ACE_Message_Block contents");
  InputBytes backed(count + std::string(1025 * 60, '\0'));
  std::vector<KDR_Vehicle> vehicles;
  demarshal_vector(backed.in, vehicles, 41);
  EXPECT_EQ(vehicles.size(), 1025u);
  EXPECT_TRUE(backed.in.good_bit());
  InputBytes short_by_one(count + std::string(1025 * 60 - 1, '\0'));
  EXPECT_THROW(demarshal_vector(short_by_one.in, vehicles, 41), std::underflow_error);
}

// Records read one at a time keep only whole elements: the first that cannot be
// read ends the reading, where the in-place readers keep default or half-read ones.
TEST(MarshalTemplates, AppendedAndAssignedKeepOnlyWholeElements)
{
  const std::string invalid = "Invalid ACE_Message_Block contents";
  std::vector<unsigned> v{9, 9, 9};
  InputBytes cut(hex("03000000 07000000 0800"));
  EXPECT_EQ(error_of([&] { demarshal_appended(cut.in, v, 50); }), invalid);
  EXPECT_EQ(v, std::vector<unsigned>{7});

  std::map<std::string, unsigned> m{{"old", 1}};
  InputBytes repeated(hex("03000000 01000000 61 000000 01000000 01000000 62 000000 02000000 01000000 61 000000 03000000"));
  demarshal_assigned(repeated.in, m, 50);
  EXPECT_EQ(m, (std::map<std::string, unsigned>{{"a", 3}, {"b", 2}}));
  InputBytes without_value(hex("02000000 01000000 61 000000 01000000 01000000 62 000000"));
  EXPECT_EQ(error_of([&] { demarshal_assigned(without_value.in, m, 50); }), invalid);
  EXPECT_EQ(m, (std::map<std::string, unsigned>{{"a", 1}}));

  // The count must come from the stream, or the vector stays as it was, and be backed
  // by it, or the vector is left emptied.
  for (const char* bytes : {"", "0100"}) {
    InputBytes data(hex(bytes));
    EXPECT_EQ(error_of([&] { demarshal_appended(data.in, v, 50); }), invalid) << bytes;
    EXPECT_EQ(v, std::vector<unsigned>{7}) << bytes;
  }
  InputBytes unbacked(hex("01040000 00000000"));
  EXPECT_EQ(error_of([&] { demarshal_appended(unbacked.in, v, 50); }), invalid);
  EXPECT_TRUE(v.empty());
  InputBytes over_limit(hex("01000001"));
  EXPECT_EQ(error_of([&] { demarshal_assigned(over_limit.in, m, 50); }), "Demarshalled length exceeds limit");
}

} // namespace
