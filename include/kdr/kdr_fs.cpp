/*
 * Reads objects and text lines from the file store. In store mode a name is located first: the
 * first matching translation rule rewrites its file part into dated subdirectories, and the result
 * is placed under the data root and site. Each open falls back to the flat form of the path when
 * the located one fails. Packed objects come back as a caller-owned block or as a read-only
 * mapping, while text classes are parsed from lines by the object factory. The roots, site and
 * rules are static and shared by all instances.
 */
#include "kdr/kdr_fs.h"

#include "kdr/kdr_object_factory.h"
#include "utils/convert.h"
#include "utils/parseline.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

std::string KDR_FS::s_conf_root;
std::string KDR_FS::s_data_root;
std::string KDR_FS::s_site;
std::vector<KDR_Filename_Translation_Rule> KDR_FS::s_rules;

namespace {

// translate() tries these in this order and the first match wins, so the last and looser
// expression only catches names the earlier ones miss.
const char* const rule_texts[] = {
  R"(^\d\d\d\d-\d\d-\d\d-\d\d-\d\d-\d\d-\d\d\d\.nswd,1-2-3.E)",
  R"(^\d\d\d\d-\d\d-\d\d-\d\d-\d\d-\d\d-\d\d\d\.xml,1-2-3.E)",
  R"(^\d\d\d\d-\d\d-\d\d-\d\d-\d\d-\d\d-\d\d\d\.acqdata,1-2-3-hh-mm-ss/1-2-3-4-mm-ss/1-2-3-4-5-ss/0)",
  R"(^\d\d\d\d-\d\d-\d\d-\d\d-\d\d-\d\d.*\..*,1-2-3-hh-mm-ss/1-2-3-4-mm-ss/0)",
};

// A regular file opened for reading; directories and other kinds do not open.
class Input_File
{
public:
  explicit Input_File(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
  {
    struct stat st;
    // Anything but a regular file counts as not open, so a directory also falls through to the
    // flat form.
    if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
      ::close(fd_);
      fd_ = -1;
    }
    // st is only read when the file stayed open, which means a successful fstat filled it.
    size_ = fd_ >= 0 ? static_cast<size_t>(st.st_size) : 0;
  }
  ~Input_File()
  {
    if (fd_ >= 0)
      ::close(fd_);
  }
  Input_File(const Input_File&) = delete;
  Input_File& operator=(const Input_File&) = delete;

  bool is_open() const { return fd_ >= 0; }
  size_t size() const { return size_; }

  // Reads exactly n bytes; false when the file delivers fewer.
  bool read(char* to, size_t n)
  {
    while (n > 0) {
      const ssize_t got = ::read(fd_, to, n);
      // Zero means the file ended before n bytes arrived, and a negative result is an error; both
      // end the read as a failure.
      if (got <= 0)
        return false;
      to += got;
      n -= static_cast<size_t>(got);
    }
    return true;
  }

  // The whole file mapped read-only, unmapped when the last holder lets go; null
  // when it cannot be mapped. Pages are read in only where they are touched, so a
  // file refused from its header, or a payload never unpacked, costs no more.
  std::shared_ptr<const char> map() const
  {
    // A zero-length mapping cannot be made, which is why callers check the size before map().
    void* p = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd_, 0);
    if (p == MAP_FAILED)
      return nullptr;
    // The size is captured in the deleter, so the unmap does not depend on this object, which may
    // be gone before the last holder lets go.
    const size_t size = size_;
    return std::shared_ptr<const char>(static_cast<const char*>(p),
                                       [size](const char* q) { ::munmap(const_cast<char*>(q), size); });
  }

private:
  int fd_;
  size_t size_ = 0;
};

// Opens the path, or else its flat form.
std::unique_ptr<Input_File> open_or_flat(const KDR_FS& fs, const std::string& path)
{
  auto file = std::make_unique<Input_File>(path);
  if (!file->is_open())
    file = std::make_unique<Input_File>(fs.flat_path(path));
  return file;
}

