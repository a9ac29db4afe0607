/*
 * Tests KDR_Event and its trace items. An event holds a module trace, acquisition data, two
 * vehicle lists, named configurations, a speed record, named acquisition data, distributions,
 * properties and ids. Events built by fill and fill_full are written with body_of, compared with a
 * hand-written version-50 body, and read back whole, partly, at old versions, from damaged streams
 * and inside a KDR_SWU container. The partial-read flag of demarshal stops after the speed record,
 * and the event's time and name follow its acquisition data.
 */
#include "kdr/kdr_event.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "kdr/kdr_swu.h"
#include "support/bytes.h"
#include "support/errors.h"
#include "support/object_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// A trace item writes text_1, then the time's seconds and microseconds; text_2 is not written, and
// a read resets it to empty. The count aligns from the stream start, so after shift octets the
// body begins with (4 - shift) % 4 padding octets: 3 for shift 1, none for shift 0.
TEST(KdrModuleTraceItem, BodyAtEveryOffsetAndVersion)
{
  KDR_Module_Trace_Item item;
  EXPECT_EQ(item.type_tag(), "module_trace_item");
  EXPECT_EQ(item.version(), 50u);
  EXPECT_NE(item.time.seconds(), 0) << "a new entry holds the current time";
  item.text_1 = "ab";
  item.time = Timestamp(0x11223344, 5);
  const std::string body = hex("02000000 6162 0000 00000000 44332211 05000000");
  for (size_t shift = 0; shift < 4; ++shift)
    EXPECT_EQ(to_hex(body_of(item, shift)), to_hex(std::string((4 - shift) % 4, '\0') + body)) << shift;
  // Every version reads the same three items.
  for (unsigned version : {1u, 41u, 50u}) {
    InputBytes data(body);
    KDR_Module_Trace_Item back;
    back.text_2 = "old";
    back.demarshal(data.in, version, false);
    EXPECT_EQ(back.text_1, "ab");
    EXPECT_EQ(back.text_2, "");
    EXPECT_EQ(back.time.seconds(), 0x11223344);
    EXPECT_EQ(back.time.microseconds(), 5);
    EXPECT_EQ(data.in.length(), 0u);
  }
}

// A clone copies the data fields and the stored timestamp, name and lines.
TEST(KdrModuleTraceItem, CopiesEveryField)
{
  Object_State<KDR_Module_Trace_Item> item;
  item.set_state(Timestamp(1, 2), "stored", {"line"});
  item.text_1 = "a";
  item.text_2 = "b";
  item.time = Timestamp(3, 4);
  const std::unique_ptr<KDR_Object> clone(item.clone());
  const auto& copy = dynamic_cast<const KDR_Module_Trace_Item&>(*clone);
  EXPECT_EQ(body_of(copy), body_of(item));
  EXPECT_EQ(copy.timestamp().seconds(), 1);
  EXPECT_EQ(copy.name(), "stored");
  EXPECT_EQ(lines_of(copy), std::vector<std::string>{"line"});
}

// Acquisition data with one anchor, sample 0 at 2019-09-10 12:34:56.789, UTC offset 7200 s.
const char* const acq_body = "00020000 00000000 00000000 01000000 00000000 7098775d 080a0c00"
                             "04000000 00000000 ffffff7f 00000000 201c0000";
// The same without anchors.
const char* const acq_without_anchors = "00020000 00000000 00000000 00000000 04000000 00000000 ffffff7f 00000000";

// Reads acquisition data from a hex body at version 50.
KDR_ACQ_Data acq_from(const std::string& body)
{
  InputBytes data(hex(body));
  KDR_ACQ_Data acq;
  acq.demarshal(data.in, 50, false);
  return acq;
}

// Builds a configuration from entry text, replacing any content.
KDR_Conf conf_from(const std::string& text)
{
  KDR_Conf conf;
  conf.from_string(text, true);
  return conf;
}

