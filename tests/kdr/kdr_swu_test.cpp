/*
 * Tests KDR_SWU, a container that maps group names to vectors of owned KDR_Object pointers and
 * also carries a log of prioritised string pairs, a flag and a file name. Its body is a group
 * count, then each group's name and tagged objects, then the log and a flag byte. Reading builds
 * each object from its tag through the factory, and the format version decides which parts are
 * present. The tests compare written bytes with hand-built streams and read them back, and they
 * check names, deep copies, failed copies, damaged input and the bound on nested containers.
 */
#include "kdr/kdr_swu.h"

#include "kdr/kdr_buf.h"
#include "kdr/kdr_conf.h"
#include "kdr/kdr_marshal_demarshal.h"
#include "kdr/kdr_vehicle_photos.h"
#include "support/bytes.h"
#include "support/errors.h"
#include "support/object_state.h"
#include "support/test_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// A buffer object holding "x" with the given KDR_Object part.
std::unique_ptr<KDR_Object> buf_x(const Timestamp& t = Timestamp(7, 8), const std::string& stored_name = "n",
                                  const std::vector<std::string>& lines = {"l"})
{
  // Object_State lets the test set the KDR_Object part that the buffer's header carries: its time,
  // stored name and lines.
  auto buf = std::make_unique<Object_State<KDR_Buf>>();
  buf->bytes = {'x'};
  buf->set_state(t, stored_name, lines);
  return buf;
}

const KDR_Buf& as_buf(const std::unique_ptr<KDR_Object>& object)
{
  // A reference dynamic_cast throws std::bad_cast when the object is not a KDR_Buf, so the test
  // fails instead of reading the wrong type.
  return dynamic_cast<const KDR_Buf&>(*object);
}

KDR_SWU read_swu(const std::string& bytes, unsigned version)
{
  InputBytes data(bytes);
  KDR_SWU swu;
  swu.demarshal(data.in, version, false);
  return swu;
}

// The error that reading `bytes` into `swu` raises.
std::string read_error(KDR_SWU& swu, const std::string& bytes, unsigned version = 50)
{
  InputBytes data(bytes);
  return error_of([&] { swu.demarshal(data.in, version, false); });
}

TEST(KdrSwu, EmptyContainerBody)
{
  const KDR_SWU empty;
  EXPECT_EQ(empty.type_tag(), "swu");
  EXPECT_EQ(empty.version(), 50u);
  // At shift 0 no padding is written; at shift 1 three zero octets come first, so the group count
  // lands on a four-byte boundary.
  for (size_t shift = 0; shift < 4; ++shift) {
    const std::string padding((4 - shift) % 4, '\0');
    // An empty body is the group count, the log count and one flag byte.
    EXPECT_EQ(to_hex(body_of(empty, shift)), to_hex(padding + hex("00000000 00000000 00"))) << shift;
  }
  // The final 01 byte reads back as a set flag.
  KDR_SWU back = read_swu(hex("00000000 00000000 01"), 50);
  EXPECT_TRUE(back.groups.empty());
  EXPECT_TRUE(back.flag);
}

TEST(KdrSwu, OneDefaultConfigurationBody)
{
  auto conf = std::make_unique<Object_State<KDR_Conf>>();
  conf->set_state(Timestamp(1000, 5000), "site.conf", {"l"});
  KDR_SWU swu;
  swu.groups["data"].push_back(std::move(conf));
  // Group "data" holds one object tagged "conf", whose body is preceded by a byte count; then
  // comes the header with the time, the stored name and one line.
  const std::string bytes = hex("01000000 04000000 64617461 01000000 04000000 636f6e66"
                                "08000000 01 000000 00000000"
                                "e8030000 88130000 09000000 736974652e636f6e66 000000 01000000 01000000 6c 000000"
                                "00000000 00");
  EXPECT_EQ(to_hex(body_of(swu)), to_hex(bytes));

  const KDR_SWU back = read_swu(bytes, 50);
  ASSERT_EQ(back.groups.size(), 1u);
  ASSERT_EQ(back.groups.at("data").size(), 1u);
  const auto& read = dynamic_cast<const KDR_Conf&>(*back.groups.at("data").front());
  EXPECT_TRUE(read.flag());
  EXPECT_TRUE(read.sections().empty());
  EXPECT_EQ(read.timestamp().seconds(), 1000);
  EXPECT_EQ(read.timestamp().microseconds(), 5000);
  EXPECT_EQ(read.name(), "site.conf");
  EXPECT_EQ(lines_of(read), std::vector<std::string>{"l"});
  // Writing what was read reproduces the stream, so nothing in the header or the body is lost on
  // the way.
  EXPECT_EQ(to_hex(body_of(back)), to_hex(bytes));
}