file_error unreadable(const std::string& located)
{
  return file_error("KDR_FS::read_packed_object(): cannot read file '" + located + "'");
}

// Opens a stored object's file at its place in the store, or else at its flat form.
std::unique_ptr<Input_File> open_stored(const KDR_FS& fs, const std::string& located)
{
  std::unique_ptr<Input_File> file = open_or_flat(fs, fs.full_path(located));
  if (!file->is_open())
    throw unreadable(located);
  return file;
}

struct Block_Release
{
  void operator()(ACE_Message_Block* block) const { block->release(); }
};

using Block = std::unique_ptr<ACE_Message_Block, Block_Release>;

// The whole of a file that is not empty, read into a new block.
Block read_whole(Input_File& file, const std::string& located)
{
  // The block is sized to the file as it was at open, and read() fails if the file has shrunk
  // since.
  Block block(new ACE_Message_Block(file.size()));
  // Never hand out a block holding bytes that were not read from the file.
  if (!file.read(block->wr_ptr(), file.size()))
    throw unreadable(located);
  // Moves the write pointer past the bytes just read, so the block reports them as its length.
  block->wr_ptr(file.size());
  return block;
}

} // namespace

KDR_Filename_Translation_Rule::KDR_Filename_Translation_Rule(const std::string& rule)
{
  ParseLine fields(rule, ",", 0, true, false, false);
  regex = fields[0];
  pattern = fields[1];
}

KDR_FS::KDR_FS(const bool& names_as_given) : names_as_given(names_as_given)
{
  // Fills the shared rule table only on the first construction; later instances reuse it.
  if (s_rules.empty())
    for (const char* text : rule_texts)
      s_rules.emplace_back(text);
}

std::string KDR_FS::full_path(const std::string& path) const
{
  const std::string p = Convert::forward_slashes(path);
  if (names_as_given)
    return p;
  // Store mode needs both the data root and the site, and a path; the message reports all three
  // values.
  if (s_data_root.empty() || s_site.empty() || p.empty())
    throw file_error("std::string KDR_FS::full_path(const std::string&) const: data_root = '" + s_data_root +
                     "', site = '" + s_site + "', path = '" + p + "'");
  // A leading slash on the path is not doubled: with data root "/d" and site "s", both "x/y" and
  // "/x/y" give "/d/s/x/y".
  return s_data_root + "/" + s_site + (p[0] == '/' ? "" : "/") + p;
}

std::string KDR_FS::flat_path(const std::string& path) const
{
  const std::string b = Convert::basename(path);
  // The located path holds translate(b), so finding it marks where the dated directories begin;
  // the prefix before them is kept and b appended. When no match is found the path is returned as
  // it is.
  const size_t i = path.find(translate(b));
  if (i == std::string::npos)
    return path;
  return path.substr(0, i) + b;
}

std::string KDR_FS::translate(const std::string& name) const
{
  for (const KDR_Filename_Translation_Rule& rule : s_rules) {
    // A rule with an empty pattern is skipped even when it matches, which leaves the decision to
    // the later rules.
    if (!Convert::match(name, rule.regex) || rule.pattern.empty())
      continue;
    // The fields are the name split at '-', '.' and '/'; a pattern digit d takes field d-1.
    ParseLine fields(name, "-./", 0, true, false, false);
    std::string result;
    // Example with fields F1..F4 of a name N: the pattern "1-2-3-hh-mm-ss/1-2-3-4-mm-ss/0" gives
    // "F1-F2-F3-hh-mm-ss/F1-F2-F3-F4-mm-ss/N". Letters other than 'E' are copied as they stand.
    for (char c : rule.pattern) {
      if (c >= '1' && c <= '9')
        result += fields[static_cast<unsigned>(c - '0' - 1)];
      else if (c == '0')
        result += name;
      else if (c == 'E')
        result += Convert::extension(name);
      else
        result += c;
    }
    return result;
  }
  return name;
}