// An event of fixed values: no member holds the time it was made.
void fill(KDR_Event& e)
{
  KDR_Module_Trace_Item item;
  item.text_1 = "a";
  item.text_2 = "b";
  item.time = Timestamp(1, 2);
  e.module_trace = {item};
  e.acq = acq_from(acq_body);
  // A default configuration, flag set, whose framed form matches FramedEmptyConfiguration.
  e.confs["c"] = KDR_Conf();
  e.props = {{"k", "v"}};
  e.ids = {3};
}

// The version-50 body of fill, members in the order of the labels, with each nested object
// preceded by its byte count as marshal_with_length writes it.
const char* const fixed_event_body =
  "01000000 18000000 01000000 61 000000 01000000 62 000000 01000000 02000000"     // module trace
  "30000000 00020000 00000000 00000000 01000000 00000000 7098775d 080a0c00"      // acq
  "04000000 00000000 ffffff7f 00000000 201c0000"
  "00000000 00000000"                                                            // vehicle lists
  "01000000 01000000 63 000000 08000000 01 000000 00000000"                      // confs
  "04000000 00000000"                                                            // speed
  "00000000"                                                                     // acqs
  "08000000 00000000 00000000"                                                   // dists
  "01000000 01000000 6b 000000 01000000 76 000000"                               // props
  "01000000 03000000";                                                           // ids

// Writes the fixed event, checks its framed form and reads it back to the same bytes. read_shifted
// must then return 0 for one to three leading octets.
TEST(KdrEvent, FixedEventBody)
{
  KDR_Event e;
  EXPECT_EQ(e.type_tag(), "event");
  EXPECT_EQ(e.version(), 50u);
  fill(e);
  EXPECT_EQ(to_hex(body_of(e)), to_hex(hex(fixed_event_body)));
  ACE_OutputCDR framed = kdr_output_cdr();
  e.marshal_with_length(framed);
  EXPECT_EQ(to_hex(cdr_bytes(framed)), to_hex(hex("a8000000") + hex(fixed_event_body)));

  KDR_Event back;
  InputBytes data(hex(fixed_event_body));
  back.demarshal(data.in, 50, false);
  EXPECT_EQ(data.in.length(), 0u);
  EXPECT_EQ(to_hex(body_of(back)), to_hex(hex(fixed_event_body)));
  ASSERT_EQ(back.module_trace.size(), 1u);
  EXPECT_EQ(back.module_trace[0].text_2, "b");
  EXPECT_EQ(back.ids, std::set<unsigned>{3});

  // Written after one to three octets, the padding moves and the fields stay.
  for (size_t shift = 1; shift < 4; ++shift) {
    KDR_Event moved;
    EXPECT_EQ(read_shifted(e, moved, shift), 0u) << shift;
    EXPECT_EQ(to_hex(body_of(moved)), to_hex(hex(fixed_event_body))) << shift;
  }
}

// A default event writes and reads back to the same bytes.
TEST(KdrEvent, DefaultRoundTrip)
{
  const KDR_Event e;
  EXPECT_TRUE(e.vehicles_1.empty() && e.vehicles_2.empty() && e.module_trace.empty() && e.ids.empty() &&
              e.confs.empty() && e.acqs.empty() && e.props.empty());
  InputBytes data(body_of(e));
  KDR_Event back;
  back.demarshal(data.in, 50, false);
  EXPECT_EQ(data.in.length(), 0u);
  EXPECT_EQ(body_of(back), body_of(e));
}

// Every member away from its default.
void fill_full(KDR_Event& e)
{
  // Starts from fill and sets the vehicle lists, a second configuration, a speed entry, named
  // acquisition data and the distributions, so every member is non-default.
  fill(e);
  KDR_Vehicle car;
  car.cls = 11;
  car.axles = {KDR_Axle(5, 0.25f)};
  KDR_Vehicle truck;
  truck.label = "truck";
  e.vehicles_1 = {car, truck};
  e.vehicles_2 = {truck};
  e.confs["d"] = conf_from("s=k=v");
  e.speed.entries_[1] = {2.5f, {1, 2}};
  e.acqs["x"] = acq_from(acq_body);
  e.dists.distributions[4].histogram[1] = 2;
  e.dists.file_name = "f.dists";
}

