#include "kdr/kdr_packed_object.h"

#include "kdr/kdr_inflate.h"
#include "kdr/kdr_marshal_demarshal.h"
#include "kdr/kdr_object.h"
#include "utils/convert.h"

#include <zlib.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

// Payloads and data buffers of stored files are refused above this size.
constexpr ACE_CDR::ULong max_stored_buffer = 0x10000000;

// deflate expands at most 1032:1; a longer announced length cannot be reached.
constexpr uint64_t max_inflate_ratio = 1032;

const char* const unpack_signature = "void KDR_Packed_Object::unpack(const KDR_Packed_Object&)";

void check_block(bool ok, const char* what = "Invalid ACE_Message_Block contents")
{
  if (!ok)
    throw std::underflow_error(what);
}

bool is_aligned(const char* p)
{
  return reinterpret_cast<uintptr_t>(p) % ACE_CDR::MAX_ALIGNMENT == 0;
}

// Large payloads get working buffers that are given back to the system while they
// are read, in units of this size.
constexpr size_t release_unit = size_t{2} << 20;
constexpr size_t large_payload = 2 * release_unit;

// Marks the block of a stream over a large working buffer: release_read_payload may
// give back what lies behind its reader.
constexpr ACE_Message_Block::Message_Flags releasable = ACE_Message_Block::USER_FLAGS;

struct Free
{
  void operator()(char* p) const { std::free(p); }
};

using Payload_Buffer = std::unique_ptr<char, Free>;

// A working buffer for a payload, aligned beyond 8 as the CDR readers need; a large
// one starts on a release unit.
Payload_Buffer payload_buffer(size_t size)
{
  const size_t units = (size + release_unit - 1) / release_unit;
  void* p = size < large_payload ? std::malloc(std::max<size_t>(size, 1))
                                 : std::aligned_alloc(release_unit, units * release_unit);
  if (p == nullptr)
    throw std::bad_alloc();
  return Payload_Buffer(static_cast<char*>(p));
}

// Follows inflate into a large working buffer. The pages of a mapped file that it has
// read are let go, so that the file and the inflated payload are never held whole at
// once (the file is parsed by then; a page touched again would come back from it).
// The pages it is about to write are faulted in a stretch at a time, ahead of it, in
// one call each instead of one fault per page.
class Inflate_Follower
{
public:
  Inflate_Follower(const char* input, bool input_mapped, char* output, size_t size)
    : page_(static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE))),
      released_(input_mapped ? reinterpret_cast<uintptr_t>(input) / page_ * page_ : 0), output_(output), size_(size)
  {
    prepare(0);
  }

  void operator()(const Bytef* read, const Bytef* written)
  {
    if (released_ != 0) {
      const uintptr_t to = reinterpret_cast<uintptr_t>(read) / page_ * page_;
      if (to > released_)
        ::madvise(reinterpret_cast<void*>(released_), to - released_, MADV_DONTNEED);
      released_ = std::max(released_, to);
    }
    prepare(static_cast<size_t>(reinterpret_cast<const char*>(written) - output_));
  }

private:
  // Keeps the stretch after `written` faulted in.
  void prepare(size_t written)
  {
    const size_t end = std::min(size_, written + 2 * stretch);
    if (end > prepared_ + stretch || (end == size_ && end > prepared_)) {
      const size_t from = std::max(prepared_, written) / page_ * page_;
      ::madvise(output_ + from, end - from, MADV_POPULATE_WRITE);
      prepared_ = end;
    }
  }

  static constexpr size_t stretch = size_t{4} << 20;
  const uintptr_t page_;
  uintptr_t released_;  // 0: the input is not a mapped file's
  char* const output_;
  const size_t size_;
  size_t prepared_ = 0;
};

// Reads in the pages of a mapped file's bytes with one call rather than a fault at a
// time, before they are inflated or read.
void read_in(const KDR_Packed_Object::Bytes& bytes)
{
  const uintptr_t page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  const uintptr_t first = reinterpret_cast<uintptr_t>(bytes.begin()) / page * page;
  ::madvise(reinterpret_cast<void*>(first), reinterpret_cast<uintptr_t>(bytes.end()) - first, MADV_POPULATE_READ);
}

} // namespace

KDR_Packed_Object::Bytes& KDR_Packed_Object::Bytes::operator=(const Bytes& other)
{
  if (this != &other)
    assign(other.begin(), other.end());
  return *this;
}

void KDR_Packed_Object::Bytes::assign(const char* first, const char* last)
{
  assign(std::vector<char>(first, last));
}

void KDR_Packed_Object::Bytes::assign(std::vector<char>&& bytes)
{
  release();
  own_ = std::move(bytes);
}

void KDR_Packed_Object::Bytes::share(const std::shared_ptr<const char>& file, const char* first, size_t size,
                                     bool mapped)
{
  release();
  file_ = file;
  in_file_ = first;
  in_file_size_ = size;
  mapped_ = mapped;
}

