// Input: one byte choosing a text class (conf, nswd, ts2float, filter, txt), then the
// content of a text object file of that class.
//
// The tool's road for a text file: the file store reads its lines, the factory makes
// the object from them and packs it. The packed object is then unpacked into a new
// object, which must give its lines and survive its CDR form.
#include "kdr/kdr_conf.h"
#include "kdr/kdr_fs.h"
#include "kdr/kdr_nswd.h"
#include "kdr/kdr_object_factory.h"
#include "kdr/kdr_object_vector.h"
#include "kdr/kdr_ts2float.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

const std::string tags[] = {KDR_Conf::class_type_tag(), KDR_NSWD::class_type_tag(), KDR_TS2Float::class_type_tag(),
                            KDR_Filter::class_type_tag(), KDR_TXT::class_type_tag()};

std::string directory;

void remove_files()
{
  for (const std::string& tag : tags)
    std::remove((directory + "/input." + tag).c_str());
  ::rmdir(directory.c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/kdr_fuzz_XXXXXX";
  if (::mkdtemp(&pattern[0]) == nullptr)
    std::abort();
  directory = pattern;
  std::atexit(remove_files);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1)
    return 0;
  const std::string& tag = tags[data[0] % (sizeof tags / sizeof tags[0])];
  const std::string path = directory + "/input." + tag;
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data) + 1, static_cast<std::streamsize>(size - 1));
    if (!file)
      std::abort();
  }
  const KDR_FS store(true);
  KDR_Packed_Object packed;
  try {
    packed = store.read_packed_object(path);
  }
  catch (const std::runtime_error&) {
    // A line the class cannot read.
    return 0;
  }
  const std::unique_ptr<KDR_Object> unpacked(kdr_object::factory(tag));
  try {
    unpacked->unpack(packed, false);
  }
  catch (const std::out_of_range&) {
    // A configuration with a section named "=" holding an empty key and value
    // writes the entry "===", which its CDR reader refuses.
    if (tag != KDR_Conf::class_type_tag())
      throw;
    return 0;
  }
  // Read from its CDR form, the object writes that form again byte for byte.
  const KDR_Packed_Object again(*unpacked, false);
  const std::unique_ptr<KDR_Object> read_back(kdr_object::factory(tag));
  read_back->unpack(again, false);
  if (KDR_Packed_Object(*read_back, false).data() != again.data())
    std::abort();
  unpacked->object_lines();
  return 0;
}