// With the flag, the reading takes the members up to the speed record and leaves
// the others as they were.
TEST(KdrEvent, PartialReadStopsAfterSpeed)
{
  KDR_Event full;
  fill_full(full);
  const std::string body = body_of(full);

  KDR_Event e;
  // Members after the speed record are preset so it shows that the partial read leaves them alone.
  e.acqs["old"] = KDR_ACQ_Data();
  e.dists.file_name = "keep.dists";
  e.props = {{"old", "x"}};
  e.ids = {9};
  InputBytes data(body);
  e.demarshal(data.in, 50, true);
  EXPECT_EQ(e.module_trace.size(), 1u);
  EXPECT_EQ(e.acq.name(), "2019-09-10-12-34-56-789.acqdata");
  EXPECT_EQ(e.vehicles_1.size(), 2u);
  EXPECT_EQ(e.vehicles_2.size(), 1u);
  EXPECT_EQ(e.confs.size(), 2u);
  EXPECT_EQ(e.speed.entries_.size(), 1u);
  EXPECT_EQ(e.acqs.count("old"), 1u);
  EXPECT_EQ(e.acqs.size(), 1u);
  EXPECT_EQ(e.dists.file_name, "keep.dists");
  EXPECT_TRUE(e.dists.distributions.empty());
  EXPECT_EQ(e.props, (std::map<std::string, std::string>{{"old", "x"}}));
  EXPECT_EQ(e.ids, std::set<unsigned>{9});
  // Read directly, the stream is left just after the speed record: the count and
  // first name of the acquisition map follow.
  unsigned acqs = 0;
  std::string first;
  demarshal_item(data.in, acqs, 50);
  demarshal_item(data.in, first, 50);
  EXPECT_EQ(acqs, 1u);
  EXPECT_EQ(first, "x");

  // Framed, the rest of the body is passed over.
  ACE_OutputCDR out = kdr_output_cdr();
  full.marshal_with_length(out);
  // A word after the framed event shows where the framed read leaves the stream.
  marshal_item(out, 0xabcdefu);
  InputBytes framed(cdr_bytes(out));
  KDR_Event partial;
  partial.demarshal_with_length(framed.in, 50, true);
  unsigned after = 0;
  demarshal_item(framed.in, after, 50);
  EXPECT_EQ(after, 0xabcdefu);
  EXPECT_TRUE(partial.props.empty());
  EXPECT_EQ(partial.vehicles_1.size(), 2u);
}

// A full read replaces members rather than merging: the preset vehicle and the configuration
// 'gone' are dropped.
TEST(KdrEvent, FullRoundTripKeepsEveryMember)
{
  KDR_Event full;
  fill_full(full);
  InputBytes data(body_of(full));
  KDR_Event back;
  back.vehicles_1 = {KDR_Vehicle()};
  back.confs["gone"] = KDR_Conf();
  back.demarshal(data.in, 50, false);
  EXPECT_EQ(data.in.length(), 0u);
  EXPECT_EQ(body_of(back), body_of(full));
  EXPECT_EQ(back.vehicles_1.size(), 2u);
  EXPECT_EQ(back.vehicles_1[1].label, "truck");
  EXPECT_EQ(back.confs.count("gone"), 0u);
  EXPECT_EQ(back.dists.file_name, "f.dists");
}