// The header holds the object's own time, not what its timestamp() derives.
TEST(KdrSwu, HeaderCarriesTheObjectsOwnTime)
{
  auto photo = std::make_unique<Object_State<KDR_Vehicle_Photo>>();
  // The photo's constructor time (1, 2) goes into its body, while set_state gives the KDR_Object
  // part (3, 4), so the two times can be told apart in the bytes.
  static_cast<KDR_Vehicle_Photo&>(*photo) = KDR_Vehicle_Photo(Timestamp(1, 2), "", "", "");
  photo->set_state(Timestamp(3, 4), "", {});
  KDR_SWU swu;
  swu.groups["data"].push_back(std::move(photo));
  const std::string bytes = hex("01000000 04000000 64617461 01000000 0c000000 76656869636c6570686f746f"
                                "14000000 01000000 02000000 00000000 00000000 00000000"
                                "03000000 04000000 00000000 00000000 00000000 00");
  EXPECT_EQ(to_hex(body_of(swu)), to_hex(bytes));
  EXPECT_EQ(to_hex(body_of(read_swu(bytes, 50))), to_hex(bytes));
}

TEST(KdrSwu, VersionGates)
{
  struct Row
  {
    unsigned version;
    const char* bytes;
    bool header;
    bool lines;
    bool flag;
  };
  // One group "data" holding one object tagged "buf"; each row's bytes follow it.
  const std::string group = "01000000 04000000 64617461 01000000 03000000 627566 00";
  // Rows sit on each side of a boundary: 42 and 41 for the body's byte count, 8 and 7 for the
  // header lines, 4 and 3 for the header's time and name, and 3 and 2 for the log count and flag.
  const Row rows[] = {
    {50, "05000000 01000000 78 000000 07000000 08000000 01000000 6e 000000 01000000 01000000 6c 000000 00000000 01",
     true, true, true},
    {42, "05000000 01000000 78 000000 07000000 08000000 01000000 6e 000000 01000000 01000000 6c 000000 00000000 01",
     true, true, true},
    {41, "01000000 78 000000 07000000 08000000 01000000 6e 000000 01000000 01000000 6c 000000 00000000 01", true, true,
     true},
    {8, "01000000 78 000000 07000000 08000000 01000000 6e 000000 01000000 01000000 6c 000000 00000000 01", true, true,
     true},
    {7, "01000000 78 000000 07000000 08000000 01000000 6e 000000 00000000 01", true, false, true},
    {4, "01000000 78 000000 07000000 08000000 01000000 6e 000000 00000000 01", true, false, true},
    {3, "01000000 78 000000 00000000 01", false, false, true},
    // Ends after the groups: what follows is not read.
    {2, "01000000 78 000000 00000000 01", false, false, false},
  };
  for (const Row& row : rows) {
    InputBytes data(hex(group + row.bytes));
    KDR_SWU swu;
    // Starting from the opposite flag shows that the read sets it; at version 2 it is cleared
    // without reading a byte.
    swu.flag = !row.flag;
    swu.demarshal(data.in, row.version, false);
    ASSERT_EQ(swu.groups.size(), 1u) << row.version;
    ASSERT_EQ(swu.groups.at("data").size(), 1u) << row.version;
    const KDR_Buf& buf = as_buf(swu.groups.at("data").front());
    EXPECT_EQ(buf.bytes, std::vector<char>{'x'}) << row.version;
    EXPECT_EQ(buf.timestamp().seconds() == 7 && buf.timestamp().microseconds() == 8, row.header) << row.version;
    EXPECT_EQ(buf.name() == "n", row.header) << row.version;
    EXPECT_EQ(lines_of(buf), row.lines ? std::vector<std::string>{"l"} : std::vector<std::string>{}) << row.version;
    EXPECT_EQ(swu.flag, row.flag) << row.version;
    // At version 2 the trailing log count and flag stay unread, so the check that the stream is
    // used up applies only from version 3 on.
    if (row.version >= 3) {
      EXPECT_EQ(data.in.length(), 0u) << row.version;
    }
  }

  // Written at every start offset, the padding moves and the fields stay.
  KDR_SWU written;
  written.groups["data"].push_back(buf_x());
  written.flag = true;
  EXPECT_EQ(to_hex(body_of(written)), to_hex(hex(group + rows[0].bytes)));
  for (size_t shift = 1; shift < 4; ++shift) {
    KDR_SWU back;
    EXPECT_EQ(read_shifted(written, back, shift), 0u) << shift;
    EXPECT_TRUE(back.flag) << shift;
    ASSERT_EQ(back.groups.at("data").size(), 1u) << shift;
    const KDR_Buf& buf = as_buf(back.groups.at("data").front());
    EXPECT_EQ(buf.bytes, std::vector<char>{'x'}) << shift;
    EXPECT_EQ(buf.name(), "n") << shift;
    EXPECT_EQ(lines_of(buf), std::vector<std::string>{"l"}) << shift;
  }
}

