/*
 * Checks the file-server messages against the object factory and their wire form. A table gives
 * each tag, the class the factory must build for it and its default body. Each default is framed,
 * read back and compared, wrong-case tags must be refused, and names ignore set_name. Messages
 * with their own body layout (zip and directory listings, XML lines, the recursive listing
 * request) are written at several start offsets, read back, and fed damaged input. The byte-buffer
 * and object messages are compared with template-built classes reading the same damaged bodies,
 * and add_object and clone are checked to copy deeply.
 */
#include "kdr/kdr_messages_fs.h"

#include "kdr/kdr_buf.h"
#include "kdr/kdr_object_factory.h"
#include "support/bytes.h"
#include "support/errors.h"
#include "support/object_state.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <typeindex>

namespace {

// A default packed object in its in-message form: empty tag, version 0, empty file
// name and name, both lengths 0, no data.
const std::string packed_0 = "00000000 00000000 00000000 00000000 00000000 00000000";
// A default configuration, framed: the byte count, the flag true and an empty text.
const std::string conf_0 = "08000000 01 000000 00000000";

// One expected file-server message: the factory tag, the class it must produce, and its default
// body as hex text, which hex() turns into octets and in which spaces only group the octets.
struct Catalogue_Row
{
  const char* tag;
  // Compared with the type_index of the built object, so the exact dynamic class must match, not a
  // base class.
  std::type_index type;
  std::string body;  // a default object's body
};

// Every file-server message, in the factory's order.
const Catalogue_Row catalogue[] = {
  {"msg_fs_queue_status", typeid(KDR_MSG_FS_Queue_Status), "00000000"},
  {"msg_fserver_discarded_messages", typeid(KDR_MSG_FServer_Discarded_Messages), "00000000"},
  {"msg_fs_site_change", typeid(KDR_MSG_FS_Site_Change), "00000000"},
  {"msg_fs_site_changed", typeid(KDR_MSG_FS_Site_Changed), "00000000"},
  {"msg_fs_site_get_list", typeid(KDR_MSG_FS_Site_Get_List), ""},
  {"msg_fs_site_list", typeid(KDR_MSG_FS_Site_List), "00000000 00000000"},
  {"msg_fs_site_create", typeid(KDR_MSG_FS_Site_Create), "00000000 00000000"},
  {"msg_fs_site_created", typeid(KDR_MSG_FS_Site_Created), "00000000"},
  {"msg_fs_flush_cache", typeid(KDR_MSG_FS_Flush_Cache), ""},
  {"msg_fs_error", typeid(KDR_MSG_FS_Error), packed_0 + "00000000"},
  {"msg_fs_read_object", typeid(KDR_MSG_FS_Read_Object), "00000000"},
  {"msg_fs_read_buf", typeid(KDR_MSG_FS_Read_Buf), "00000000"},
  {"msg_fs_object", typeid(KDR_MSG_FS_Object), "00000000 00000000"},
  {"msg_fs_buf", typeid(KDR_MSG_FS_Buf), "00000000 00000000"},
  {"msg_fs_write_object", typeid(KDR_MSG_FS_Write_Object), "00000000" + packed_0},
  {"msg_fs_write_objects", typeid(KDR_MSG_FS_Write_Objects), "00000000"},
  {"msg_fs_read_kadero_conf", typeid(KDR_MSG_FS_Read_Kadero_Conf), ""},
  {"msg_fs_kadero_conf", typeid(KDR_MSG_FS_Kadero_Conf), conf_0},
  {"msg_fs_read_rply_conf", typeid(KDR_MSG_FS_Read_Rply_Conf), ""},
  {"msg_fs_rply_conf", typeid(KDR_MSG_FS_Rply_Conf), conf_0},
  {"msg_fs_backup_file", typeid(KDR_MSG_FS_Backup_File), "00000000"},
  {"msg_fs_read_conf_backups", typeid(KDR_MSG_FS_Read_Conf_Backups), ""},
  {"msg_fs_conf_backups", typeid(KDR_MSG_FS_Conf_Backups), "00000000"},
  {"msg_fs_restore_confs", typeid(KDR_MSG_FS_Restore_Confs), "00000000"},
  {"msg_fs_backup_confs", typeid(KDR_MSG_FS_Backup_Confs), "00000000"},
  {"msg_fs_zip_file", typeid(KDR_MSG_FS_Zip_File), "00000000"},
  {"msg_fs_read_lines", typeid(KDR_MSG_FS_Read_Lines), "00000000"},
  {"msg_fs_read_appended_lines", typeid(KDR_MSG_FS_Read_Appended_Lines), "00000000"},
  {"msg_fs_lines", typeid(KDR_MSG_FS_Lines), "00000000 00000000"},
  {"msg_fs_appended_lines", typeid(KDR_MSG_FS_Appended_Lines), "00000000 00000000"},
  {"msg_fs_write_lines", typeid(KDR_MSG_FS_Write_Lines), "00000000 00000000"},
  {"msg_fs_append_lines", typeid(KDR_MSG_FS_Append_Lines), "00000000 00000000"},
  {"msg_fs_insert_xml_lines", typeid(KDR_MSG_FS_Insert_XML_Lines), "00000000 00000000 00000000 00000000"},
  {"msg_fs_scan_dir", typeid(KDR_MSG_FS_Scan_Dir), "00000000 00"},
  {"msg_fs_ls_R", typeid(KDR_MSG_FS_ls_R), "00000000 00000000 00000000 00"},
  {"msg_fs_ls_R_progress", typeid(KDR_MSG_FS_ls_R_Progress), "00000000"},
  {"msg_fs_dir_contents", typeid(KDR_MSG_FS_Dir_Contents), "00000000 00000000 00000000"},
  {"msg_fs_scan_zipfile", typeid(KDR_MSG_FS_Scan_Zipfile), "00000000"},
  {"msg_fs_zipfile_contents", typeid(KDR_MSG_FS_Zipfile_Contents), "00000000 00000000"},
};

// The object framed as it travels inside another stream.
std::string framed(const KDR_Object& object)
{
  // Starts from a fresh stream, so the four-octet byte count comes first and any padding inside
  // the body is counted from the stream start.
  ACE_OutputCDR out = kdr_output_cdr();
  object.marshal_with_length(out);
  return cdr_bytes(out);
}

// The tag with the case of its first letter after "msg_" turned round, and, where
// it has one, with its capital R in lower case.
std::vector<std::string> wrong_case(const std::string& tag)
{
  std::string upper = tag;
  // Index 4 is the first letter after the four characters "msg_"; for example, "msg_fs_site_list"
  // gives "msg_Fs_site_list".
  upper[4] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[4])));
  std::vector<std::string> tags = {upper};
  // Only the first capital R is lowered: "msg_fs_ls_R" also yields "msg_fs_ls_r", while tags
  // without one give a single variant.
  const size_t r = tag.find('R');
  if (r != std::string::npos) {
    std::string lower = tag;
    lower[r] = 'r';
    tags.push_back(lower);
  }
  return tags;
}

