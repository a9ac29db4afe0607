#include "kdr/kdr_inflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstdint>

namespace {

// Input and output are handed to inflate this much at a time when the caller follows
// its progress.
constexpr uInt followed_part = 4u << 20;

// The stream's Adler-32 trailer: the four bytes before the first byte that inflate
// left unread, most significant first.
uint32_t trailer_before(const Bytef* next_in)
{
  const Bytef* t = next_in - 4;
  return uint32_t{t[0]} << 24 | uint32_t{t[1]} << 16 | uint32_t{t[2]} << 8 | t[3];
}

} // namespace

int kdr_uncompress(Bytef* dest, uLongf* dest_len, const Bytef* source, uLong source_len,
                   const kdr_inflate_progress& progress)
{
  // The steps and the mapping of results are uncompress's; only the checksum moves.
  // Handing input and output over in parts changes none of them: uncompress does so
  // itself beyond 4 GiB, and inflate takes a stream in any pieces.
  const uInt max = progress ? followed_part : static_cast<uInt>(-1);
  uLong len = source_len;
  uLong left;
  Bytef buf[1];  // shows a stream that has output when no room is given
  if (*dest_len != 0) {
    left = *dest_len;
    *dest_len = 0;
  }
  else {
    left = 1;
    dest = buf;
  }

  z_stream stream{};
  stream.next_in = const_cast<Bytef*>(source);
  stream.avail_in = 0;
  int err = inflateInit(&stream);
  if (err != Z_OK)
    return err;
  inflateValidate(&stream, 0);
  stream.next_out = dest;
  stream.avail_out = 0;
  do {
    // All input so far is read, but for a trailer that may have begun in it.
    if (progress && stream.next_in != source)
      progress(stream.next_in - std::min<uLong>(4, static_cast<uLong>(stream.next_in - source)), stream.next_out);
    if (stream.avail_out == 0) {
      stream.avail_out = left > uLong{max} ? max : static_cast<uInt>(left);
      left -= stream.avail_out;
    }
    if (stream.avail_in == 0) {
      stream.avail_in = len > uLong{max} ? max : static_cast<uInt>(len);
      len -= stream.avail_in;
    }
    err = inflate(&stream, Z_NO_FLUSH);
  } while (err == Z_OK);

  // inflate reports the end only after it has read the trailer, and reads nothing
  // beyond it; a mismatch is what inflate's own check reports, with all output kept.
  if (err == Z_STREAM_END && libdeflate_adler32(1, dest, stream.total_out) != trailer_before(stream.next_in))
    err = Z_DATA_ERROR;

  if (dest != buf)
    *dest_len = stream.total_out;
  else if (stream.total_out != 0 && err == Z_BUF_ERROR)
    left = 1;
  inflateEnd(&stream);
  return err == Z_STREAM_END ? Z_OK
         : err == Z_NEED_DICT ? Z_DATA_ERROR
         : err == Z_BUF_ERROR && left + stream.avail_out != 0 ? Z_DATA_ERROR
                                                               : err;
}