// Streams before version 5 end after the distributions, before 22 after the
// named strings; the members they lack keep their values.
TEST(KdrEvent, VersionGates)
{
  // Without byte counts (below 42), acquisition data without offsets (below 47).
  const std::string leading = "00000000"
                              "00020000 00000000 00000000 01000000 00000000 7098775d 080a0c00 00000000 ffffff7f 00000000"
                              "00000000 00000000 00000000 00000000 00000000";
  const std::string props = "01000000 01000000 6b 000000 01000000 76 000000";
  struct Row
  {
    unsigned version;
    std::string rest;
    bool has_props;
    bool has_ids;
  };
  // Each row adds what its version reads after the distributions: props from 5 and ids from 22. At
  // 21 there is one more empty word before props, which rows 5 and 8 lack. Members a version lacks
  // keep their preset values.
  const Row rows[] = {
    {4, "00000000", false, false},
    {5, "00000000" + props, true, false},
    {8, "00000000" + props, true, false},
    {21, "00000000 00000000" + props, true, false},
    {22, "00000000 00000000" + props + "01000000 03000000", true, true},
    {41, "00000000 00000000" + props + "01000000 03000000", true, true},
  };
  for (const Row& row : rows) {
    KDR_Event e;
    e.props = {{"old", "x"}};
    e.ids = {9};
    InputBytes data(hex(leading + row.rest));
    e.demarshal(data.in, row.version, false);
    // Only the padding after the last string may stay unread.
    EXPECT_LT(data.in.length(), 4u) << row.version;
    // The same anchor time as acq_body gives in TimeAndNameFromAcquisitionData.
    EXPECT_EQ(e.acq.timestamp().seconds(), 1568118896) << row.version;
    EXPECT_TRUE(e.dists.distributions.empty()) << row.version;
    EXPECT_EQ(e.props.count("k"), row.has_props ? 1u : 0u) << row.version;
    EXPECT_EQ(e.props.count("old"), row.has_props ? 0u : 1u) << row.version;
    EXPECT_EQ(e.ids, row.has_ids ? std::set<unsigned>{3} : std::set<unsigned>{9}) << row.version;
  }
}

// Configurations keep the flag of their stream; a name read twice keeps the
// second; copies have the flag false.
TEST(KdrEvent, ConfigurationsByName)
{
  // A hand-built stream up to the speed record: an empty trace, acquisition data, two empty
  // vehicle lists, then three named configurations with 'a' repeated. The partial read needs
  // nothing after the speed record.
  ACE_OutputCDR out = kdr_output_cdr();
  marshal_item(out, 0u);
  marshal_object(out, acq_from(acq_body));
  marshal_item(out, 0u);
  marshal_item(out, 0u);
  marshal_item(out, 3u);
  KDR_Conf off = conf_from("s=k=first");
  KDR_Conf on = conf_from("s=k=second");
  KDR_Conf other = KDR_Conf(on);  // a copy: flag false
  marshal_item(out, std::string("a"));
  marshal_object(out, on);
  marshal_item(out, std::string("b"));
  marshal_object(out, other);
  marshal_item(out, std::string("a"));
  // The second 'a' is conf 'off', holding 'first'; it replaces 'on'.
  marshal_object(out, off);
  marshal_object(out, KDR_Speed());

  KDR_Event e;
  InputBytes data(cdr_bytes(out));
  e.demarshal(data.in, 50, true);
  ASSERT_EQ(e.confs.size(), 2u);
  EXPECT_EQ(e.confs.at("a").sections().at("s").at("k"), "first");
  EXPECT_TRUE(e.confs.at("a").flag());
  EXPECT_FALSE(e.confs.at("b").flag());
  const KDR_Event copy(e);
  EXPECT_FALSE(copy.confs.at("a").flag());
  EXPECT_EQ(copy.confs.at("a").sections(), e.confs.at("a").sections());
}

