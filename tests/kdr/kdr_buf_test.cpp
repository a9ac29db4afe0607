/*
 * Checks the raw byte buffer object. Its body is a length word, aligned to four from the stream
 * start, followed by the bytes. Reading replaces the old contents, a count one past 0x1000000 is
 * refused, and cloning keeps the base state while the text form is refused.
 */
#include "kdr/kdr_buf.h"
#include "support/bytes.h"
#include "support/object_state.h"
#include "support/errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

TEST(KdrBuf, BodyBytes)
{
  const struct
  {
    std::vector<char> bytes;
    size_t shift;
    const char* body;
  } rows[] = {
    {{}, 0, "00000000"},
    {{'A', '\0', '\xff'}, 0, "03000000 41 00 ff"},
    {{'A', '\0', '\xff'}, 4, "03000000 41 00 ff"},
    {{'A', '\0', '\xff'}, 1, "000000 03000000 41 00 ff"},
  };
  for (const auto& row : rows) {
    KDR_Buf buf;
    buf.bytes = row.bytes;
    EXPECT_EQ(to_hex(body_of(buf, row.shift)), to_hex(hex(row.body))) << row.body;
  }
  KDR_Buf read;
  // Starting non-empty shows that reading replaces the bytes and that a zero count empties them.
  read.bytes = {'x', 'y', 'z', 'w'};
  InputBytes data(hex("03000000 41 00 ff"));
  read.demarshal(data.in, 50, false);
  EXPECT_TRUE(data.in.good_bit());
  EXPECT_EQ(read.bytes, (std::vector<char>{'A', '\0', '\xff'}));
  InputBytes empty(hex("00000000"));
  read.demarshal(empty.in, 50, false);
  EXPECT_TRUE(read.bytes.empty());
}

TEST(KdrBuf, CountLimit)
{
  // The count announces exactly 0x1000000 bytes, as the size check confirms, and is still
  // accepted.
  std::string at_limit = hex("00000001");
  at_limit.resize(4 + 0x1000000, '\x5a');
  KDR_Buf buf;
  InputBytes full(at_limit);
  buf.demarshal(full.in, 50, false);
  EXPECT_TRUE(full.in.good_bit());
  ASSERT_EQ(buf.bytes.size(), 0x1000000u);
  EXPECT_EQ(buf.bytes.back(), '\x5a');

  // The count over the limit throws before any byte is taken, leaving the previous 0x1000000 bytes
  // in place.
  InputBytes over(hex("01000001") + std::string(64, '\0'));
  EXPECT_EQ(error_of<std::runtime_error>([&] { buf.demarshal(over.in, 50, false); }), "Demarshalled length exceeds limit");
  EXPECT_EQ(buf.bytes.size(), 0x1000000u);

  // Two bytes cannot hold the count. That throws std::underflow_error instead of only failing the
  // stream.
  InputBytes no_count(hex("0500"));
  EXPECT_THROW(buf.demarshal(no_count.in, 50, false), std::underflow_error);
}

TEST(KdrBuf, ShortBodyFailsTheStream)
{
  KDR_Buf buf;
  InputBytes data(hex("05000000 6162"));
  buf.demarshal(data.in, 50, false);
  EXPECT_FALSE(data.in.good_bit());
  // The buffer is already sized to the count of five, so the three bytes the stream lacked stay
  // zero.
  EXPECT_EQ(buf.bytes, (std::vector<char>{'a', 'b', '\0', '\0', '\0'}));
}

TEST(KdrBuf, CloneAndNoTextForm)
{
  Object_State<KDR_Buf> buf;
  buf.bytes = {'\0', '\1'};
  buf.set_state(Timestamp(3, 4), "stored", {"line"});
  const std::unique_ptr<KDR_Object> clone(buf.clone());
  EXPECT_EQ(dynamic_cast<KDR_Buf&>(*clone).bytes, buf.bytes);
  EXPECT_EQ(clone->timestamp().seconds(), 3);
  EXPECT_EQ(clone->timestamp().microseconds(), 4);
  EXPECT_EQ(clone->name(), "stored");
  EXPECT_EQ(lines_of(*clone), std::vector<std::string>{"line"});
  EXPECT_EQ(clone->type_tag(), "buf");
  EXPECT_EQ(clone->version(), 50u);
  EXPECT_EQ(error_of<std::runtime_error>([&] { buf.object_lines(); }), "class 'buf' does not have object_lines()");
}

}  // namespace
