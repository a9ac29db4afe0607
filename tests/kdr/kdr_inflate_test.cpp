#include "kdr/kdr_inflate.h"

#include "support/stored_file.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace {

struct Outcome
{
  int code;
  uLongf length;
  std::string output;  // the first `length` bytes written

  bool operator==(const Outcome& o) const { return code == o.code && length == o.length && output == o.output; }
};

template <typename Inflate>
Outcome run(Inflate inflate, const std::string& stream, size_t room)
{
  std::vector<Bytef> out(room + 1, 0xA5);
  uLongf length = room;
  const int code = inflate(out.data(), &length, reinterpret_cast<const Bytef*>(stream.data()), stream.size());
  return {code, length, std::string(out.begin(), out.begin() + static_cast<long>(std::min<uLongf>(length, room)))};
}

// zlib's uncompress is the reference for every outcome: code, length and bytes, also
// when the caller follows the input that inflate has done with.
void expect_as_uncompress(const std::string& what, const std::string& stream, size_t room, bool followed = false)
{
  const Outcome expected = run(uncompress, stream, room);
  const Bytef* const start = reinterpret_cast<const Bytef*>(stream.data());
  const Bytef* last = start;
  const Bytef* last_written = nullptr;
  const Outcome got = run(
    [&](Bytef* dest, uLongf* dest_len, const Bytef* source, uLong source_len) {
      if (!followed)
        return kdr_uncompress(dest, dest_len, source, source_len);
      return kdr_uncompress(dest, dest_len, source, source_len, [&](const Bytef* read, const Bytef* written) {
        EXPECT_GE(read, last);
        EXPECT_GE(written, last_written);
        last = read;
        last_written = written;
      });
    },
    stream, room);
  // Nothing is reported beyond where the trailer may begin, and a long stream read to
  // its end is followed.
  EXPECT_LE(last - start, std::max<std::ptrdiff_t>(0, static_cast<std::ptrdiff_t>(stream.size()) - 4));
  if (followed && stream.size() > (size_t{8} << 20) && got.code == Z_OK) {
    EXPECT_GT(last, start) << what;
  }
  EXPECT_TRUE(got == expected) << what << ": room " << room << ", code " << got.code << " (zlib " << expected.code
                               << "), length " << got.length << " (zlib " << expected.length << ")";
}

std::string random_bytes(size_t n, unsigned seed, unsigned range = 256)
{
  std::mt19937 generator(seed);
  std::string s(n, '\0');
  for (char& c : s)
    c = static_cast<char>(generator() % range);
  return s;
}

std::string deflated(const std::string& bytes, int level, const std::string& dictionary = std::string())
{
  z_stream z{};
  deflateInit(&z, level);
  if (!dictionary.empty())
    deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(dictionary.data()), static_cast<uInt>(dictionary.size()));
  std::string out(deflateBound(&z, bytes.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(&out[0]);
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// The positions of a stream to damage: all of a short one, the ends and a sample of a long one.
std::vector<size_t> positions(size_t size)
{
  std::vector<size_t> p;
  for (size_t i = 0; i < size; i += (i < 64 || i + 64 >= size) ? 1 : 997)
    p.push_back(i);
  return p;
}

struct Stream
{
  const char* what;
  std::string data;
  std::string stream;
};

// The stream with the right room, too little, too much, none and one byte; with bytes
// after it; cut short at each of the places; and with the byte at each place changed.
void expect_damaged_as_uncompress(const Stream& s, const std::vector<size_t>& places, std::initializer_list<char> flips,
                                  bool followed)
{
  const size_t n = s.data.size();
  for (size_t room : {n, n + 1, n + 1000, n - (n > 0), size_t{0}, size_t{1}})
    expect_as_uncompress(s.what, s.stream, room, followed);
  expect_as_uncompress(std::string(s.what) + ", trailing bytes", s.stream + "xyz", n, followed);
  for (size_t i : places) {
    expect_as_uncompress(std::string(s.what) + ", cut at " + std::to_string(i), s.stream.substr(0, i), n, followed);
    for (char flip : flips) {
      std::string damaged = s.stream;
      damaged[i] = static_cast<char>(damaged[i] ^ flip);
      expect_as_uncompress(std::string(s.what) + ", byte " + std::to_string(i) + " changed", damaged, n, followed);
    }
  }
}

TEST(KdrInflate, SameOutcomeAsUncompress)
{
  const std::string images = random_bytes(200000, 1);  // stored blocks, and sums over many Adler-32 runs
  const std::string text = random_bytes(20000, 2, 16);  // Huffman-coded blocks
  const Stream rows[] = {
    {"stored blocks", images, deflated(images, 0)},
    {"default level", images, zlib_compress(images)},
    {"Huffman-coded", text, deflated(text, 9)},
    {"fixed codes", "abcabcabcabc", zlib_compress("abcabcabcabc")},
    {"one byte", "a", zlib_compress("a")},
    {"empty", "", zlib_compress("")},
    {"preset dictionary", text.substr(0, 500), deflated(text.substr(0, 500), 6, text.substr(500, 300))},
  };
  for (const Stream& row : rows)
    expect_damaged_as_uncompress(row, positions(row.stream.size()), {'\x01', '\x80', '\xff'}, false);
  for (const std::string& garbage : {std::string(), std::string("abcd"), std::string("\x78"), std::string("\x78\x9c")})
    for (size_t room : {0, 1, 100})
      expect_as_uncompress("not a stream", garbage, room);
}

// A followed inflate is handed its input and output in parts, a few MiB at a time.
TEST(KdrInflate, FollowedInflateHasTheSameOutcomes)
{
  const std::string images = random_bytes(9 << 20, 4);
  const std::string text = random_bytes(9 << 20, 5, 16);
  const Stream rows[] = {
    {"stored blocks", images, deflated(images, 0)},
    {"Huffman-coded", text, deflated(text, 1)},
  };
  for (const Stream& row : rows) {
    const size_t size = row.stream.size();
    expect_damaged_as_uncompress(row, {size - 1, size - 3, size - 4, size - 5, size / 2, 4 << 20, (4 << 20) + 1},
                                 {'\x10'}, true);
  }
}

TEST(KdrInflate, DamagedChecksumIsADataError)
{
  const std::string data = random_bytes(70000, 3);
  std::string stream = deflated(data, 0);
  stream.back() = static_cast<char>(stream.back() ^ 1);
  std::string out(data.size(), '\0');
  uLongf length = out.size();
  EXPECT_EQ(kdr_uncompress(reinterpret_cast<Bytef*>(&out[0]), &length, reinterpret_cast<const Bytef*>(stream.data()),
                           stream.size()),
            Z_DATA_ERROR);
  EXPECT_EQ(length, data.size());
  EXPECT_EQ(out, data);
}

} // namespace
