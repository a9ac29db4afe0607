/*
 * Checks KDR_Packed_Object, which carries an object's type, version, file name, stored name,
 * reserved word, stored lines and a payload. The payload is the timestamp's seconds and
 * microseconds followed by the length-framed body. It may be zlib-compressed, with buflen the raw
 * length and zbuflen the compressed size (0 when raw). The tests pack objects and unpack them
 * back, round-trip the in-message form, and read stored files from message blocks or from shared
 * byte buffers. Damaged input is refused either at reading or at unpacking.
 */
#include "kdr/kdr_packed_object.h"

#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"
#include "support/stored_file.h"
#include "support/test_object.h"

#include "support/errors.h"
#include <gtest/gtest.h>
#include <zlib.h>

#include <stdexcept>

namespace {

// Every field gets a distinct value, so each one can be seen in the payload, the stored name and
// the stored lines.
Test_Object sample()
{
  Test_Object o;
  o.set_timestamp(Timestamp(1, 2));
  o.assign_name("dir/sample.test");
  o.set_lines({"first", "second"});
  o.number = 7;
  o.text = "abc";
  return o;
}

std::string payload(const KDR_Packed_Object& p)
{
  // Copies the payload bytes, compressed or not, into a string.
  return std::string(p.data().begin(), p.data().end());
}

// A packed object read from its in-message form, with any fields.
KDR_Packed_Object in_message(const std::string& tag, unsigned zbuflen, unsigned buflen, const std::string& data)
{
  ACE_OutputCDR out = kdr_output_cdr();
  marshal_string(out, tag);
  marshal_item(out, 50u);
  marshal_string(out, "f");
  marshal_string(out, "n");
  marshal_item(out, zbuflen);
  marshal_item(out, buflen);
  // The data is written with no length of its own: demarshal sizes it by zbuflen, or by buflen
  // when zbuflen is 0, so a caller can pass lengths that do not match.
  out.write_char_array(data.data(), static_cast<ACE_CDR::ULong>(data.size()));
  InputBytes bytes(cdr_bytes(out));
  KDR_Packed_Object p;
  EXPECT_TRUE(p.demarshal(bytes.in, 50));
  return p;
}

std::string unpack_error(const KDR_Packed_Object& p)
{
  // Unpacks into a fresh test object and returns the error text, or "no exception".
  Test_Object o;
  return error_of([&] { o.unpack(p, false); });
}

TEST(KdrPackedObject, RawPayloadIsTimeThenFramedBody)
{
  const KDR_Packed_Object p(sample(), false);
  EXPECT_EQ(p.type(), "test");
  EXPECT_EQ(p.version(), 50u);
  EXPECT_EQ(p.file_name(), "sample.test");
  EXPECT_EQ(p.name(), "dir/sample.test");
  EXPECT_EQ(p.reserved(), 0u);
  EXPECT_EQ(p.zbuflen(), 0u);
  EXPECT_EQ(p.lines(), (std::vector<std::string>{"first", "second"}));
  // Seconds 1 and microseconds 2, then a count of 11 = number (4) + string length (4) + "abc" (3);
  // buflen is the 8 time bytes and the 4-byte count (12) plus the 11 body bytes; file_name is the
  // base name of the stored name.
  EXPECT_EQ(to_hex(payload(p)), to_hex(hex("01000000 02000000 0b000000 07000000 03000000 616263")));
  EXPECT_EQ(p.buflen(), 12u + 11u);
}

TEST(KdrPackedObject, CompressedPayloadInflatesToRaw)
{
  const KDR_Packed_Object raw(sample(), false);
  const KDR_Packed_Object packed(sample(), true);
  // Compressing leaves buflen at the raw length; the data is zbuflen bytes, and plain zlib
  // uncompress must give back the raw payload.
  EXPECT_EQ(packed.buflen(), raw.buflen());
  ASSERT_NE(packed.zbuflen(), 0u);
  EXPECT_EQ(packed.data().size(), packed.zbuflen());
  std::string inflated(packed.buflen(), '\0');
  uLongf length = packed.buflen();
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(&inflated[0]), &length,
                       reinterpret_cast<const Bytef*>(packed.data().data()), packed.zbuflen()),
            Z_OK);
  EXPECT_EQ(inflated, payload(raw));
}