// Walks every catalogue row through the factory, the default wire form, a framed read-back,
// wrong-case lookups, naming and the missing text form.
TEST(FsMessages, Catalogue)
{
  for (const Catalogue_Row& row : catalogue) {
    const std::string tag = row.tag;
    const std::unique_ptr<KDR_Object> o(kdr_object::factory(tag));
    // typeid of *o yields the dynamic class, so a factory that returned a base or sibling class
    // fails here.
    EXPECT_EQ(std::type_index(typeid(*o)), row.type) << tag;
    EXPECT_EQ(o->type_tag(), tag);
    EXPECT_EQ(o->type(), tag);
    // Every message reports version 50, the same number the read-back below passes to
    // demarshal_with_length.
    EXPECT_EQ(o->version(), 50u) << tag;
    EXPECT_EQ(to_hex(body_of(*o)), to_hex(hex(row.body))) << tag;

    // A default body read back by a new object consumes exactly the framed bytes;
    // a message without content is the byte count 0 alone.
    const std::string bytes = framed(*o);
    if (row.body.empty()) {
      EXPECT_EQ(to_hex(bytes), "00 00 00 00") << tag;
    }
    // The four octets of "tail" follow the frame; finding exactly four left afterwards shows the
    // reader stopped at the frame's byte count.
    InputBytes data(bytes + "tail");
    const std::unique_ptr<KDR_Object> back(kdr_object::factory(tag));
    EXPECT_TRUE(back->demarshal_with_length(data.in, 50, false)) << tag;
    EXPECT_EQ(data.in.length(), 4u) << tag;
    // Comparing written bodies rather than fields works for every class in the table, whatever its
    // payload.
    EXPECT_EQ(body_of(*back), body_of(*o)) << tag;

    // Tag lookup is case-sensitive: each variant must give the factory's unsupported-class error;
    // the delete releases any object the call might return.
    for (const std::string& other : wrong_case(tag))
      EXPECT_EQ(error_of([&] { delete kdr_object::factory(other); }),
                "kdr_object::factory(), unsupported class: " + other);

    // Named by their time and tag, whatever set_name is given; no text form.
    const std::string name = o->timestamp().str("-", true) + "." + tag;
    EXPECT_EQ(o->name(), name);
    // The same expected string is checked before and after set_name.
    o->set_name("other.name");
    EXPECT_EQ(o->name(), name);
    EXPECT_EQ(error_of<std::runtime_error>([&] { o->object_lines(); }),
              "class '" + tag + "' does not have object_lines()");
  }
}

