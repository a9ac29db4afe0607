// Input: the bytes of a stored object file.
//
// The photo tool's road: the bytes in a message block, the packed object read from
// it, the type test, the photo list unpacked, and its listing, caught in a buffer.
#include "photo_export.h"

#include "kdr/kdr_packed_object.h"
#include "kdr/kdr_vehicle_photos.h"

#include <ace/Message_Block.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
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
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  ACE_Message_Block block(size);
  block.copy(reinterpret_cast<const char*>(data), size);
  listing->str(std::string());
  try {
    KDR_Packed_Object packed(&block);
    if (packed.type() != KDR_Vehicle_Photos::class_type_tag())
      return 0;
    const KDR_Vehicle_Photos photos(std::move(packed));
    write_photos_xml(photos);
  }
  catch (const std::exception&) {
    // Damaged data: the tool prints "Unexpected error".
    return 0;
  }
  const std::string text = listing->str();
  if (text.compare(0, 8, "<images>") != 0 || !ends_with(text, "</images>"))
    std::abort();
  return 0;
}