TEST(KdrPackedObject, PackThenUnpackRestoresObject)
{
  for (bool compress : {false, true}) {
    const KDR_Packed_Object p(sample(), compress);
    Test_Object o;
    o.unpack(p, false);
    EXPECT_EQ(o.timestamp().seconds(), 1);
    EXPECT_EQ(o.timestamp().microseconds(), 2);
    EXPECT_EQ(o.stored_name(), "dir/sample.test");
    EXPECT_EQ(o.number, 7u);
    EXPECT_EQ(o.text, "abc");
    EXPECT_EQ(o.lines(), (std::vector<std::string>{"first", "second"}));
  }
}

TEST(KdrPackedObject, TimestampIsPackedNormalised)
{
  Test_Object o = sample();
  o.set_timestamp(Timestamp(5, 1000000));
  // Microseconds of a whole second carry over: 5 s + 1000000 µs is packed as 6 s and 0 µs.
  EXPECT_EQ(to_hex(payload(KDR_Packed_Object(o, false)).substr(0, 8)), "06 00 00 00 00 00 00 00");
}

TEST(KdrPackedObject, UnpackFailures)
{
  const std::string raw = payload(KDR_Packed_Object(sample(), false));
  const std::string z = zlib_compress(raw);
  const unsigned n = static_cast<unsigned>(raw.size());
  const std::string signature = "void KDR_Packed_Object::unpack(const KDR_Packed_Object&)";
  // Each error is the unpack signature followed by the zlib error name: bytes that are not zlib
  // give Z_DATA_ERROR, a buflen one short gives Z_BUF_ERROR, and one byte more than the data
  // inflates to gives the bare signature.
  EXPECT_EQ(unpack_error(in_message("test", 4, n, "abcd")), signature + "Z_DATA_ERROR");
  EXPECT_EQ(unpack_error(in_message("test", unsigned(z.size()), n - 1, z)), signature + "Z_BUF_ERROR");
  EXPECT_EQ(unpack_error(in_message("test", unsigned(z.size()), n + 1, z)), signature);
  // A length that deflate could not reach from so few bytes is refused before allocating.
  EXPECT_EQ(unpack_error(in_message("test", 4, 0xfffffff0u, "abcd")), signature);
}

TEST(KdrPackedObject, ShortPayloadsReadOnlyWhatIsThere)
{
  // Raw payloads of 0, 4 and 12 bytes (the last with a count of 4 and no body behind it) unpack
  // without throwing, and a default packed object leaves the number at 0.
  for (const std::string& data : {std::string(), hex("05000000"), hex("05000000 06000000 04000000")})
    EXPECT_EQ(unpack_error(in_message("test", 0, static_cast<unsigned>(data.size()), data)), "no exception");
  Test_Object o;
  o.unpack(KDR_Packed_Object(), false);
  EXPECT_EQ(o.number, 0u);
}

TEST(KdrPackedObject, InMessageFormRoundTrips)
{
  for (bool compress : {false, true}) {
    const KDR_Packed_Object p(sample(), compress);
    ACE_OutputCDR out = kdr_output_cdr();
    // The data and every field survive the message form, but reserved reads as 0 and stored lines
    // are not sent.
    marshal_packed_object(out, p);
    InputBytes bytes(cdr_bytes(out));
    KDR_Packed_Object q;
    EXPECT_TRUE(q.demarshal(bytes.in, 50));
    EXPECT_EQ(q.type(), p.type());
    EXPECT_EQ(q.version(), p.version());
    EXPECT_EQ(q.file_name(), p.file_name());
    EXPECT_EQ(q.name(), p.name());
    EXPECT_EQ(q.zbuflen(), p.zbuflen());
    EXPECT_EQ(q.buflen(), p.buflen());
    EXPECT_EQ(q.data(), p.data());
    EXPECT_EQ(q.reserved(), 0u);
    EXPECT_TRUE(q.lines().empty());
  }
  ACE_OutputCDR out = kdr_output_cdr();
  marshal_packed_object(out, KDR_Packed_Object());
  // An empty object is six zero words: tag length, version, file name length, name length, zbuflen
  // and buflen, with no data.
  EXPECT_EQ(to_hex(cdr_bytes(out)), to_hex(hex("00000000 00000000 00000000 00000000 00000000 00000000")));
}

