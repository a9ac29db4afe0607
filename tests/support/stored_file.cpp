/*
 * Builds the bytes of stored object files, either from separately settable fields or from a packed
 * object. The fields are written in a fixed order: an optional "ZLIB" marker, type tag, version,
 * the two names, three counts, the raw data, then the lines. The file also provides file,
 * message-block and zlib helpers for fixtures.
 */
#include "support/stored_file.h"

#include "kdr/kdr_marshal_demarshal.h"

#include <zlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

std::string stored_file(const Stored_Fields& f)
{
  ACE_OutputCDR out = kdr_output_cdr();
  // The marker string is written ahead of the type tag only when zlib_prefix is set.
  if (f.zlib_prefix)
    marshal_string(out, "ZLIB");
  marshal_string(out, f.type_tag);
  marshal_item(out, f.version);
  marshal_string(out, f.file_name);
  marshal_string(out, f.name);
  marshal_item(out, f.reserved);
  marshal_item(out, f.zbuflen);
  marshal_item(out, f.buflen);
  // No length precedes the data. zbuflen and buflen are written exactly as set, not derived from
  // data, so a test can make them disagree with what follows.
  out.write_char_array(f.data.data(), static_cast<ACE_CDR::ULong>(f.data.size()));
  // Leaving the lines out lets a test append its own bytes after the data.
  if (f.with_lines)
    marshal_vector(out, f.lines);
  return cdr_bytes(out);
}

std::string stored_file(const KDR_Packed_Object& packed, bool zlib_prefix)
{
  Stored_Fields f;
  f.zlib_prefix = zlib_prefix;
  f.type_tag = packed.type();
  f.version = packed.version();
  f.file_name = packed.file_name();
  f.name = packed.name();
  f.reserved = packed.reserved();
  f.zbuflen = packed.zbuflen();
  f.buflen = packed.buflen();
  f.data.assign(packed.data().begin(), packed.data().end());
  f.lines = packed.lines();
  return stored_file(f);
}

std::unique_ptr<ACE_Message_Block> message_block(const std::string& bytes)
{
  // The block is allocated one byte larger than the bytes it receives.
  auto block = std::make_unique<ACE_Message_Block>(bytes.size() + 1);
  block->copy(bytes.data(), bytes.size());
  return block;
}

void write_file(const std::string& path, const std::string& bytes)
{
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A stream that failed to open stays failed, so this single check covers both opening and
  // writing.
  if (!file)
    throw std::runtime_error("cannot write " + path);
}

std::string read_file(const std::string& path)
{
  std::ifstream file(path, std::ios::binary);
  // A missing file yields an empty string rather than an error; the extra parentheses keep the
  // line from parsing as a function declaration.
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::string zlib_compress(const std::string& bytes)
{
  // compressBound gives the worst-case output size; compress sets length to the size actually
  // produced, and resize trims to it.
  uLongf length = compressBound(bytes.size());
  std::string out(length, '\0');
  compress(reinterpret_cast<Bytef*>(&out[0]), &length, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  out.resize(length);
  return out;
}
