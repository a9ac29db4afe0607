#ifndef TESTS_SUPPORT_STORED_FILE_H
#define TESTS_SUPPORT_STORED_FILE_H

#include "kdr/kdr_packed_object.h"

#include <ace/Message_Block.h>

#include <memory>
#include <string>
#include <vector>

// The fields of a stored object file, laid out as its reader takes them. The
// library itself never writes these files; tests and fixtures do.
struct Stored_Fields
{
  bool zlib_prefix = false;
  std::string type_tag;
  unsigned version = 50;
  std::string file_name;
  std::string name;
  unsigned reserved = 0;
  unsigned zbuflen = 0;
  unsigned buflen = 0;
  std::string data;
  bool with_lines = true;
  std::vector<std::string> lines;
};

std::string stored_file(const Stored_Fields& fields);
// The stored form of a packed object, lines included.
std::string stored_file(const KDR_Packed_Object& packed, bool zlib_prefix = false);

// A message block holding a copy of the bytes.
std::unique_ptr<ACE_Message_Block> message_block(const std::string& bytes);

void write_file(const std::string& path, const std::string& bytes);
std::string read_file(const std::string& path);

// The bytes compressed by zlib at its default level.
std::string zlib_compress(const std::string& bytes);

#endif
