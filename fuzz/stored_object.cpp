// Input: the bytes of a stored object file.
//
// The photo tool's road: the bytes held as the file store holds a mapped file, the
// packed object read from them with its payload left in place, the type test, the
// photo list unpacked, and its listing, caught in a buffer.
#include "photo_export.h"

#include "kdr/kdr_packed_object.h"
#include "kdr/kdr_vehicle_photos.h"
#include "memory_bound.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

// Never destroyed: standard output refers to it until the very end of the process.
std::ostringstream* const listing = new std::ostringstream;

bool ends_with(const std::string& text, const std::string& end)
{
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  std::cout.rdbuf(listing->rdbuf());
  memory_bound::install();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  std::shared_ptr<char> file(new char[std::max<size_t>(size, 1)], std::default_delete<char[]>());
  std::copy(data, data + size, file.get());
  listing->str(std::string());
  // An inflated payload counts as input: zlib may expand its bytes 1032-fold.
  size_t payload = 0;
  memory_bound::reset();
  try {
    KDR_Packed_Object packed(file, size, false);
    payload = packed.zbuflen() != 0 ? packed.buflen() : 0;
    if (packed.type() != KDR_Vehicle_Photos::class_type_tag())
      return 0;
    const KDR_Vehicle_Photos photos(std::move(packed));
    write_photos_xml(photos);
  }
  catch (const std::exception&) {
    // Damaged data: the tool prints "Unexpected error".
    memory_bound::check(size + payload);
    return 0;
  }
  memory_bound::check(size + payload);
  const std::string text = listing->str();
  if (text.compare(0, 8, "<images>") != 0 || !ends_with(text, "</images>"))
    std::abort();
  return 0;
}