TEST(KdrPackedObject, InMessageLengthBeyondStreamFails)
{
  // A one-byte tag, version 50, empty file and name, zbuflen 0 and buflen 0xffffffff with only two
  // data bytes behind it: demarshal fails and keeps no data.
  InputBytes bytes(hex("01000000 74 000000 32000000 00000000 00000000 00000000 ffffffff 6162"));
  KDR_Packed_Object p;
  EXPECT_FALSE(p.demarshal(bytes.in, 50));
  EXPECT_FALSE(bytes.in.good_bit());
  EXPECT_TRUE(p.data().empty());
  // The lengths read went with the buffer: written again, the object read 4 GiB
  // past its empty buffer.
  EXPECT_EQ(p.zbuflen(), 0u);
  EXPECT_EQ(p.buflen(), 0u);
}

TEST(KdrPackedObject, CopiesOwnTheirBytes)
{
  auto source = std::make_unique<KDR_Packed_Object>(sample(), true);
  // The copy and the assignment must keep their data after the source is destroyed, and
  // self-assignment must leave the data intact.
  KDR_Packed_Object copy(*source);
  KDR_Packed_Object assigned;
  assigned = *source;
  const std::vector<char> bytes = source->data();
  source.reset();
  EXPECT_EQ(copy.data(), bytes);
  EXPECT_EQ(assigned.data(), bytes);
  EXPECT_EQ(assigned.lines(), (std::vector<std::string>{"first", "second"}));
  KDR_Packed_Object& self = assigned;
  assigned = self;
  EXPECT_EQ(assigned.data(), bytes);
}

// The stored-file reader.

const char* const sixty_bytes = "03000000 627566 00 32000000 05000000 612e627566 000000 00000000 00000000"
                                "00000000 10000000 01000000 02000000 04000000 00000000 00000000";

std::string stored_error(const std::string& bytes)
{
  // Builds a packed object from a message block of the bytes and returns the error text.
  return error_of([&] { KDR_Packed_Object p(message_block(bytes).get()); });
}

void expect_sixty_byte_fields(const KDR_Packed_Object& p)
{
  // The sixty-byte file holds the type, version 50, file name, an empty name, reserved, zbuflen 0,
  // buflen 16, 16 data bytes from offset 40, and a zero line count at offset 56.
  EXPECT_EQ(p.type(), "buf");
  EXPECT_EQ(p.version(), 50u);
  EXPECT_EQ(p.file_name(), "a.buf");
  EXPECT_EQ(p.name(), "");
  EXPECT_EQ(p.reserved(), 0u);
  EXPECT_EQ(p.zbuflen(), 0u);
  EXPECT_EQ(p.buflen(), 16u);
  EXPECT_EQ(to_hex(std::string(p.data().begin(), p.data().end())),
            "01 00 00 00 02 00 00 00 04 00 00 00 00 00 00 00");
  EXPECT_TRUE(p.lines().empty());
}

TEST(KdrStoredFile, SixtyByteFile)
{
  const std::string file = hex(sixty_bytes);
  ASSERT_EQ(file.size(), 60u);
  expect_sixty_byte_fields(KDR_Packed_Object(message_block(file).get()));
  // The file without its final line count still reads, and so does one led by the zlib prefix
  // string.
  expect_sixty_byte_fields(KDR_Packed_Object(message_block(file.substr(0, 56)).get()));
  expect_sixty_byte_fields(KDR_Packed_Object(message_block(hex("04000000 5a4c4942") + file).get()));
}

TEST(KdrStoredFile, WriterAndReaderAgree)
{
  Stored_Fields f;
  f.type_tag = "buf";
  f.file_name = "a.buf";
  f.buflen = 16;
  f.data = hex("01000000 02000000 04000000 00000000");
  f.with_lines = true;
  // The writer helper must produce the same sixty bytes; with lines set, the reader returns them.
  EXPECT_EQ(to_hex(stored_file(f)), to_hex(hex(sixty_bytes)));
  f.lines = {"x", "yz"};
  const KDR_Packed_Object p(message_block(stored_file(f)).get());
  EXPECT_EQ(p.lines(), (std::vector<std::string>{"x", "yz"}));
  // Any alignment of the block in memory reads the same.
  const std::string bytes = " " + stored_file(f);
  ACE_Message_Block block(bytes.size());
  block.copy(bytes.data(), bytes.size());
  // Reading from offset 1 of the block puts every field off its natural alignment in memory.
  block.rd_ptr(1);
  EXPECT_EQ(KDR_Packed_Object(&block).lines(), p.lines());
}