// Default payload values read directly, without the wire: a zero count, an empty path with a false
// flag, both configuration messages holding a true flag (the 01 in conf_0), and ls_R's flag false.
TEST(FsMessages, DefaultPayloads)
{
  EXPECT_EQ(KDR_MSG_FServer_Discarded_Messages().value(), 0u);
  EXPECT_EQ(KDR_MSG_FS_Scan_Dir().value(), std::make_pair(std::string(), false));
  EXPECT_TRUE(KDR_MSG_FS_Kadero_Conf().value_ref().flag());
  EXPECT_TRUE(KDR_MSG_FS_Rply_Conf().value_ref().flag());
  EXPECT_FALSE(KDR_MSG_FS_ls_R().flag);
}

// One entry named "a" holding {1, -1}; the negative number must travel as ffffffff.
std::unique_ptr<KDR_Object> zip_listing()
{
  auto zip = std::make_unique<KDR_MSG_FS_Zipfile_Contents>();
  zip->path = "z.zip";
  zip->entries = {{"a", {1, -1}}};
  return zip;
}

// Entries cover a two-character name (two padding octets follow it), an empty name, and the
// largest and smallest 32-bit ints.
std::unique_ptr<KDR_Object> dir_listing()
{
  auto dir = std::make_unique<KDR_MSG_FS_Dir_Contents>();
  dir->path = "d";
  dir->names = {"x"};
  dir->entries = {{"bc", {-2, 7}}, {"", {0x7fffffff, -0x7fffffff - 1}}};
  return dir;
}

// lines_2 stays empty, so its zero count sits between the two filled lists; lines_3 holds an empty
// string before "z".
std::unique_ptr<KDR_Object> xml_lines()
{
  auto xml = std::make_unique<KDR_MSG_FS_Insert_XML_Lines>();
  xml->path = "p.xml";
  xml->lines_1 = {"<a/>"};
  xml->lines_3 = {"", "z"};
  return xml;
}

// string_2 stays empty and the flag is set, so the body shows a zero length between two strings
// and a trailing 01.
std::unique_ptr<KDR_Object> listing_request()
{
  auto ls = std::make_unique<KDR_MSG_FS_ls_R>();
  ls->string_1 = "a";
  ls->string_3 = "bc";
  ls->flag = true;
  return ls;
}