// A stream of one group `name` holding `objects` buffers, each a tag and a body at
// format version 50, or the tag `last_tag` as the final object when given.
std::string group_of_bufs(const std::string& name, unsigned objects, const std::string& last_tag = "buf")
{
  // Each object is written by hand: the tag, then the buffer's body with its byte count, then a
  // header with a fixed time, the index as stored name and a zero line count.
  ACE_OutputCDR out = kdr_output_cdr();
  marshal_item(out, name);
  marshal_item(out, objects);
  for (unsigned i = 0; i < objects; ++i) {
    // The stored name is the object's index, so tests can tell the objects apart after reading.
    const std::unique_ptr<KDR_Object> buf = buf_x(Timestamp(7, 8), std::to_string(i), {});
    // Only the last object's tag is swapped; its bytes still hold a buffer's body.
    marshal_item(out, i + 1 == objects ? last_tag : std::string("buf"));
    buf->marshal_with_length(out);
    marshal_timestamp(out, Timestamp(7, 8));
    marshal_item(out, std::to_string(i));
    marshal_item(out, 0u);
  }
  return cdr_bytes(out);
}

TEST(KdrSwu, RepeatedGroupNameCollectsBoth)
{
  // Each group's bytes are a multiple of four long, so they can be joined.
  const std::string g1 = group_of_bufs("g", 1);
  ASSERT_EQ(g1.size() % 4, 0u);
  // Both groups are named "g", so they append to one vector: first object "0" from the first
  // group, then "0" and "1" from the second. The trailing bytes are an empty log and a clear flag.
  const KDR_SWU swu = read_swu(hex("02000000") + g1 + group_of_bufs("g", 2) + hex("00000000 00"), 50);
  ASSERT_EQ(swu.groups.size(), 1u);
  const SWU_Vector& g = swu.groups.at("g");
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0]->name(), "0");
  EXPECT_EQ(g[1]->name(), "0");
  EXPECT_EQ(g[2]->name(), "1");
}

// An unsupported tag ends the reading with the factory's error; what was read
// before it stays, the log and flag stay cleared.
TEST(KdrSwu, UnsupportedTagKeepsObjectsReadBefore)
{
  KDR_SWU swu;
  swu.log = {{LM_ERROR, {"a", "b"}}};
  swu.flag = true;
  // The old log, flag and group "old" show that the read clears the container before filling it.
  swu.groups["old"].push_back(buf_x());
  const std::string bytes = hex("02000000") + group_of_bufs("a", 1) + group_of_bufs("b", 2, "nope");
  EXPECT_EQ(read_error(swu, bytes), "kdr_object::factory(), unsupported class: nope");
  // Two groups remain, "a" and the partly read "b"; "old" is gone.
  ASSERT_EQ(swu.groups.size(), 2u);
  EXPECT_EQ(swu.groups.at("a").size(), 1u);
  ASSERT_EQ(swu.groups.at("b").size(), 1u);
  EXPECT_EQ(swu.groups.at("b")[0]->name(), "0");
  EXPECT_TRUE(swu.log.empty());
  EXPECT_FALSE(swu.flag);
}

