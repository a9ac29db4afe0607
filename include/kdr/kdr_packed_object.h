#ifndef KDR_PACKED_OBJECT_H
#define KDR_PACKED_OBJECT_H

#include <ace/CDR_Stream.h>
#include <ace/Message_Block.h>

#include <memory>
#include <string>
#include <vector>

class KDR_Object;

// An object as it is stored and carried: its identity in plain fields, and its
// timestamp and framed CDR body as one payload, raw or zlib-compressed.
class KDR_Packed_Object final
{
public:
  // The payload bytes: a buffer of the object's own, or a range of a stored file's
  // bytes that stay unchanged while the object holds them, read where they lie.
  // Copies always get a buffer of their own.
  class Bytes
  {
  public:
    Bytes() = default;
    Bytes(const Bytes& other) : own_(other.begin(), other.end()) {}
    Bytes& operator=(const Bytes& other);
    Bytes(Bytes&&) = default;
    Bytes& operator=(Bytes&&) = default;

    const char* data() const { return file_ ? in_file_ : own_.data(); }
    size_t size() const { return file_ ? in_file_size_ : own_.size(); }
    bool empty() const { return size() == 0; }
    const char* begin() const { return data(); }
    const char* end() const { return data() + size(); }
    // Whether the bytes lie in a stored file's bytes rather than a buffer of their own.
    bool in_file() const { return file_ != nullptr; }
    // Whether those bytes are a read-only mapping of the file, whose pages may be let
    // go once read: they come back from the file.
    bool mapped() const { return mapped_; }
    operator std::vector<char>() const { return std::vector<char>(begin(), end()); }

    void assign(const char* first, const char* last);
    void assign(std::vector<char>&& bytes);
    // Holds `size` bytes at `first` inside `file`, which keeps them alive; `mapped`
    // as for mapped().
    void share(const std::shared_ptr<const char>& file, const char* first, size_t size, bool mapped);
    // Releases the bytes and whatever holds them.
    void release();

  private:
    std::vector<char> own_;
    std::shared_ptr<const char> file_;
    const char* in_file_ = nullptr;
    size_t in_file_size_ = 0;
    bool mapped_ = false;
  };

  KDR_Packed_Object() = default;
  KDR_Packed_Object(const KDR_Object& object, const bool& compress);
  // Reads a stored object file's bytes.
  explicit KDR_Packed_Object(ACE_Message_Block* block);
  // Reads a stored object file's `size` bytes that nobody changes while they are
  // held; the payload is kept in place, not copied. With `mapped` the bytes are a
  // read-only mapping of the file: the payload's pages are read in when it is
  // unpacked, not before, and those of a large compressed payload are let go as it
  // is inflated; other memory must never be passed as mapped.
  KDR_Packed_Object(const std::shared_ptr<const char>& file, size_t size, bool mapped);

  virtual std::string type() const { return type_tag_; }
  virtual unsigned version() const { return version_; }

  const std::string& file_name() const { return file_name_; }
  const std::string& name() const { return name_; }
  void set_name(const std::string& name) { name_ = name; }
  unsigned reserved() const { return reserved_; }
  unsigned zbuflen() const { return zbuflen_; }
  unsigned buflen() const { return buflen_; }
  // The payload as held: zbuflen bytes of zlib data, or buflen raw bytes.
  const Bytes& data() const { return data_; }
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
  // Reads the stored form; with `file` the payload is shared with it instead of copied.
  void read_stored(const char* bytes, size_t size, const std::shared_ptr<const char>& file, bool mapped);

  std::string type_tag_;
  unsigned version_ = 0;
  std::string file_name_;
  std::string name_;
  unsigned reserved_ = 0;
  // A buffer of its own comes from operator new, aligned beyond 8 as the CDR readers need.
  Bytes data_;
  unsigned zbuflen_ = 0;
  unsigned buflen_ = 0;
  std::vector<std::string> lines_;
};

// Lets memory go behind a stream that reads a large unpacked payload, so that a long
// list is not held twice, as payload and as fields: the working buffer's whole pages
// from `from`, where the reader was before its last element, up to where it is now
// return to the system. A stream over any other bytes is left alone.
void release_read_payload(const ACE_InputCDR& in, const char* from);

bool operator==(const KDR_Packed_Object::Bytes& a, const KDR_Packed_Object::Bytes& b);
bool operator==(const KDR_Packed_Object::Bytes& a, const std::vector<char>& b);
bool operator!=(const KDR_Packed_Object::Bytes& a, const KDR_Packed_Object::Bytes& b);

bool marshal_packed_object(ACE_OutputCDR& out, const KDR_Packed_Object& packed);

#endif
