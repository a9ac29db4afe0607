#include "photo_export.h"

#include "kdr/kdr_fs.h"
#include "utils/convert.h"

#include <iostream>

const std::string base64_chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64_encode(const unsigned char* bytes, unsigned length)
{
  std::string text;
  text.reserve((static_cast<size_t>(length) + 2) / 3 * 4);
  unsigned i = 0;
  for (; length - i >= 3; i += 3) {
    const unsigned group = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    text += base64_chars[group >> 18 & 63];
    text += base64_chars[group >> 12 & 63];
    text += base64_chars[group >> 6 & 63];
    text += base64_chars[group & 63];
  }
  if (i < length) {
    const bool two = length - i == 2;
    const unsigned group = bytes[i] << 16 | (two ? bytes[i + 1] << 8 : 0);
    text += base64_chars[group >> 18 & 63];
    text += base64_chars[group >> 12 & 63];
    text += two ? base64_chars[group >> 6 & 63] : '=';
    text += '=';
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
    std::cout << "<image index=\"" << Convert::int2str(index) << "\">"
              << base64_encode(reinterpret_cast<const unsigned char*>(image.data()),
                               static_cast<unsigned>(image.size()))
              << "</image>";
  }
  std::cout << "</images>";
}

void print_vehicle_photos(const std::string& path)
{
  const KDR_FS store(true);
  const KDR_Packed_Object packed = store.read_packed_object(path);
  if (packed.type() == KDR_Vehicle_Photos::class_type_tag()) {
    const KDR_Vehicle_Photos photos(packed);
    write_photos_xml(photos);
  }
  std::cout << std::endl;
}
