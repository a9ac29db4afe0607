// Runs the built photo_export program on tiny crafted files that announce huge
// counts, lengths and payloads, under a memory limit and a time limit: each must end
// in "Unexpected error", at once and without reaching for the memory announced. Large
// files whose bulk the tool need not read are answered without reading it in.
#include "kdr/kdr_marshal_demarshal.h"
#include "support/bytes.h"
#include "support/process.h"
#include "support/stored_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The limits the tool runs under. AddressSanitizer reserves terabytes of address
// space, so under it a single allocation above the limit is the failure instead.
#if defined(__SANITIZE_ADDRESS__)
const std::string limited = "exec env ASAN_OPTIONS=max_allocation_size_mb=64 timeout 10 ";
#else
const std::string limited = "ulimit -v 65536 && exec timeout 10 ";
#endif

// The most resident memory the tool may reach on a large file it need not read in;
// AddressSanitizer adds some 35 MiB of its own.
#if defined(__SANITIZE_ADDRESS__)
constexpr long peak_limit_kib = 80 * 1024;
#else
constexpr long peak_limit_kib = 40 * 1024;
#endif

class PhotoExportLimits : public ::testing::Test
{
protected:
  // The tool's standard output for a file holding `bytes`; standard error is dropped.
  std::string output(const std::string& name, const std::string& bytes) const
  {
    const std::string path = temp.path(name);
    write_file(path, bytes);
    return run_shell(limited + "'" + PHOTO_EXPORT_PATH + "' '" + path + "' 2>/dev/null").out;
  }

  Temp_Dir temp;
};

Stored_Fields photos_file(const std::string& payload)
{
  Stored_Fields f;
  f.type_tag = "vehiclephotos";
  f.file_name = "x.vehiclephotos";
  f.buflen = static_cast<unsigned>(payload.size());
  f.data = payload;
  return f;
}

// The payload of a photo list up to and including its photo count.
std::string list_head(const std::string& count)
{
  return hex("00000000 00000000 ffffffff" /* timestamp, body length */
             "00000000 00000000 00000000 00000000") +  // list time, value, number
         hex(count);
}

