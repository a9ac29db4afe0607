#include "photo_export.h"

#include "kdr/kdr_fs.h"
#include "utils/convert.h"

#include <algorithm>
#include <iostream>

const std::string base64_chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

namespace {

// Images are encoded and written a slice at a time; a multiple of three bytes
// encodes to exactly the text that the whole image's encoding has at that place.
constexpr unsigned slice_bytes = 3 * 16384;

} // namespace

std::string base64_encode(const unsigned char* bytes, unsigned length)
{
  std::string text((static_cast<size_t>(length) + 2) / 3 * 4, '=');
  const char* const alphabet = base64_chars.data();
  char* out = &text[0];
  const unsigned char* in = bytes;
  const unsigned char* const whole_groups_end = bytes + length / 3 * 3;
  for (; in != whole_groups_end; in += 3, out += 4) {
    const unsigned group = unsigned{in[0]} << 16 | unsigned{in[1]} << 8 | in[2];
    out[0] = alphabet[group >> 18];
    out[1] = alphabet[group >> 12 & 63];
    out[2] = alphabet[group >> 6 & 63];
    out[3] = alphabet[group & 63];
  }
  // One or two bytes left: padded with zero bits, the rest of the group is '='.
  const unsigned rest = length % 3;
  if (rest != 0) {
    const unsigned group = unsigned{in[0]} << 16 | (rest == 2 ? unsigned{in[1]} << 8 : 0);
    out[0] = alphabet[group >> 18];
    out[1] = alphabet[group >> 12 & 63];
    if (rest == 2)
      out[2] = alphabet[group >> 6 & 63];
  }
  return text;
}

void write_photos_xml(const KDR_Vehicle_Photos& photos)
{
  const unsigned count = photos.size();
  std::cout << "<images>";
  for (unsigned i = 0; i < count; ++i) {
    // The middle photo is 0; with an even count the two middle ones are 0 and 1.
    const int index = static_cast<int>(i - ((count - 1) >> 1));
    const std::string& image = photos.photo(i).image_bytes();
    const auto* bytes = reinterpret_cast<const unsigned char*>(image.data());
    std::cout << "<image index=\"" << Convert::int2str(index) << "\">";
    for (size_t done = 0; done < image.size(); done += slice_bytes) {
      const unsigned n = static_cast<unsigned>(std::min<size_t>(slice_bytes, image.size() - done));
      std::cout << base64_encode(bytes + done, n);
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