// Four-byte counts and lengths are aligned to four from the stream start, while string characters
// and the flag octet are not. The path "z.zip" is 5 octets, so 3 padding octets follow before the
// entry count; after a shift of 1, three padding octets come first so the length still starts at
// offset 4.
TEST(FsMessages, OwnFormBodies)
{
  const struct
  {
    const char* what;
    std::function<std::unique_ptr<KDR_Object>()> make;
    // Octets written ahead of the body; the expected hex includes the padding they cause but not
    // the shift octets themselves.
    size_t shift;
    std::string body;
  } rows[] = {
    {"zip listing", zip_listing, 0,
     "05000000 7a2e7a6970 000000 01000000 01000000 61 000000 01000000 ffffffff"},
    {"zip listing, shifted", zip_listing, 1,
     "000000 05000000 7a2e7a6970 000000 01000000 01000000 61 000000 01000000 ffffffff"},
    {"directory", dir_listing, 0,
     "01000000 64 000000 01000000 01000000 78 000000"
     " 02000000 02000000 6263 0000 feffffff 07000000 00000000 ffffff7f 00000080"},
    {"xml lines", xml_lines, 0,
     "05000000 702e786d6c 000000 01000000 04000000 3c612f3e 00000000 02000000 00000000 01000000 7a"},
    {"xml lines, shifted", xml_lines, 2,
     "0000 05000000 702e786d6c 000000 01000000 04000000 3c612f3e 00000000 02000000 00000000 01000000 7a"},
    {"listing request", listing_request, 0, "01000000 61 000000 00000000 02000000 6263 01"},
    {"listing request, shifted", listing_request, 3, "00 01000000 61 000000 00000000 02000000 6263 01"},
  };
  for (const auto& row : rows) {
    const std::unique_ptr<KDR_Object> o = row.make();
    EXPECT_EQ(to_hex(body_of(*o, row.shift)), to_hex(hex(row.body))) << row.what;
    // Read back into a fresh message of the same class, it writes the same bytes.
    InputBytes data(std::string(row.shift, '\0') + hex(row.body));
    data.in.skip_bytes(row.shift);
    // create() gives a fresh default object of the same dynamic class, so every member must come
    // from the bytes.
    const std::unique_ptr<KDR_Object> back(o->create());
    EXPECT_TRUE(back->demarshal(data.in, 50, false)) << row.what;
    // Nothing left means the reader took exactly the body, padding included.
    EXPECT_EQ(data.in.length(), 0u) << row.what;
    EXPECT_EQ(to_hex(body_of(*back, row.shift)), to_hex(hex(row.body))) << row.what;
  }
}

TEST(FsMessages, ListingFieldsRead)
{
  KDR_MSG_FS_Zipfile_Contents zip;
  InputBytes data(body_of(*zip_listing()));
  zip.demarshal(data.in, 50, false);
  EXPECT_EQ(zip.path, "z.zip");
  EXPECT_EQ(zip.entries, (std::vector<KDR_FS_Listing_Entry>{{"a", {1, -1}}}));

  // Any non-zero octet is a true flag.
  KDR_MSG_FS_ls_R ls;
  // Three empty strings, then the flag octet 02 with no padding before it.
  InputBytes flag(hex("00000000 00000000 00000000 02"));
  ls.demarshal(flag.in, 50, false);
  EXPECT_TRUE(ls.flag);
}