// Counts follow the container templates; an object that cannot be read whole is
// not added.
TEST(KdrSwu, DamagedCountsAndObjects)
{
  const std::string invalid = "Invalid ACE_Message_Block contents";
  const std::string limit = "Demarshalled length exceeds limit";
  const std::string one_group = group_of_bufs("a", 1);
  struct Row
  {
    const char* what;
    std::string bytes;
    std::string error;
    size_t objects;
    size_t log_entries = 0;
  };
  // Each row gives how many objects and log entries survive. Sixteen octets past the first object
  // of a two-object group fall inside the second object, so only the first stays. Six octets cut
  // from a group's end fall inside the header, so its object is dropped. The cut log keeps its one
  // whole entry.
  const Row rows[] = {
    {"no group count", "", invalid, 0},
    {"group count above the limit", hex("01000001"), limit, 0},
    {"more groups than the bytes can hold", hex("01040000") + std::string(4000, '\0'), invalid, 0},
    {"object count missing", hex("01000000 01000000 61 000000"), invalid, 0},
    {"object count above the limit", hex("01000000 01000000 61 000000 ffffffff"), limit, 0},
    {"second object cut short", hex("01000000") + group_of_bufs("a", 2).substr(0, one_group.size() + 16), invalid, 1},
    {"header cut short", hex("01000000") + one_group.substr(0, one_group.size() - 6), invalid, 0},
    {"log count missing", hex("00000000"), invalid, 0},
    {"log count above the limit", hex("00000000 ffffffff"), limit, 0},
    {"log entry cut short", hex("00000000 02000000 08000000 01000000 61 000000 00000000"), invalid, 0, 1},
  };
  for (const Row& row : rows) {
    KDR_SWU swu;
    EXPECT_EQ(read_error(swu, row.bytes), row.error) << row.what;
    size_t objects = 0;
    for (const auto& group : swu.groups)
      objects += group.second.size();
    EXPECT_EQ(objects, row.objects) << row.what;
    EXPECT_EQ(swu.log.size(), row.log_entries) << row.what;
  }
}

// A stream may carry any 32-bit priority; it comes back unchanged.
TEST(KdrSwu, LogPrioritiesOfEveryValue)
{
  KDR_SWU swu;
  // An all-ones priority next to an ordinary LM_ERROR, with both empty and non-empty strings.
  swu.log = {{0xffffffffu, {"a", "b"}}, {LM_ERROR, {"", "c"}}};
  swu.flag = true;
  const std::string bytes = hex("00000000 02000000 ffffffff 01000000 61 000000 01000000 62 000000"
                                "80000000 00000000 01000000 63 01");
  // Each log entry is a 32-bit priority and two strings; the final 01 is the set flag.
  EXPECT_EQ(to_hex(body_of(swu)), to_hex(bytes));
  const KDR_SWU back = read_swu(bytes, 50);
  EXPECT_EQ(back.log, swu.log);
  EXPECT_TRUE(back.flag);
}

TEST(KdrSwu, Names)
{
  const auto named = [](const std::string& stored_name) {
    return buf_x(Timestamp(1, 0), "x/" + stored_name, {});
  };
  KDR_SWU swu;
  // assign_name keeps only the part after the directory.
  swu.assign_name("p/q.r");
  EXPECT_EQ(swu.name(), "q.r");
  // With no name, the container falls back to its timestamp's string followed by ".swu".
  swu.assign_name("");
  EXPECT_EQ(swu.name(), swu.timestamp().str("-", true) + ".swu");
  // set_name swaps the last extension for ".swu" and keeps the directory: "a/b.c.d" becomes
  // "a/b.c.swu".
  swu.set_name("a/b.c.d");
  EXPECT_EQ(swu.file_name, "a/b.c.swu");
  EXPECT_EQ(swu.name(), "a/b.c.swu");
  swu.groups["other"].push_back(named("o.buf"));
  swu.groups["data"];
  EXPECT_EQ(swu.name(), "a/b.c.swu") << "only data and dump name the container";
  // A held object in "dump" now names the container: its stored name loses its directory and
  // extension and gains ".swu".
  swu.groups["dump"].push_back(named("2019-09-10-12-34-56-789.event"));
  EXPECT_EQ(swu.name(), "2019-09-10-12-34-56-789.swu");
  // Once "data" holds objects, its first one names the container ahead of "dump":
  // "x/first.one.buf" gives "first.one.swu".
  swu.groups["data"].push_back(named("first.one.buf"));
  swu.groups["data"].push_back(named("second.buf"));
  EXPECT_EQ(swu.name(), "first.one.swu");
  // set_name still rewrites file_name, but the name taken from a held object comes first.
  swu.set_name("plain");
  EXPECT_EQ(swu.file_name, "plain.swu");
  EXPECT_EQ(swu.name(), "first.one.swu");
}

