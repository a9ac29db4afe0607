/*
 * Checks the object factory. Its table must list every tag in a fixed order. Each tag must build
 * an object of that type at version 50 that creates, clones, and packs raw and compressed. It also
 * frames its body so readers skip bytes a newer writer appends. Further tests cover the errors for
 * unknown tags and for building from lines, and which tags count as text classes.
 */
#include "kdr/kdr_object_factory.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "kdr/kdr_packed_object.h"
#include "support/bytes.h"

#include "support/errors.h"
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <stdexcept>

namespace {

// The tags of the classes built so far, in the order the factory tests them.
const char* const table_order[] = {
  "ace_log_record",
  "acqchanneldata",
  "acqdata",
  "acqdigitaldata",
  "axle",
  "buf",
  "cf",
  "map",
  "conf",
  "dist",
  "dists",
  "event",
  "spectrum",
  "filelist",
  "gpslatlon",
  "gpslocation",
  "gpsdata",
  "il",
  "il_knot",
  "m1il",
  "interpolating_vector",
  "module_info",
  "modules",
  "mpf",
  "mptf",
  "nswd",
  "filter",
  "offsets",
  "plain_text",
  "psd",
  "reconstruct_item",
  "reconstruct",
  "speed",
  "swu",
  "tempandvolt",
  "txt",
  "ts2float",
  "vehicle",
  "vehicle_class",
  "vehicle_classes",
  "vehiclephoto",
  "vehiclephotos",
  "vpn_on",
  "msg_mcp_launch_process",
  "msg_mcp_process_launched",
  "msg_mcp_kill_process",
  "msg_mcp_process_killed",
  "msg_get_engine_status",
  "msg_frontend_connected",
  "msg_get_engine_alive_mode",
  "msg_allow_monitoring",
  "msg_mcp_queue_status",
  "msg_mcp_process_status",
  "msg_mcp_process_and_queue_status",
  "msg_engine_status",
  "msg_fs_queue_status",
  "msg_fserver_discarded_messages",
  "msg_get_engine_process_and_queue_status",
  "msg_tcp_connection_closed",
  "msg_all_tcp_connections_closed",
  "msg_fs_site_change",
  "msg_fs_site_changed",
  "msg_fs_site_get_list",
  "msg_fs_site_list",
  "msg_fs_site_create",
  "msg_fs_site_created",
  "msg_fs_flush_cache",
  "msg_fs_error",
  "msg_fs_read_object",
  "msg_fs_read_buf",
  "msg_fs_object",
  "msg_fs_buf",
  "msg_fs_write_object",
  "msg_fs_write_objects",
  "msg_fs_read_kadero_conf",
  "msg_fs_kadero_conf",
  "msg_fs_read_rply_conf",
  "msg_fs_rply_conf",
  "msg_fs_backup_file",
  "msg_fs_read_conf_backups",
  "msg_fs_conf_backups",
  "msg_fs_restore_confs",
  "msg_fs_backup_confs",
  "msg_fs_zip_file",
  "msg_fs_read_lines",
  "msg_fs_read_appended_lines",
  "msg_fs_lines",
  "msg_fs_appended_lines",
  "msg_fs_write_lines",
  "msg_fs_append_lines",
  "msg_fs_insert_xml_lines",
  "msg_fs_scan_dir",
  "msg_fs_ls_R",
  "msg_fs_ls_R_progress",
  "msg_fs_dir_contents",
  "msg_fs_scan_zipfile",
  "msg_fs_zipfile_contents",
  "msg_sighup",
  "msg_sigkill",
  "msg_calculate_rcs_percentiles",
  "msg_rcs_percentiles",
  "msg_latency",
  "msg_adjust_clock",
  "msg_test_connection",
  "msg_flush_after_replay",
  "msg_zero_channels",
  "msg_object_replay_start",
  "msg_object_replay_started",
  "msg_object_replay_pause",
  "msg_object_replay_resume",
  "msg_object_replay_step",
  "msg_object_replay_stop",
  "msg_object_replay_stopped",
  "msg_object_replay_replayed",
  "msg_tsplit_manual_trigger_on",
  "msg_tsplit_manual_trigger_off",
  "msg_nswd_line",
  "msg_set_log_prio_filter",
  "msg_sleep",
};

TEST(ObjectFactory, TableOrder)
{
  const auto& table = kdr_object::factory_table();
  // The size check comes first, so an added or removed class fails here before the rows are
  // compared.
  ASSERT_EQ(table.size(), std::size(table_order));
  for (size_t i = 0; i < table.size(); ++i)
    EXPECT_EQ(table[i].tag(), table_order[i]) << "row " << i;
}

// One walk over every class: created by its tag, packed and unpacked raw and
// compressed to an equal body, framed bodies skipped past bytes a newer writer appends.
TEST(ObjectFactory, EveryClassCreatesPacksAndSkips)
{
  for (const auto& row : kdr_object::factory_table()) {
    const std::string tag = row.tag();
    // The caller owns what factory returns: it is held in a unique_ptr here and deleted in the
    // error checks below.
    std::unique_ptr<KDR_Object> o(kdr_object::factory(tag));
    EXPECT_EQ(o->type_tag(), tag);
    EXPECT_EQ(o->version(), 50u) << tag;
    EXPECT_EQ(std::unique_ptr<KDR_Object>(o->create())->type_tag(), tag);
    // A copied configuration starts with its flag false: the first octet of its
    // body, or of the framed configuration a message carries after its byte count.
    const std::string body = body_of(*o);
    std::string clone_body = body;
    if (tag == "conf")
      clone_body[0] = '\0';
    if (tag == "msg_fs_kadero_conf" || tag == "msg_fs_rply_conf")
      clone_body[4] = '\0';
    EXPECT_EQ(body_of(*std::unique_ptr<KDR_Object>(o->clone())), clone_body) << tag;
    for (bool compress : {false, true}) {
      const KDR_Packed_Object packed(*o, compress);
      EXPECT_EQ(packed.type(), tag);
      std::unique_ptr<KDR_Object> back(kdr_object::factory(tag));
      back->unpack(packed, false);
      EXPECT_EQ(body_of(*back), body_of(*o)) << tag;
    }
    for (size_t shift = 0; shift < 4; ++shift) {
      ACE_OutputCDR out = kdr_output_cdr();
      // Shifts 0 to 3 put the string and the frame at each position relative to four-byte
      // alignment.
      write_shift(out, shift);
      marshal_item(out, std::string("x"));
      // The next four-byte boundary, where the frame's byte count lands: a length of 9 gives 12,
      // and 12 stays 12.
      const size_t slot = out.total_length() + (4 - out.total_length() % 4) % 4;
      o->marshal_with_length(out);
      marshal_item(out, 0xabcdefu);
      // Pretend a newer writer appended four bytes to the body.
      std::string bytes = cdr_bytes(out);
      // Start of the trailing marker; the extra bytes go here, inside the frame.
      const size_t end = bytes.size() - 4;
      bytes.insert(end, "NEW!");
      // The new count spans from just after the count slot to the end of the inserted bytes, four
      // more than was written.
      const ACE_CDR::ULong length = static_cast<ACE_CDR::ULong>(end + 4 - (slot + 4));
      bytes.replace(slot, 4, reinterpret_cast<const char*>(&length), 4);
      InputBytes data(bytes);
      // Skips the leading shift bytes so reading starts where writing did.
      data.in.skip_bytes(shift);
      std::string x;
      demarshal_item(data.in, x, 50);
      std::unique_ptr<KDR_Object> back(kdr_object::factory(tag));
      // The reader must use the frame count to pass over NEW!, or the marker read below comes out
      // wrong.
      back->demarshal_with_length(data.in, 50, false);
      unsigned after = 0;
      demarshal_item(data.in, after, 50);
      EXPECT_EQ(after, 0xabcdefu) << tag << " shift " << shift;
    }
  }
}

TEST(ObjectFactory, UnsupportedTags)
{
  // Tags must match exactly, so differing case, a trailing space and an empty tag are all
  // rejected.
  for (const std::string tag : {"", "module_trace_item", "Vehiclephotos", "vehiclephotos ", "msg_fs_ls_r"})
    EXPECT_EQ(error_of([&] { delete kdr_object::factory(tag); }), "kdr_object::factory(), unsupported class: " + tag);
  // Building from lines rejects an unknown tag with the same message.
  EXPECT_EQ(error_of([] { delete kdr_object::factory("nope", {"a"}); }),
            "kdr_object::factory(), unsupported class: nope");
}

TEST(ObjectFactory, LinesOfAClassWithoutTextForm)
{
  // A class without a text form fails even for no lines, and the message names the class and
  // _lines.
  for (const std::vector<std::string>& lines : {std::vector<std::string>{}, std::vector<std::string>{"a=b"}})
    EXPECT_EQ(error_of([&] { delete kdr_object::factory("vehiclephotos", lines); }),
              "kdr_object::factory(vehiclephotos, _lines)");
}

TEST(ObjectFactory, ObjectsFromLines)
{
  const std::unique_ptr<KDR_Object> conf(kdr_object::factory("conf", {"[s]", "k=v"}));
  // Written back, the configuration ends with an empty line it was not given.
  EXPECT_EQ(conf->object_lines(), (std::vector<std::string>{"[s]", "k=v", ""}));
  for (const char* tag : {"plain_text", "filter", "txt"}) {
    const std::unique_ptr<KDR_Object> text(kdr_object::factory(tag, {"a", ""}));
    EXPECT_EQ(text->type_tag(), tag);
    EXPECT_EQ(text->object_lines(), (std::vector<std::string>{"a", ""})) << tag;
  }
  // filelist rejects both no lines and a single line.
  for (const std::vector<std::string>& lines : {std::vector<std::string>{}, std::vector<std::string>{"a"}})
    EXPECT_EQ(error_of([&] { delete kdr_object::factory("filelist", lines); }),
              "kdr_object::factory(filelist, _lines)");
  // buf rejects being built from lines, even from none.
  EXPECT_EQ(error_of([] { delete kdr_object::factory("buf", {}); }), "kdr_object::factory(buf, _lines)");
}

TEST(ObjectFactory, TextClasses)
{
  for (const char* tag : {"conf", "nswd", "filter", "txt", "ts2float"})
    EXPECT_TRUE(kdr_object::is_text_class(tag)) << tag;
  // plain_text and filelist are not text classes even though the factory builds plain_text from
  // lines; matching is exact, so TXT is false.
  for (const char* tag : {"plain_text", "filelist", "TXT", "", "vehiclephotos"})
    EXPECT_FALSE(kdr_object::is_text_class(tag)) << tag;
}

} // namespace