// The second string's length runs past the end of the body. The members behind it
// were read from the bytes after that length: "Y", "" and true.
TEST(FsMessages, ListingRequestCutShortKeepsLaterMembers)
{
  // Members are set first so that any change left by the failed read would show.
  KDR_MSG_FS_ls_R ls;
  ls.string_1 = "s1";
  ls.string_2 = "s2";
  ls.string_3 = "s3";
  // The leading length, 0x40 = 64 octets, asks for more than the 13 octets that follow.
  InputBytes data(hex("40000000 01000000 59000000 00000000 01"));
  // This reader reports failure by returning false and clearing the stream's good bit, not by
  // throwing; all four members must keep the values set above.
  EXPECT_FALSE(ls.demarshal(data.in, 50, false));
  EXPECT_FALSE(data.in.good_bit());
  EXPECT_EQ(std::make_tuple(ls.string_1, ls.string_2, ls.string_3, ls.flag),
            std::make_tuple(std::string("s1"), std::string("s2"), std::string("s3"), false));
}

// A zip listing is read from oversized or truncated bodies. Each must throw the row's error after
// the path has become "q", while the entry list keeps its one old element.
TEST(FsMessages, ListingReadErrorsKeepLaterMembers)
{
  const struct
  {
    const char* what;
    std::string bytes;
    const char* error;
  } rows[] = {
    {"count above the limit", "01000000 71 000000 01000001", "Demarshalled length exceeds limit"},
    {"count not backed by the bytes left", "01000000 71 000000 00000001 00000000",
     "Invalid ACE_Message_Block contents"},
    {"ends after the path", "01000000 71", "Invalid ACE_Message_Block contents"},
  };
  for (const auto& row : rows) {
    std::unique_ptr<KDR_Object> o = zip_listing();
    // The helper returns a base pointer; the cast reaches the listing's fields.
    auto& zip = dynamic_cast<KDR_MSG_FS_Zipfile_Contents&>(*o);
    InputBytes data(hex(row.bytes));
    // 0x01000001 is one above the largest accepted count, 0x01000000. That count itself passes the
    // limit, but four remaining octets cannot back it. With nothing after the path, the count
    // cannot be read at all.
    EXPECT_EQ(error_of([&] { zip.demarshal(data.in, 50, false); }), row.error) << row.what;
    EXPECT_EQ(zip.path, "q") << row.what;
    EXPECT_EQ(zip.entries.size(), 1u) << row.what;
  }
}

// The byte-buffer message as the payload template alone would carry it.
class Template_Buf : public KDR_MSG_Scalar<Template_Buf, KDR_FS_Path_Bytes>
{
public:
  static std::string class_type_tag() { return "template_buf"; }
};

TEST(FsMessages, BufferWritesTheTemplateBytes)
{
  // A NUL inside the data and a 0xff octet show the data travels as raw octets, not as text ending
  // at the first NUL.
  const KDR_FS_Path_Bytes payload{"f", {'\0', 'a', '\0', '\xff'}};
  KDR_MSG_FS_Buf buf;
  buf.set_value(payload);
  Template_Buf plain;
  plain.set_value(payload);
  // Path length 1, "f", three padding octets, then the count 4 and the four octets back to back.
  EXPECT_EQ(to_hex(body_of(buf)), to_hex(hex("01000000 66 000000 04000000 00 61 00 ff")));
  // At each start offset from 0 to 3, the message's own writer must match the template's octet for
  // octet.
  for (size_t shift = 0; shift < 4; ++shift)
    EXPECT_EQ(body_of(buf, shift), body_of(plain, shift)) << shift;

  KDR_MSG_FS_Buf back;
  InputBytes data(body_of(buf));
  back.demarshal(data.in, 50, false);
  EXPECT_EQ(back.value(), payload);
}

// Damaged bodies of a path-and-list payload, each read by the message with its own
// reader and by the template's; both must fail and keep the same.
const struct
{
  const char* what;
  std::string bytes;
  const char* error;
  size_t size_after;  // of the list that held two elements
} damaged[] = {
  {"count above the limit", "01000000 70 000000 01000001 00000000", "Demarshalled length exceeds limit", 2},
  {"count at the limit, not backed", "01000000 70 000000 00000001 00000000", "Invalid ACE_Message_Block contents", 2},
  {"ends after the path", "01000000 70", "Invalid ACE_Message_Block contents", 2},
  {"count 0", "01000000 70 000000 00000000", "no exception", 0},
};