// Copies own their objects: clearing or changing one leaves the other intact.
TEST(KdrSwu, CopiesAreDeep)
{
  Object_State<KDR_SWU> source;
  source.set_state(Timestamp(5, 6), "s.swu", {"source line"});
  source.groups["data"].push_back(buf_x());
  source.groups["dump"].push_back(buf_x(Timestamp(9, 0), "d", {}));
  source.log = {{LM_INFO, {"a", "b"}}};
  source.flag = true;
  source.set_name("f");
  const std::string body = body_of(source);

  // Compares a copy with the source: same bytes, distinct held objects, the same file name, time
  // and stored name. Lines are copied by construction and by clone, but an assignment keeps the
  // target's own lines.
  const auto check = [&](const KDR_SWU& copy, bool lines_copied) {
    EXPECT_EQ(body_of(copy), body);
    EXPECT_NE(copy.groups.at("data")[0].get(), source.groups.at("data")[0].get());
    EXPECT_EQ(copy.file_name, "f.swu");
    EXPECT_EQ(copy.timestamp().seconds(), 5);
    // The qualified call skips KDR_SWU's name(), which derives from held objects, and shows the
    // stored name.
    EXPECT_EQ(copy.KDR_Object::name(), "s.swu");
    EXPECT_EQ(lines_of(copy), lines_copied ? std::vector<std::string>{"source line"}
                                           : std::vector<std::string>{"target line"});
  };
  {
    KDR_SWU copy(source);
    check(copy, true);
    // clear empties the groups and the log and lowers the flag, but keeps file_name.
    copy.clear();
    EXPECT_TRUE(copy.groups.empty());
    EXPECT_TRUE(copy.log.empty());
    EXPECT_FALSE(copy.flag);
    EXPECT_EQ(copy.file_name, "f.swu");
  }
  {
    const std::unique_ptr<KDR_Object> clone(source.clone());
    check(dynamic_cast<const KDR_SWU&>(*clone), true);
  }
  {
    Object_State<KDR_SWU> target;
    target.set_state(Timestamp(1, 1), "t", {"target line"});
    target.groups["data"].push_back(buf_x());
    target.groups["x"].push_back(buf_x());
    // The target's own groups, including "x", are replaced, since its body then equals the
    // source's.
    target = source;
    check(target, false);
    // The cast calls KDR_SWU's own assignment with the target itself as source, and everything has
    // to stay as it was.
    static_cast<KDR_SWU&>(target) = static_cast<const KDR_SWU&>(target);
    check(target, false);
  }
  EXPECT_EQ(body_of(source), body);
  EXPECT_EQ(as_buf(source.groups.at("data")[0]).bytes, std::vector<char>{'x'});
}