void KDR_Packed_Object::Bytes::release()
{
  std::vector<char>().swap(own_);
  file_.reset();
  in_file_ = nullptr;
  in_file_size_ = 0;
  mapped_ = false;
}

bool operator==(const KDR_Packed_Object::Bytes& a, const KDR_Packed_Object::Bytes& b)
{
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

bool operator==(const KDR_Packed_Object::Bytes& a, const std::vector<char>& b)
{
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

bool operator!=(const KDR_Packed_Object::Bytes& a, const KDR_Packed_Object::Bytes& b)
{
  return !(a == b);
}

KDR_Packed_Object::KDR_Packed_Object(const KDR_Object& object, const bool& compress)
{
  pack(object, compress);
}

KDR_Packed_Object::KDR_Packed_Object(ACE_Message_Block* block)
{
  read_block(block);
}

KDR_Packed_Object::KDR_Packed_Object(const std::shared_ptr<const char>& file, size_t size, bool mapped)
{
  read_stored(file.get(), size, file, mapped);
}

void KDR_Packed_Object::pack(const KDR_Object& object, const bool& compress)
{
  type_tag_ = object.type_tag();
  version_ = object.version();
  file_name_ = object.name();
  name_ = object.name_;
  lines_ = object.lines_;
  reserved_ = 0;

  ACE_OutputCDR out = kdr_output_cdr();
  marshal_time_value(out, object.timestamp().time_value());
  object.marshal_with_length(out);
  const std::string payload = cdr_bytes(out);
  data_.assign(payload.data(), payload.data() + payload.size());
  buflen_ = static_cast<unsigned>(data_.size());
  zbuflen_ = 0;
  if (compress) {
    std::vector<char> compressed;
    zbuflen_ = compress_buf(compressed);
    compressed.resize(zbuflen_);
    data_.assign(std::move(compressed));
  }
}

unsigned KDR_Packed_Object::compress_buf(std::vector<char>& out) const
{
  uLongf length = compressBound(buflen_);
  out.resize(length);
  if (compress(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(data_.data()), buflen_) !=
      Z_OK) {
    out.clear();
    throw std::runtime_error("void KDR_Packed_Object::compress_buf(char*&)");
  }
  return static_cast<unsigned>(length);
}

void KDR_Packed_Object::drop_payload()
{
  data_.release();
  zbuflen_ = 0;
  buflen_ = 0;
}

void KDR_Object::unpack(const KDR_Packed_Object& packed, const bool& flag)
{
  unpack_payload(packed, nullptr, flag);
}

void KDR_Object::unpack(KDR_Packed_Object&& packed, const bool& flag)
{
  unpack_payload(packed, &packed, flag);
}

void KDR_Object::unpack_payload(const KDR_Packed_Object& packed, KDR_Packed_Object* drop_payload, const bool& flag)
{
  const size_t buflen = packed.buflen();
  const char* payload = packed.data().data();
  if (packed.zbuflen() != 0 && buflen > uint64_t{packed.zbuflen()} * max_inflate_ratio)
    throw std::runtime_error(unpack_signature);
  if (packed.data().mapped())
    read_in(packed.data());
  Payload_Buffer inflated;
  if (packed.zbuflen() != 0) {
    inflated = payload_buffer(buflen);
    uLongf length = buflen;
    kdr_inflate_progress follower;
    if (buflen >= large_payload)
      follower = Inflate_Follower(payload, packed.data().mapped(), inflated.get(), buflen);
    const int result = kdr_uncompress(reinterpret_cast<Bytef*>(inflated.get()), &length,
                                      reinterpret_cast<const Bytef*>(payload), packed.zbuflen(), follower);
    if (result != Z_OK)
      throw std::runtime_error(unpack_signature + Convert::zlib_error_name(result));
    if (length != buflen)
      throw std::runtime_error(unpack_signature);
    payload = inflated.get();
    if (drop_payload != nullptr)
      drop_payload->drop_payload();
  }
  else if (!is_aligned(payload)) {
    // A raw payload is read where it lies when that is 8-aligned, as a buffer of the
    // packed object's own is; inside a stored file it may start 4 bytes off.
    inflated = payload_buffer(buflen);
    std::copy(payload, payload + buflen, inflated.get());
    payload = inflated.get();
    if (drop_payload != nullptr)
      drop_payload->drop_payload();
  }
  ACE_InputCDR in = kdr_input_cdr(payload, buflen);
  // The block is the stream's own; the mark tells release_read_payload that its bytes
  // are this working buffer's, aligned on a release unit, and read front to back once.
  if (inflated && buflen >= large_payload)
    const_cast<ACE_Message_Block*>(in.start())->set_flags(releasable);
  ACE_CDR::Long seconds = 0;
  ACE_CDR::Long microseconds = 0;
  demarshal_cdr(in, seconds) && demarshal_cdr(in, microseconds);
  timestamp_ = ACE_Time_Value(seconds, microseconds);
  assign_name(packed.name());
  demarshal_with_length(in, packed.version(), flag);
  lines_ = packed.lines();
}

void release_read_payload(const ACE_InputCDR& in, const char* from)
{
  const ACE_Message_Block* block = in.start();
  if (ACE_BIT_DISABLED(block->flags(), releasable))
    return;
  // Whole units from the one that holds `from` up to the reader: each is given back
  // once, when the reader has passed its end.
  const char* const base = block->base();
  const size_t first = static_cast<size_t>(std::max(from, base) - base) / release_unit * release_unit;
  const size_t end = static_cast<size_t>(block->rd_ptr() - base) / release_unit * release_unit;
  if (end > first)
    ::madvise(const_cast<char*>(base) + first, end - first, MADV_DONTNEED);
}

void KDR_Packed_Object::read_block(const ACE_Message_Block* block)
{
  if (block == nullptr)
    throw std::underflow_error("Zero length ACE_Message_Block");
  read_stored(block->rd_ptr(), block->length(), nullptr, false);
}

void KDR_Packed_Object::read_stored(const char* bytes, size_t size, const std::shared_ptr<const char>& file,
                                    bool mapped)
{
  if (bytes == nullptr || size < 32)
    throw std::underflow_error("Zero length ACE_Message_Block");
  // The reader aligns by address: bytes that do not start 8-aligned are copied.
  std::vector<char> copy;
  if (!is_aligned(bytes)) {
    copy.assign(bytes, bytes + size);
    bytes = copy.data();
  }
  ACE_InputCDR in = kdr_input_cdr(bytes, size);

  // Each field is tested through the stream's state: after a failed read ACE may
  // still hand out later items that happen to fit.
  demarshal_string(in, type_tag_);
  check_block(in.good_bit() && !type_tag_.empty());
  if (type_tag_ == "ZLIB")
    demarshal_string(in, type_tag_);
  demarshal_cdr(in, version_);
  check_block(in.good_bit() && version_ != 0);
  demarshal_string(in, file_name_);
  check_block(in.good_bit() && !file_name_.empty());
  demarshal_string(in, name_);
  check_block(in.good_bit());
  demarshal_cdr(in, reserved_);
  check_block(in.good_bit());
  demarshal_cdr(in, zbuflen_);
  check_block(in.good_bit());
  check_block(zbuflen_ <= size && zbuflen_ <= max_stored_buffer,
              "Invalid ACE_Message_Block contents: zbuflen too large");
  demarshal_cdr(in, buflen_);
  check_block(in.good_bit());
  if (zbuflen_ == 0)
    check_block(buflen_ <= size && buflen_ <= max_stored_buffer,
                "Invalid ACE_Message_Block contents: buflen too large");
  const ACE_CDR::ULong length = zbuflen_ != 0 ? zbuflen_ : buflen_;
  data_.release();
  check_block(demarshal_available(in, length));
  if (file && copy.empty())
    data_.share(file, in.rd_ptr(), length, mapped);
  else
    data_.assign(in.rd_ptr(), in.rd_ptr() + length);
  demarshal_skip(in, length);
  // The lines are optional: a file that ends after the data, or whose lines are
  // damaged, is read without them.
  try {
    demarshal_vector(in, lines_, version_);
  }
  catch (...) {
    lines_.clear();
  }
}

bool KDR_Packed_Object::demarshal(ACE_InputCDR& in, const unsigned&)
{
  // Like every reader, it takes nothing from a failed stream: the payload stays too.
  if (!in.good_bit())
    return false;
  demarshal_string(in, type_tag_);
  demarshal_cdr(in, version_);
  demarshal_string(in, file_name_);
  demarshal_string(in, name_);
  demarshal_cdr(in, zbuflen_);
  demarshal_cdr(in, buflen_);
  const ACE_CDR::ULong length = zbuflen_ != 0 ? zbuflen_ : buflen_;
  // Allocate only what the stream can back: a damaged length fails the stream, and
  // the object is left without a payload, so that its lengths never promise bytes
  // its buffer does not hold.
  if (!demarshal_available(in, length)) {
    drop_payload();
    return false;
  }
  data_.assign(in.rd_ptr(), in.rd_ptr() + length);
  return demarshal_skip(in, length);
}

bool marshal_packed_object(ACE_OutputCDR& out, const KDR_Packed_Object& packed)
{
  marshal_string(out, packed.type());
  marshal_item(out, packed.version());
  marshal_string(out, packed.file_name());
  marshal_string(out, packed.name());
  marshal_item(out, packed.zbuflen());
  marshal_item(out, packed.buflen());
  const ACE_CDR::ULong length = packed.zbuflen() != 0 ? packed.zbuflen() : packed.buflen();
  out.write_char_array(packed.data().data(), length);
  return out.good_bit();
}
