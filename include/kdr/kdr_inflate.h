#ifndef KDR_INFLATE_H
#define KDR_INFLATE_H

#include <zlib.h>

#include <functional>

// Inflates a zlib stream as zlib's uncompress does, with the same result codes and
// the same length handed back for every input: truncated or damaged streams,
// trailing bytes, a preset dictionary, an output buffer too small or too large, an
// empty one. zlib's own check of the stream's Adler-32 trailer runs byte by byte;
// here the trailer is compared with a vectorised checksum of the output instead.
//
// `progress`, when given, is told from time to time while inflate runs how far it
// has read the input for good (nothing before `read` is read again) and how far it
// has written the output, so that the caller may let the one go and prepare the
// other.
using kdr_inflate_progress = std::function<void(const Bytef* read, const Bytef* written)>;
int kdr_uncompress(Bytef* dest, uLongf* dest_len, const Bytef* source, uLong source_len,
                   const kdr_inflate_progress& progress = nullptr);

#endif