// Damaged streams stop with an exception, keeping the vehicles read before the damage but no
// configuration entry at all.
TEST(KdrEvent, DamagedCounts)
{
  const std::string invalid = "Invalid ACE_Message_Block contents";
  const std::string limit = "Demarshalled length exceeds limit";
  KDR_Event two;
  two.vehicles_1 = {KDR_Vehicle(), KDR_Vehicle()};
  two.acq = acq_from(acq_body);
  const std::string body = body_of(two);
  // A vehicle in the event is its body plus a four-byte byte count.
  const size_t vehicle_size = body_of(KDR_Vehicle()).size() + 4;
  // Trace and acquisition data come first, then the first vehicle count.
  const size_t lists = 4 + 4 + 48;
  struct Row
  {
    const char* what;
    std::string bytes;
    std::string error;
    size_t vehicles;
  };
  // Offsets past lists: 4 for the first vehicle count, then each vehicle, then 4 for the empty
  // second list's count.
  const Row rows[] = {
    {"vehicle count missing", body.substr(0, lists), invalid, 0},
    {"vehicle count above the limit", body.substr(0, lists) + hex("01000001"), limit, 0},
    {"more vehicles than the bytes can hold", body.substr(0, lists) + hex("01040000") + std::string(4096, '\0'),
     invalid, 0},
    {"second vehicle cut short", body.substr(0, lists + 4 + vehicle_size + 8), invalid, 1},
    {"configuration count missing", body.substr(0, lists + 4 + 2 * vehicle_size + 4), invalid, 2},
    {"configuration cut short", body.substr(0, lists + 4 + 2 * vehicle_size + 4) + hex("01000000 01000000 61 000000"),
     invalid, 2},
  };
  for (const Row& row : rows) {
    KDR_Event e;
    InputBytes data(row.bytes);
    EXPECT_EQ(error_of([&] { e.demarshal(data.in, 50, false); }), row.error) << row.what;
    EXPECT_EQ(e.vehicles_1.size(), row.vehicles) << row.what;
    EXPECT_TRUE(e.confs.empty()) << row.what;
  }
  // Acquisition data by name stop the same way.
  KDR_Event with_acqs;
  with_acqs.acqs["x"] = acq_from(acq_body);
  with_acqs.acqs["y"] = acq_from(acq_body);
  const std::string full = body_of(with_acqs);
  KDR_Event e;
  // Cutting 40 bytes from the end leaves the second acquisition entry short; the first stays.
  InputBytes data(full.substr(0, full.size() - 40));
  EXPECT_EQ(error_of([&] { e.demarshal(data.in, 50, false); }), invalid);
  EXPECT_EQ(e.acqs.size(), 1u);
}

// With an anchor, the event's timestamp and name come from the acquisition data, overriding the
// stored state; without anchors the stored timestamp shows. An assigned acquisition name gives the
// event name with its directory dropped and the last extension replaced by 'event'.
TEST(KdrEvent, TimeAndNameFromAcquisitionData)
{
  Object_State<KDR_Event> e;
  e.set_state(Timestamp(1000, 5), "stored.name", {});
  e.acq = acq_from(acq_body);
  EXPECT_EQ(e.timestamp().seconds(), 1568118896);
  EXPECT_EQ(e.timestamp().microseconds(), 789000);
  EXPECT_EQ(e.name(), "2019-09-10-12-34-56-789.event");
  e.acq = acq_from(acq_without_anchors);
  EXPECT_EQ(e.timestamp().seconds(), 1000);
  EXPECT_EQ(e.timestamp().microseconds(), 5);
  e.acq.assign_name("dir/named.one.acqdata");
  EXPECT_EQ(e.name(), "named.one.event");
}

