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
// `consumed`, when given, is told from time to time while inflate runs that the
// input before a point will not be read again, so that the caller may let it go.
int kdr_uncompress(Bytef* dest, uLongf* dest_len, const Bytef* source, uLong source_len,
                   const std::function<void(const Bytef* upto)>& consumed = nullptr);

#endif
