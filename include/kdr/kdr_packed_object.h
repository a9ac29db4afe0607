#ifndef KDR_PACKED_OBJECT_H
#define KDR_PACKED_OBJECT_H

#include <ace/CDR_Stream.h>
#include <ace/Message_Block.h>

#include <string>
#include <vector>

class KDR_Object;

// An object as it is stored and carried: its identity in plain fields, and its
// timestamp and framed CDR body as one payload, raw or zlib-compressed.
class KDR_Packed_Object
{
public:
  KDR_Packed_Object() = default;
  KDR_Packed_Object(const KDR_Object& object, const bool& compress);
  // Reads a stored object file's bytes.
  explicit KDR_Packed_Object(ACE_Message_Block* block);

  virtual std::string type() const { return type_tag_; }
  virtual unsigned version() const { return version_; }

  const std::string& file_name() const { return file_name_; }
  const std::string& name() const { return name_; }
  void set_name(const std::string& name) { name_ = name; }
  unsigned reserved() const { return reserved_; }
  unsigned zbuflen() const { return zbuflen_; }
  unsigned buflen() const { return buflen_; }
  // The payload as held: zbuflen bytes of zlib data, or buflen raw bytes.
  const std::vector<char>& data() const { return data_; }
  std::vector<std::string> lines() const { return lines_; }

  void pack(const KDR_Object& object, const bool& compress);
  // Compresses the raw payload into `out`; returns the compressed length.
  unsigned compress_buf(std::vector<char>& out) const;

  // Leaves the object without a payload (both lengths 0).
  void drop_payload();

  // The in-message form; the version is not used.
  bool demarshal(ACE_InputCDR& in, const unsigned& version);

private:
  void read_block(const ACE_Message_Block* block);

  std::string type_tag_;
  unsigned version_ = 0;
  std::string file_name_;
  std::string name_;
  unsigned reserved_ = 0;
  // Heap storage from operator new is aligned beyond 8, as the CDR readers need.
  std::vector<char> data_;
  unsigned zbuflen_ = 0;
  unsigned buflen_ = 0;
  std::vector<std::string> lines_;
};

bool marshal_packed_object(ACE_OutputCDR& out, const KDR_Packed_Object& packed);

#endif