// A clone carries members and stored lines, with each configuration's flag cleared. Assignment
// replaces ids and the module trace rather than merging, copies the stored timestamp and keeps the
// target's own lines.
TEST(KdrEvent, CopyAndAssignment)
{
  Object_State<KDR_Event> source;
  fill_full(source);
  source.set_state(Timestamp(5, 6), "s.event", {"source line"});
  const std::unique_ptr<KDR_Object> clone(source.clone());
  const auto& copy = dynamic_cast<const KDR_Event&>(*clone);
  EXPECT_EQ(copy.timestamp().seconds(), 1568118896);
  EXPECT_EQ(lines_of(copy), std::vector<std::string>{"source line"});
  EXPECT_FALSE(copy.confs.at("c").flag());
  EXPECT_EQ(copy.vehicles_1.size(), 2u);
  EXPECT_EQ(copy.props, source.props);

  Object_State<KDR_Event> target;
  target.set_state(Timestamp(1, 1), "t", {"target line"});
  target.ids = {1, 2, 3};
  target.module_trace.resize(4);
  target = source;
  // Not byte for byte: each configuration keeps its own flag through KDR_Conf's
  // assignment.
  EXPECT_EQ(body_of(target).size(), body_of(source).size());
  EXPECT_EQ(target.ids, source.ids);
  EXPECT_EQ(target.module_trace.size(), 1u);
  EXPECT_EQ(target.dists.file_name, "f.dists");
  // KDR_Object::timestamp bypasses the acquisition-derived time and shows the stored one copied
  // from the source.
  EXPECT_EQ(target.KDR_Object::timestamp().seconds(), 5);
  EXPECT_EQ(lines_of(target), std::vector<std::string>{"target line"});
}

// A container passes its partial-read flag on to the events it holds only from
// version 42, where their byte counts let it pass over the rest of each body.
TEST(KdrEvent, InsideAContainer)
{
  KDR_SWU swu;
  auto held = std::make_unique<Object_State<KDR_Event>>();
  fill(*held);
  held->set_state(Timestamp(7, 8), "stored.event", {"l"});
  swu.groups["data"].push_back(std::move(held));
  // Set so the round trip shows the container flag survives.
  swu.flag = true;
  // With and without the partial flag the whole container is consumed. With it, each event's props
  // and ids stay empty while its stored timestamp, name and lines come through.
  for (bool partial : {false, true}) {
    InputBytes data(body_of(swu));
    KDR_SWU back;
    back.demarshal(data.in, 50, partial);
    EXPECT_EQ(data.in.length(), 0u);
    EXPECT_TRUE(back.flag);
    const auto& e = dynamic_cast<const KDR_Event&>(*back.groups.at("data").at(0));
    EXPECT_EQ(e.module_trace.size(), 1u);
    EXPECT_EQ(e.confs.size(), 1u);
    EXPECT_EQ(e.props.empty(), partial);
    EXPECT_EQ(e.ids.empty(), partial);
    EXPECT_EQ(e.KDR_Object::timestamp().seconds(), 7);
    EXPECT_EQ(e.KDR_Object::name(), "stored.event");
    EXPECT_EQ(lines_of(e), std::vector<std::string>{"l"});
    // The container's name follows the time of its event's acquisition data.
    EXPECT_EQ(back.name(), "2019-09-10-12-34-56-789.swu");
  }
  // Version 41: no byte counts, the event read in full.
  const std::string v41 = "01000000 04000000 64617461 01000000 05000000 6576656e74 000000"
                          "00000000"
                          "00020000 00000000 00000000 01000000 00000000 7098775d 080a0c00 00000000 ffffff7f 00000000"
                          "00000000 00000000 00000000 00000000 00000000"
                          "00000000 00000000 01000000 01000000 6b 000000 01000000 76 000000 01000000 03000000"
                          "07000000 08000000 00000000 00000000 00000000 01";
  InputBytes data(hex(v41));
  KDR_SWU back;
  // Partial is asked for, but at 41 props and ids are still read.
  back.demarshal(data.in, 41, true);
  EXPECT_EQ(data.in.length(), 0u);
  EXPECT_TRUE(back.flag);
  const auto& e = dynamic_cast<const KDR_Event&>(*back.groups.at("data").at(0));
  EXPECT_EQ(e.props.at("k"), "v");
  EXPECT_EQ(e.ids, std::set<unsigned>{3});
}

} // namespace