// A container assigned from one it holds, directly or deeper: the assignment
// replaced its groups, which destroyed the source, and then copied the log, flag and
// file name from it.
TEST(KdrSwu, AssignedFromAContainerItHolds)
{
  // Three levels, each with its own log and flag; the innermost holds a buffer.
  KDR_SWU inner;
  inner.groups["c"].push_back(buf_x());
  inner.log = {{LM_ERROR, {"inner", "log"}}};
  KDR_SWU middle;
  middle.groups["b"].push_back(std::make_unique<KDR_SWU>(inner));
  middle.log = {{LM_INFO, {"middle", "log"}}};
  middle.flag = true;
  KDR_SWU outer;
  outer.groups["a"].push_back(std::make_unique<KDR_SWU>(middle));
  outer.groups["z"].push_back(buf_x());
  const std::string bytes = body_of(outer);

  const auto held = [](KDR_SWU& swu, const char* group) -> KDR_SWU& {
    return dynamic_cast<KDR_SWU&>(*swu.groups.at(group).front());
  };
  // Depth 1 takes the container in "a"; depth 2 takes the one held inside it in "b".
  for (const int depth : {1, 2}) {
    KDR_SWU target = read_swu(bytes, 50);
    KDR_SWU& source = depth == 1 ? held(target, "a") : held(held(target, "a"), "b");
    // Naming the source lets the test see that the target's file name comes from the source.
    source.set_name("source");
    // Taken before the assignment, since the assignment destroys `source` together with the
    // target's old groups.
    const std::string expected = body_of(source);
    target = source;
    EXPECT_EQ(body_of(target), expected) << depth;
    EXPECT_EQ(target.file_name, "source.swu") << depth;
  }
  KDR_SWU self = read_swu(bytes, 50);
  self = static_cast<const KDR_SWU&>(self);
  EXPECT_EQ(body_of(self), bytes);
}

// An object whose class has no copy.
class Uncloneable : public Test_Object
{
public:
  // Forwards to the base clone, which throws the "Virtual constructor undefined" error that the
  // next test expects.
  KDR_Object* clone() const override { return KDR_Object::clone(); }
};

// A copy that fails part way frees the clones it made; an assignment that fails
// leaves its target as it was.
TEST(KdrSwu, FailedCopiesLeaveNothingBehind)
{
  KDR_SWU source;
  source.groups["a"].push_back(buf_x());
  // Map order clones "a" before "b" fails, so the failed copy has one clone to free.
  source.groups["b"].push_back(std::make_unique<Uncloneable>());
  const std::string error = "Virtual constructor undefined for class 'test'";
  EXPECT_EQ(error_of([&] { const KDR_SWU copy(source); }), error);
  KDR_SWU target;
  target.groups["t"].push_back(buf_x());
  target.flag = true;
  EXPECT_EQ(error_of([&] { target = source; }), error);
  EXPECT_EQ(target.groups.size(), 1u);
  EXPECT_EQ(target.groups.at("t").size(), 1u);
  EXPECT_TRUE(target.flag);
}

// Containers `depth` deep, each holding the next in group "data".
KDR_SWU nested(unsigned depth)
{
  KDR_SWU swu;
  // The loop runs depth - 1 times, each time wrapping the current container in a new one;
  // nested(3) is an outer container holding one that holds an empty one.
  for (unsigned i = 1; i < depth; ++i) {
    KDR_SWU outer;
    outer.groups["data"].push_back(std::make_unique<KDR_SWU>(std::move(swu)));
    swu = std::move(outer);
  }
  return swu;
}

TEST(KdrSwu, NestingIsBounded)
{
  // The error text names 64, the bound that max_nesting holds.
  const std::string too_deep = "bool KDR_SWU::demarshal(ACE_InputCDR&, const unsigned&, const bool&), containers "
                               "nested deeper than 64";
  const KDR_SWU deepest = nested(KDR_SWU::max_nesting);
  const std::string deepest_body = body_of(deepest);
  // Exactly max_nesting levels read and rewrite unchanged; one level more is refused.
  EXPECT_TRUE(body_of(read_swu(deepest_body, 50)) == deepest_body);
  KDR_SWU swu;
  EXPECT_EQ(read_error(swu, body_of(nested(KDR_SWU::max_nesting + 1))), too_deep);
  // Crafted streams far deeper than any stack could follow, with and without byte counts.
  for (unsigned version : {41u, 50u}) {
    // One level is a group "data" holding one object tagged "swu"; from version 42 on, its body is
    // preceded by a byte count.
    const std::string level = hex("01000000 04000000 64617461 01000000 03000000 737775 00") +
                              (version >= 42 ? hex("ffffff7f") : "");
    std::string crafted;
    // 200000 levels: the read has to fail on depth before it recurses that far.
    for (int i = 0; i < 200000; ++i)
      crafted += level;
    EXPECT_EQ(read_error(swu, crafted, version), too_deep) << version;
  }
  // The bound holds per read: the next read starts from the top again.
  EXPECT_TRUE(body_of(read_swu(deepest_body, 50)) == deepest_body);
}

} // namespace