// Reads each damaged body into an Own and a Template message that both start from `before`. Both
// must raise the row's error, or "no exception" for the count-0 row. The path must have become "p"
// and the list must hold size_after elements. The two must then write identical bodies, so neither
// reader leaves a state the other would not.
template <class Own, class Template, class Payload>
void expect_same_reading(const Payload& before)
{
  for (const auto& row : damaged) {
    Own own;
    own.set_value(before);
    Template plain;
    plain.set_value(before);
    InputBytes own_data(hex(row.bytes));
    InputBytes plain_data(hex(row.bytes));
    EXPECT_EQ(error_of([&] { own.demarshal(own_data.in, 50, false); }), row.error) << row.what;
    EXPECT_EQ(error_of([&] { plain.demarshal(plain_data.in, 50, false); }), row.error) << row.what;
    // The path is read before any failure, so it is "p" in every row; only the count-0 row empties
    // the list.
    EXPECT_EQ(own.value_ref().first, "p") << row.what;
    EXPECT_EQ(own.value_ref().second.size(), row.size_after) << row.what;
    EXPECT_EQ(body_of(own), body_of(plain)) << row.what;
  }
}

TEST(FsMessages, BufferChecksAsTheTemplate)
{
  expect_same_reading<KDR_MSG_FS_Buf, Template_Buf>(KDR_FS_Path_Bytes{"old", {'x', 'y'}});
}

// Wraps the octets in a KDR_Buf and packs it, compressed or not, to get packed objects with real
// data.
KDR_Packed_Object packed_buf(const std::vector<char>& bytes, bool compress)
{
  KDR_Buf buf;
  buf.bytes = bytes;
  return KDR_Packed_Object(buf, compress);
}

TEST(FsMessages, ObjectMessageWritesAndChecksAsSiteCreate)
{
  KDR_MSG_FS_Object object;
  object.set_value({"p", {KDR_Packed_Object()}});
  // Path "p" padded to eight octets, the count 1, then packed_0's six zero words for the default
  // packed object.
  EXPECT_EQ(to_hex(body_of(object)), to_hex(hex("01000000 70 000000 01000000" + packed_0)));

  const KDR_FS_Path_Objects payload{"site", {packed_buf({'a', '\0'}, false), packed_buf({'b'}, true)}};
  object.set_value(payload);
  KDR_MSG_FS_Site_Create create;
  create.set_value(payload);
  // The object message and the site-create message carry the same path-and-objects payload, so
  // their bodies must agree at every start offset.
  for (size_t shift = 0; shift < 4; ++shift)
    EXPECT_EQ(body_of(object, shift), body_of(create, shift)) << shift;

  KDR_MSG_FS_Object back;
  InputBytes data(body_of(object));
  back.demarshal(data.in, 50, false);
  EXPECT_EQ(back.value_ref().first, "site");
  ASSERT_EQ(back.value_ref().second.size(), 2u);
  // The compressed second element's data reads back unchanged.
  EXPECT_EQ(back.value_ref().second[1].data(), payload.second[1].data());
  EXPECT_EQ(body_of(back), body_of(object));

  expect_same_reading<KDR_MSG_FS_Object, KDR_MSG_FS_Site_Create>(payload);

  // An object that announces 16 data bytes the stream does not hold is left without
  // a payload, so that writing the message again never reads past its buffer.
  KDR_MSG_FS_Object cut;
  cut.set_value(payload);
  // packed_0 has six eight-digit groups, each followed by a space, so its first 45 characters are
  // five zero words; the sixth word becomes 0x10 = 16.
  InputBytes short_data(hex("01000000 70 000000 01000000" + packed_0.substr(0, 45) + "10000000"));
  cut.demarshal(short_data.in, 50, false);
  ASSERT_EQ(cut.value_ref().second.size(), 1u);
  const KDR_Packed_Object& element = cut.value_ref().second[0];
  // With no payload kept, the compressed length is zero and the stated length equals the held
  // data's size.
  EXPECT_EQ(element.zbuflen(), 0u);
  EXPECT_EQ(element.buflen(), element.data().size());
}

