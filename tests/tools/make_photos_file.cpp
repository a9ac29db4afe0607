// Writes a compressed stored "vehiclephotos" file:
//   make_photos_file PATH COUNT BYTES [random [IMAGES_PATH]]
// Photos carry BYTES bytes each: a repeating ramp, or with "random" bytes that do not
// compress. IMAGES_PATH, when given, receives all image bytes one after the other.
#include "kdr/kdr_vehicle_photos.h"
#include "support/stored_file.h"

#include <cstdlib>
#include <iostream>
#include <random>

int main(int argc, char* argv[])
{
  if (argc < 4) {
    std::cerr << "usage: make_photos_file PATH COUNT BYTES [random [IMAGES_PATH]]\n";
    return 2;
  }
  const unsigned count = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
  const size_t bytes = std::strtoul(argv[3], nullptr, 10);
  const bool random = argc > 4 && std::string(argv[4]) == "random";
  std::mt19937 generator(12345);
  std::vector<KDR_Vehicle_Photo> photos;
  std::string all_images;
  for (unsigned i = 0; i < count; ++i) {
    std::string image(bytes, '\0');
    for (size_t j = 0; j < bytes; ++j)
      image[j] = static_cast<char>(random ? generator() : (i * 7 + j) % 251);
    if (argc > 5)
      all_images += image;
    photos.emplace_back(Timestamp(1568118896 + static_cast<long>(i), 789000), "camera " + std::to_string(i), "", image);
  }
  KDR_Vehicle_Photos list(Timestamp(1568118896, 789000), photos, 42.5f, count);
  list.assign_name("2019-09-10-12-34-56-789.vehiclephotos");
  write_file(argv[1], stored_file(KDR_Packed_Object(list, true)));
  if (argc > 5)
    write_file(argv[5], all_images);
  return 0;
}
