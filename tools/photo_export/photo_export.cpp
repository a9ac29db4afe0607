#include "photo_export.h"

#include "kdr/kdr_fs.h"
#include "utils/convert.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>

const std::string base64_chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

namespace {

// Images are encoded and written a slice at a time; a multiple of three bytes
// encodes to exactly the text that the whole image's encoding has at that place.
constexpr unsigned slice_bytes = 3 * 16384;

// The two characters of every 12-bit value, so that three bytes take two look-ups
// in place of four.
struct Pair_Table
{
  Pair_Table()
  {
    for (unsigned v = 0; v < 4096; ++v) {
      pairs[v][0] = base64_chars[v >> 6];
      pairs[v][1] = base64_chars[v & 63];
    }
  }
  char pairs[4096][2];
};

const Pair_Table& pair_table()
{
  static const Pair_Table table;
  return table;
}

// Eight bytes as one big-endian number.
uint64_t load_eight(const unsigned char* in)
{
  return uint64_t{in[0]} << 56 | uint64_t{in[1]} << 48 | uint64_t{in[2]} << 40 | uint64_t{in[3]} << 32 |
         uint64_t{in[4]} << 24 | uint64_t{in[5]} << 16 | uint64_t{in[6]} << 8 | in[7];
}

// The eight characters of the six bytes at the top of `group`: four look-ups of two.
void put_eight(char* out, uint64_t group, const char (*pairs)[2])
{
  std::memcpy(out, pairs[group >> 52], 2);
  std::memcpy(out + 2, pairs[group >> 40 & 0xfff], 2);
  std::memcpy(out + 4, pairs[group >> 28 & 0xfff], 2);
  std::memcpy(out + 6, pairs[group >> 16 & 0xfff], 2);
}

// Writes the base64 text of `length` bytes to `out`, which has room for it;
// returns the number of characters written.
size_t encode(const unsigned char* in, size_t length, char* out)
{
  const char(*const pairs)[2] = pair_table().pairs;
  char* const start = out;
  // Six bytes at a time, each six taken from an eight-byte load while eight are there
  // to load; two sixes a step while they can, which keeps more look-ups in flight.
  for (; length >= 14; in += 12, length -= 12, out += 16) {
    put_eight(out, load_eight(in), pairs);
    put_eight(out + 8, load_eight(in + 6), pairs);
  }
  for (; length >= 8; in += 6, length -= 6, out += 8)
    put_eight(out, load_eight(in), pairs);
  for (; length >= 3; in += 3, length -= 3, out += 4) {
    const unsigned group = unsigned{in[0]} << 16 | unsigned{in[1]} << 8 | in[2];
    std::memcpy(out, pairs[group >> 12], 2);
    std::memcpy(out + 2, pairs[group & 0xfff], 2);
  }
  // One or two bytes left: padded with zero bits, the rest of the group is '='.
  if (length != 0) {
    const unsigned group = unsigned{in[0]} << 16 | (length == 2 ? unsigned{in[1]} << 8 : 0);
    std::memcpy(out, pairs[group >> 12], 2);
    out[2] = length == 2 ? pairs[group & 0xfff][0] : '=';
    out[3] = '=';
    out += 4;
  }
  return static_cast<size_t>(out - start);
}

size_t encoded_size(size_t length)
{
  return (length + 2) / 3 * 4;
}

} // namespace

std::string base64_encode(const unsigned char* bytes, unsigned length)
{
  std::string text(encoded_size(length), '\0');
  encode(bytes, length, &text[0]);
  return text;
}

void write_photos_xml(const KDR_Vehicle_Photos& photos)
{
  const unsigned count = photos.size();
  // One buffer for every slice's text.
  std::unique_ptr<char[]> buffer(new char[encoded_size(slice_bytes)]);
  char* const text = buffer.get();
  std::cout << "<images>";
  for (unsigned i = 0; i < count; ++i) {
    // The middle photo is 0; with an even count the two middle ones are 0 and 1.
    const int index = static_cast<int>(i - ((count - 1) >> 1));
    const std::string& image = photos.photo(i).image_bytes();
    const auto* bytes = reinterpret_cast<const unsigned char*>(image.data());
    std::cout << "<image index=\"" << Convert::int2str(index) << "\">";
    for (size_t done = 0; done < image.size(); done += slice_bytes) {
      const size_t n = std::min<size_t>(slice_bytes, image.size() - done);
      std::cout.write(text, static_cast<std::streamsize>(encode(bytes + done, n, text)));
    }
    std::cout << "</image>";
  }
  std::cout << "</images>";
}

void print_vehicle_photos(const std::string& path)
{
  const KDR_FS store(true);
  KDR_Packed_Object packed = store.read_packed_object(path);
  if (packed.type() == KDR_Vehicle_Photos::class_type_tag()) {
    const KDR_Vehicle_Photos photos(std::move(packed));
    write_photos_xml(photos);
  }
  std::cout << std::endl;
}