std::string KDR_FS::basename(const std::string& name) const
{
  return Convert::basename(name);
}

std::string KDR_FS::dirname(const std::string& name) const
{
  return Convert::dirname(name, true);
}

std::string KDR_FS::located_name(const std::string& name) const
{
  if (names_as_given)
    return name;
  // Only the file part is translated, so "dir/N" is stored under "dir/" followed by translate(N).
  return dirname(name) + "/" + translate(basename(name));
}

ACE_Message_Block* KDR_FS::read_packed_object(const std::string& name, const bool&) const
{
  const std::string located = located_name(name);
  const std::unique_ptr<Input_File> file = open_stored(*this, located);
  // An empty file gives no block rather than a zero-length one.
  if (file->size() == 0)
    return nullptr;
  return read_whole(*file, located).release();
}

KDR_Packed_Object KDR_FS::read_packed_object(const std::string& name) const
{
  const std::string p = Convert::forward_slashes(name);
  const std::string e = Convert::extension(p);
  // The extension picks the class. Text classes are rebuilt from their lines through read_lines
  // and the factory instead of from packed bytes.
  if (kdr_object::is_text_class(e)) {
    const std::unique_ptr<KDR_Object> object(kdr_object::factory(e, read_lines(p, false)));
    object->assign_name(p);
    return KDR_Packed_Object(*object, false);
  }
  // A stored file is mapped rather than read into fresh memory, and its payload is
  // used in place; a file that cannot be mapped is read as a block.
  const std::string located = located_name(p);
  const std::unique_ptr<Input_File> file = open_stored(*this, located);
  // Checked before map(), because a zero-length file cannot be mapped.
  if (file->size() == 0)
    throw std::underflow_error(p);
  // Null when mmap fails, in which case the fallback reads the file into a block.
  const std::shared_ptr<const char> mapped = file->map();
  KDR_Packed_Object result = mapped ? KDR_Packed_Object(mapped, file->size(), true)
                                    : KDR_Packed_Object(read_whole(*file, located).get());
  result.set_name(p);
  return result;
}

std::vector<std::string> KDR_FS::read_lines(const std::string& name, const bool& conf) const
{
  std::string path;
  if (conf) {
    // Configuration names are placed under the configuration root without translation; only the
    // open still falls back to the flat form.
    if (s_conf_root.empty() || name.empty())
      throw std::runtime_error("std::vector<std::string> KDR_FS::read_lines(const std::string&, const bool&) const");
    path = s_conf_root + (name[0] == '/' ? "" : "/") + name;
  }
  else {
    path = full_path(located_name(name));
  }
  const std::unique_ptr<Input_File> file = open_or_flat(*this, path);
  // When the file did not open its size is 0, so the buffer is empty and the open check below
  // throws.
  std::string text(file->size(), '\0');
  if (!file->is_open() || !file->read(&text[0], text.size()))
    throw file_error("std::vector<std::string> KDR_FS::read_lines(const std::string&) const");
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    const size_t next = end == std::string::npos ? text.size() : end + 1;
    end = next;
    // Strips every trailing '\n' and '\r' of a line: "a\r\n" gives "a", a lone "\n" gives an empty
    // line, and text without a final newline still yields its last line.
    while (end > start && (text[end - 1] == '\n' || text[end - 1] == '\r'))
      --end;
    lines.push_back(text.substr(start, end - start));
    start = next;
  }
  return lines;
}

std::string KDR_FS::conf_root()
{
  return s_conf_root;
}

std::string KDR_FS::data_root()
{
  return s_data_root;
}

std::string KDR_FS::site()
{
  return s_site;
}

// Shared by all instances; full_path() and read_lines() throw while the values they need are
// empty.
void KDR_FS::set_conf_root(const std::string& root)
{
  s_conf_root = root;
}

void KDR_FS::set_data_root(const std::string& root)
{
  s_data_root = root;
}

void KDR_FS::set_site(const std::string& site)
{
  s_site = site;
}