TEST_F(PhotoExportLimits, HugeAnnouncementsEndInUnexpectedError)
{
  const std::string photo_head = hex("ffffffff 01000000 00000000 00000000 00000000");  // length, time, texts

  Stored_Fields huge_buflen = photos_file(list_head("00000000"));
  huge_buflen.buflen = 0xFFFFFFFF;
  Stored_Fields huge_zbuflen = photos_file(list_head("00000000"));
  huge_zbuflen.zbuflen = 0xFFFFFFFF;
  // zlib inflates at most 1032-fold: 4 GB cannot come out of a few dozen bytes.
  Stored_Fields unreachable = photos_file(list_head("00000000"));
  unreachable.data = zlib_compress(unreachable.data);
  unreachable.zbuflen = static_cast<unsigned>(unreachable.data.size());
  unreachable.buflen = 0xFFFFFFFF;
  Stored_Fields not_zlib = photos_file(std::string(64, 'z'));
  not_zlib.zbuflen = 64;
  not_zlib.buflen = 64 * 1032;

  const struct
  {
    const char* what;
    std::string bytes;
  } rows[] = {
    {"photo count 0xFFFFFF", stored_file(photos_file(list_head("ffffff00")))},
    {"photo count above the limit", stored_file(photos_file(list_head("ffffffff")))},
    {"image length at the limit", stored_file(photos_file(list_head("01000000") + photo_head + hex("00000001 616263")))},
    {"image length above the limit", stored_file(photos_file(list_head("01000000") + photo_head + hex("f0ffffff")))},
    {"raw payload of 4 GB", stored_file(huge_buflen)},
    {"compressed payload of 4 GB", stored_file(huge_zbuflen)},
    {"4 GB inflated from a few bytes", stored_file(unreachable)},
    {"1032-fold payload that is no zlib data", stored_file(not_zlib)},
    {"type tag above the limit", hex("f0ffffff") + std::string(28, '\0')},
    {"file name of 16 MB", hex("0d000000") + "vehiclephotos" + hex("000000 32000000 ffffff00") + std::string(20, 'n')},
    {"nswd line of 4294967295 axles", "2019-09-10-12-34-56-789\t07.500\tx\t\t0\t1\t0\t4294967295\t1\t\t0\t0\t0\t1\t0\n"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(output(std::string("file") + (row.bytes.compare(0, 4, "2019") == 0 ? ".nswd" : ""), row.bytes),
              "Unexpected error\n")
      << row.what;
}

TEST_F(PhotoExportLimits, HugeLineCountOnlyDropsTheLines)
{
  Stored_Fields f = photos_file(list_head("00000000"));
  f.with_lines = false;
  EXPECT_EQ(output("file", stored_file(f) + hex("ffffffff")), "<images></images>\n");
  EXPECT_EQ(output("file", stored_file(f) + hex("ffffff00")), "<images></images>\n");
}

// Large files that the tool answers from their first and last bytes: a file of zeros
// that is no stored object, a raw payload of another type, and small photo lists whose
// payload lengths claim far more than the file holds. The large parts are holes in the
// file, which read as zeros but count as resident memory once touched.
TEST_F(PhotoExportLimits, LargeFilesAreAnsweredWithoutReadingThemIn)
{
  constexpr uintmax_t mib = uintmax_t{1} << 20;
  const std::string zeros = temp.path("x.vehiclephotos");
  write_file(zeros, "");
  std::filesystem::resize_file(zeros, 4096 * mib);

  // The largest raw payload accepted, followed by its lines.
  Stored_Fields event;
  event.type_tag = "event";
  event.file_name = "x.event";
  event.buflen = 256 * mib;
  event.with_lines = false;
  const std::string raw_event = temp.path("x.event");
  write_file(raw_event, stored_file(event));
  std::filesystem::resize_file(raw_event, std::filesystem::file_size(raw_event) + event.buflen);
  std::ofstream(raw_event, std::ios::binary | std::ios::app) << hex("01000000 04000000") << "line";

  Stored_Fields raw_claim = photos_file(std::string(960, 'z'));
  raw_claim.buflen = 1024 * mib;
  Stored_Fields zlib_claim = photos_file(std::string(960, 'z'));
  zlib_claim.zbuflen = 960;
  zlib_claim.buflen = 1024 * mib;
  const std::string raw_claim_path = temp.path("raw.vehiclephotos");
  const std::string zlib_claim_path = temp.path("zlib.vehiclephotos");
  write_file(raw_claim_path, stored_file(raw_claim));
  write_file(zlib_claim_path, stored_file(zlib_claim));

  const struct
  {
    const char* what;
    std::string path;
    const char* expected;
  } rows[] = {
    {"4 GiB of zeros", zeros, "Unexpected error\n"},
    {"raw event of 256 MiB", raw_event, "\n"},
    {"1 KiB raw photo list claiming 1 GiB", raw_claim_path, "Unexpected error\n"},
    {"1 KiB compressed photo list claiming 1 GiB", zlib_claim_path, "Unexpected error\n"},
  };
  // GNU time reports the tool's peak: a process started by the test itself would
  // also report the peak of the test, whose memory it starts from.
  const std::string peak = temp.path("peak_kib");
  for (const auto& row : rows) {
    const std::string command =
      "exec /usr/bin/time -q -f %M -o '" + peak + "' timeout 10 '" PHOTO_EXPORT_PATH "' '" + row.path + "' 2>/dev/null";
    EXPECT_EQ(run_shell(command).out, row.expected) << row.what;
    EXPECT_LT(std::stol(read_file(peak)), peak_limit_kib) << row.what;
  }
}

// The float test once took time quadratic in a failing text.
TEST_F(PhotoExportLimits, LongFailingNumberInATextFileEndsAtOnce)
{
  EXPECT_EQ(output("file.ts2float", "2019-09-10T12:34:56.789Z\t" + std::string(1000000, '1') + "x\n"),
            "Unexpected error\n");
}

} // namespace