TEST(KdrStoredFile, Refusals)
{
  const std::string file = hex(sixty_bytes);
  const auto with = [&](size_t offset, const std::string& bytes) {
    std::string f = file;
    return f.replace(offset, bytes.size(), bytes);
  };
  const struct
  {
    const char* what;
    std::string bytes;
    const char* error;
  } rows[] = {
    {"31 bytes", file.substr(0, 31), "Zero length ACE_Message_Block"},
    {"empty first string", hex("00000000") + file, "Invalid ACE_Message_Block contents"},
    {"version 0", with(8, hex("00000000")), "Invalid ACE_Message_Block contents"},
    {"empty file name", hex("03000000 627566 00 32000000 00000000") + file.substr(16),
     "Invalid ACE_Message_Block contents"},
    {"buflen one more than the file", with(36, hex("3d000000")), "Invalid ACE_Message_Block contents: buflen too large"},
    {"zbuflen beyond the file", with(32, hex("3d000000")), "Invalid ACE_Message_Block contents: zbuflen too large"},
    {"zbuflen beyond the bytes left", with(32, hex("3c000000")), "Invalid ACE_Message_Block contents"},
    {"data cut short", file.substr(0, 50), "Invalid ACE_Message_Block contents"},
    {"string over the limit", hex("01000001") + file, "Demarshalled length exceeds limit"},
    {"zlib prefix, type cut short", hex("04000000 5a4c4942 ff000000") + std::string(28, 'x'),
     "Invalid ACE_Message_Block contents"},
  };
  // Offsets are version 8, zbuflen 32, buflen 36. A file under 32 bytes is a zero-length block,
  // and buflen 61 is larger than the 60-byte file. zbuflen 61 exceeds the file, while zbuflen 60
  // fits the file but not the 20 bytes left after the 40-byte header.
  for (const auto& row : rows)
    EXPECT_EQ(stored_error(row.bytes), row.error) << row.what;
}

TEST(KdrStoredFile, Acceptances)
{
  // "ZLIB" then an empty string: an empty type, taken without a test.
  Stored_Fields f;
  f.zlib_prefix = true;
  f.file_name = "a";
  f.buflen = 4;
  f.data = "abcd";
  // A zlib-prefixed file with an empty type is read.
  EXPECT_EQ(KDR_Packed_Object(message_block(stored_file(f)).get()).type(), "");

  // A compressed payload may announce any inflated length.
  f.type_tag = "t";
  f.zbuflen = 4;
  f.buflen = 0x7fffffff;
  // The reader takes the 4-byte compressed payload with buflen 0x7fffffff; the UnpackFailures test
  // shows such a length is refused only at unpack.
  EXPECT_EQ(KDR_Packed_Object(message_block(stored_file(f)).get()).buflen(), 0x7fffffffu);

  // Damaged lines are dropped, the read succeeds.
  const std::string file = hex(sixty_bytes);
  // A line count over the limit, or a second line cut short, loses lines but not the payload.
  for (const std::string& lines : {hex("01000001"), hex("02000000 01000000 61 000000 05000000 61")}) {
    const KDR_Packed_Object p(message_block(file.substr(0, 56) + lines).get());
    EXPECT_EQ(p.buflen(), 16u);
    EXPECT_LE(p.lines().size(), 2u);
  }
  EXPECT_TRUE(KDR_Packed_Object(message_block(file.substr(0, 56) + hex("01000001")).get()).lines().empty());
}

// A body with an 8-byte item, whose alignment counts from the payload's first byte.
class Double_Object : public Test_Object
{
public:
  bool marshal(ACE_OutputCDR& out) const override { return out.write_ulong(number) && out.write_double(value); }
  bool demarshal(ACE_InputCDR& in, const unsigned&, const bool&) override
  {
    // Reads in the same order as marshal, so the padding before the double is passed over the same
    // way.
    return in.read_ulong(number) && in.read_double(value);
  }
  double value = 0;
};

// Bytes that stay where they are for as long as anything holds them, as a mapped file's do.
std::shared_ptr<const char> held_bytes(const std::string& bytes)
{
  // The array deleter matches new[], and the buffer keeps its address for as long as any pointer
  // to it lives.
  std::shared_ptr<char> p(new char[bytes.size()], std::default_delete<char[]>());
  std::copy(bytes.begin(), bytes.end(), p.get());
  return p;
}