// add_object called twice with the same path: both entries stay, in call order, as copies
// unaffected by later changes to the arguments.
TEST(FsMessages, AddObjectAppendsDeepCopiesInCallOrder)
{
  KDR_MSG_FS_Write_Objects write;
  std::string body;
  std::vector<char> first_data, second_data;
  {
    KDR_Packed_Object first = packed_buf({'1'}, false);
    KDR_Packed_Object second = packed_buf({'2', '2'}, true);
    first_data = first.data();
    second_data = second.data();
    write.add_object("a", first);
    write.add_object("a", second);
    body = body_of(write);
    // Resetting and renaming the first argument after the calls must not reach the stored copy,
    // whose name stays empty.
    first = KDR_Packed_Object();
    first.set_name("changed");
  }
  const auto objects = write.value();
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0].first, "a");
  EXPECT_EQ(objects[1].first, "a");
  EXPECT_EQ(objects[0].second.data(), first_data);
  EXPECT_EQ(objects[0].second.name(), "");
  EXPECT_EQ(objects[1].second.data(), second_data);
  // The second copy keeps its compressed form.
  EXPECT_NE(objects[1].second.zbuflen(), 0u);
  EXPECT_EQ(body_of(write), body);
  // The list travels as the template writes it: the count, then each path and object.
  EXPECT_EQ(body.substr(0, 12), hex("02000000 01000000 61 000000"));
}

TEST(FsMessages, ClonesAreDeep)
{
  // Object_State lets the test set the timestamp, stored name and lines on the message in one
  // call.
  auto write = std::make_unique<Object_State<KDR_MSG_FS_Write_Object>>();
  write->set_value({"w", packed_buf({'d', 'a', 't', 'a'}, false)});
  write->set_state(Timestamp(5, 6), "stored", {"line"});
  const std::string body = body_of(*write);
  const std::vector<char> data = write->value_ref().second.data();
  const std::unique_ptr<KDR_Object> clone(write->clone());
  // Destroying the original before inspecting the clone makes any shared storage show up as wrong
  // data.
  write.reset();
  auto& copy = dynamic_cast<KDR_MSG_FS_Write_Object&>(*clone);
  EXPECT_EQ(copy.value_ref().second.data(), data);
  EXPECT_EQ(body_of(copy), body);
  EXPECT_EQ(copy.timestamp().seconds(), 5);
  EXPECT_EQ(copy.timestamp().microseconds(), 6);
  EXPECT_EQ(copy.name(), "stored");
  EXPECT_EQ(lines_of(copy), std::vector<std::string>{"line"});

  KDR_MSG_FS_Object object;
  object.set_value({"o", {packed_buf({'x'}, false)}});
  const std::unique_ptr<KDR_Object> object_clone(object.clone());
  auto& object_copy = dynamic_cast<KDR_MSG_FS_Object&>(*object_clone);
  // Different buffer addresses show the packed data was copied, not shared.
  EXPECT_NE(object_copy.value_ref().second[0].data().data(), object.value_ref().second[0].data().data());
  EXPECT_EQ(body_of(object_copy), body_of(object));

  // Each own-layout message must clone to an object that writes the same body.
  for (const auto& make : {zip_listing, dir_listing, xml_lines, listing_request}) {
    const std::unique_ptr<KDR_Object> o = make();
    EXPECT_EQ(body_of(*std::unique_ptr<KDR_Object>(o->clone())), body_of(*o)) << o->type_tag();
  }
  EXPECT_TRUE(dynamic_cast<KDR_MSG_FS_ls_R&>(*std::unique_ptr<KDR_Object>(listing_request()->clone())).flag);
}

}  // namespace