TEST(KdrStoredFile, SharedPayloadIsReadInPlaceAtAnyOffset)
{
  Double_Object o;
  o.number = 7;
  o.value = 2.5;
  const KDR_Packed_Object packed(o, false);
  const std::string payload(packed.data().begin(), packed.data().end());
  std::vector<size_t> rests;
  // A longer name moves the payload by four bytes within the file.
  for (const char* name : {"", "abcd"}) {
    KDR_Packed_Object named = packed;
    named.set_name(name);
    const std::string file = stored_file(named);
    // The payload is found by its content; its offset modulo 8 is 4 with the empty name and 0 with
    // "abcd", so the double is read at both alignments.
    const size_t offset = file.find(payload);
    rests.push_back(offset % 8);
    const std::shared_ptr<const char> bytes = held_bytes(file);
    const KDR_Packed_Object shared(bytes, file.size(), false);
    // The shared constructor points data() into the held buffer instead of copying it.
    EXPECT_EQ(shared.data().data(), bytes.get() + offset) << "not copied";
    Double_Object back;
    back.unpack(shared, false);
    EXPECT_EQ(back.number, 7u) << name;
    EXPECT_EQ(back.value, 2.5) << name;
    // A copy owns its bytes.
    const KDR_Packed_Object copy = shared;
    EXPECT_NE(copy.data().data(), shared.data().data());
    EXPECT_TRUE(copy.data() == shared.data());
  }
  EXPECT_EQ(rests, (std::vector<size_t>{4, 0}));
}

TEST(KdrStoredFile, SharedFileIsLetGoOnceInflated)
{
  const std::string file = stored_file(KDR_Packed_Object(sample(), true));
  const std::shared_ptr<const char> bytes = held_bytes(file);
  KDR_Packed_Object packed(bytes, file.size(), false);
  // The packed object holds one reference to the bytes; unpacking it as an rvalue releases that
  // reference, so the count drops to 1.
  EXPECT_EQ(bytes.use_count(), 2);
  Test_Object back;
  back.unpack(std::move(packed), false);
  EXPECT_EQ(bytes.use_count(), 1);
  EXPECT_EQ(back.text, "abc");
  // A held buffer under 32 bytes, or a null one, is refused like a short message block.
  EXPECT_EQ(error_of([&] { KDR_Packed_Object p(held_bytes(file.substr(0, 31)), 31, false); }),
            "Zero length ACE_Message_Block");
  EXPECT_EQ(error_of([&] { KDR_Packed_Object p(nullptr, 100, false); }), "Zero length ACE_Message_Block");
}

// Only a mapping of the file has its pages let go behind the inflate: other memory
// holding a large compressed payload is read and left as it was.
TEST(KdrStoredFile, UnmappedBytesOfALargePayloadStayIntact)
{
  Test_Object o = sample();
  o.text.resize(6 << 20);
  uint32_t x = 1;
  // Bytes from the top of a simple multiplicative recurrence, so deflate cannot shrink them much
  // and the compressed payload stays large.
  for (char& c : o.text) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 24);
  }
  const std::string file = stored_file(KDR_Packed_Object(o, true));
  const std::shared_ptr<const char> bytes = held_bytes(file);
  Test_Object back;
  back.unpack(KDR_Packed_Object(bytes, file.size(), false), false);
  EXPECT_TRUE(back.text == o.text);
  // The held buffer must still match the file byte for byte after unpacking.
  EXPECT_TRUE(std::equal(file.begin(), file.end(), bytes.get()));
}

// Deflate expands at most 1032-fold, so longer announced lengths are refused; what
// zlib itself makes of the most compressible payload stays within the bound.
TEST(KdrPackedObject, DensestPayloadIsNotRefused)
{
  Test_Object o = sample();
  // 4 MiB of zero bytes compress about as far as zlib can; the ratio above 1020 shows that the
  // refusal bound still admits them.
  o.text.assign(4 << 20, '\0');
  const KDR_Packed_Object p(o, true);
  EXPECT_GT(p.buflen(), 1020u * p.zbuflen());
  Test_Object back;
  back.unpack(p, false);
  EXPECT_EQ(back.text, o.text);
}

} // namespace
