/*
 * Tests KDR_FS in both constructor modes. The tests cover how timestamped file names are
 * translated into dated directory paths and how store mode joins the data root, site and path.
 * They also check that stored packed objects read the same by flat, nested or backslashed names,
 * and that large lists come back whole from a file-backed read. The data, site and conf roots are
 * set through static setters and are shared by every KDR_FS, so each test sets the roots it needs
 * and the fixture clears them afterwards. Further tests cover the error raised by each failure and
 * how read_lines splits text.
 */
#include "kdr/kdr_fs.h"

#include "kdr/kdr_vehicle_photos.h"
#include "support/stored_file.h"
#include "support/temp_dir.h"

#include "support/errors.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Each test has a directory of its own, and leaves the roots unset.
class FileStore : public ::testing::Test
{
protected:
  // The roots are static state, so clearing them here keeps one test's roots from reaching the
  // next test.
  void TearDown() override
  {
    KDR_FS::set_data_root("");
    KDR_FS::set_site("");
    KDR_FS::set_conf_root("");
  }
  std::string path(const std::string& name) const { return temp.path(name); }

  Temp_Dir temp;
  // Declared after temp, so it binds to a directory that already exists.
  const std::filesystem::path& dir = temp.dir();
};

// Stores a one-photo list whose image is "abc", giving later reads a known payload.
std::string photos_file()
{
  const KDR_Vehicle_Photos list(Timestamp(0, 0), {KDR_Vehicle_Photo(Timestamp(1, 0), "", "", "abc")}, 0, 0);
  return stored_file(KDR_Packed_Object(list, true));
}

// Rules by extension: nswd and xml names shrink to their date, acqdata goes three dated levels
// deep, and vehiclephotos and conf go two. A bak suffix replaces the nswd extension on a date-only
// name. Names that match no rule, including the empty name, pass through unchanged.
TEST(FileNameTranslation, Rules)
{
  const KDR_FS store(true);
  const struct
  {
    const char* name;
    const char* translated;
  } rows[] = {
    {"2019-09-10-12-34-56-789.nswd", "2019-09-10.nswd"},
    {"2019-09-10-12-34-56-789.xml", "2019-09-10.xml"},
    {"2019-09-10-12-34-56-789.acqdata",
     "2019-09-10-hh-mm-ss/2019-09-10-12-mm-ss/2019-09-10-12-34-ss/2019-09-10-12-34-56-789.acqdata"},
    {"2019-09-10-12-34-56-789.vehiclephotos",
     "2019-09-10-hh-mm-ss/2019-09-10-12-mm-ss/2019-09-10-12-34-56-789.vehiclephotos"},
    {"2019-09-10-12-34-56.conf", "2019-09-10-hh-mm-ss/2019-09-10-12-mm-ss/2019-09-10-12-34-56.conf"},
    {"2019-09-10-12-34-56-789.nswd.bak", "2019-09-10.bak"},
    {"2019-09-10.nswd", "2019-09-10.nswd"},
    {"site.conf", "site.conf"},
    {"2019-09-10-12-34-56-789", "2019-09-10-12-34-56-789"},
    {"", ""},
  };
  for (const auto& row : rows)
    EXPECT_EQ(store.translate(row.name), row.translated) << row.name;
}

TEST(FileNameTranslation, RuleTexts)
{
  // Empty fields between commas are skipped, so the first non-empty field becomes the regex and
  // the second the pattern.
  const KDR_Filename_Translation_Rule rule(",,a,,b,,");
  EXPECT_EQ(rule.regex, "a");
  EXPECT_EQ(rule.pattern, "b");
  // Text with no comma fails inside ParseLine's indexing with out_of_range.
  EXPECT_EQ(error_of<std::out_of_range>([] { KDR_Filename_Translation_Rule r("no comma"); }),
            "std::string& ParseLine::operator[](const unsigned&)");
}

TEST_F(FileStore, FullPathsInStoreMode)
{
  const KDR_FS store(false);
  // With no roots set, store mode throws, and the message already shows the backslash turned into
  // a slash.
  EXPECT_EQ(error_of<file_error>([&] { store.full_path("a\\b"); }),
            "std::string KDR_FS::full_path(const std::string&) const: data_root = '', site = '', path = 'a/b'");
  KDR_FS::set_data_root("/d");
  KDR_FS::set_site("s");
  EXPECT_EQ(store.full_path("x"), "/d/s/x");
  // A leading slash on the path is dropped, so it still lands under the site.
  EXPECT_EQ(store.full_path("/x"), "/d/s/x");
  EXPECT_EQ(store.full_path("a\\b"), "/d/s/a/b");
  KDR_FS::set_data_root("/d/");
  // A trailing slash on the root is kept, which gives a doubled slash.
  EXPECT_EQ(store.full_path("x"), "/d//s/x");
  // In the other mode the path is kept as given, with only backslashes turned into slashes.
  EXPECT_EQ(KDR_FS(true).full_path("D:\\data\\a.vehiclephotos"), "D:/data/a.vehiclephotos");
}

TEST_F(FileStore, FlatPaths)
{
  const KDR_FS store(true);
  // The dated directory levels are removed and the file name stays under the root.
  EXPECT_EQ(store.flat_path("/d/2019-09-10-hh-mm-ss/2019-09-10-12-mm-ss/2019-09-10-12-34-56-789.vehiclephotos"),
            "/d/2019-09-10-12-34-56-789.vehiclephotos");
  EXPECT_EQ(store.flat_path("/a/x.bin/x.bin"), "/a/x.bin");
  // A path ending in a slash has no file name and yields an empty string.
  EXPECT_EQ(store.flat_path("dir/"), "");
  EXPECT_EQ(store.flat_path("/a/b/c.bin"), "/a/b/c.bin");
}

// The file exists only flat, yet reading it by its nested dated name also succeeds, and name()
// reports whichever name was asked for.
TEST_F(FileStore, ReadsStoredObjectAsGivenAndFlat)
{
  write_file(path("2019-09-10-12-34-56-789.vehiclephotos"), photos_file());
  const KDR_FS store(true);
  const std::string nested =
    path("2019-09-10-hh-mm-ss/2019-09-10-12-mm-ss/2019-09-10-12-34-56-789.vehiclephotos");
  for (const std::string& name : {path("2019-09-10-12-34-56-789.vehiclephotos"), nested}) {
    const KDR_Packed_Object p = store.read_packed_object(name);
    EXPECT_EQ(p.type(), "vehiclephotos");
    EXPECT_EQ(p.name(), name);
    EXPECT_EQ(KDR_Vehicle_Photos(p).photo(0).image(), "abc");
  }
  std::string backslashed = path("2019-09-10-12-34-56-789.vehiclephotos");
  for (char& c : backslashed)
    if (c == '/')
      c = '\\';
  // Backslashes in the requested name come back as forward slashes in name().
  EXPECT_EQ(store.read_packed_object(backslashed).name(), path("2019-09-10-12-34-56-789.vehiclephotos"));
}

// Large stored lists are mapped, inflated and read while the pages behind the readers
// are given back; every byte must still arrive.
TEST_F(FileStore, LargeListsReadWhole)
{
  // A fixed seed makes the random images the same on every run; the sizes mix several megabytes
  // with one byte, zero bytes and a mid-sized image.
  std::mt19937 generator(3);
  std::vector<KDR_Vehicle_Photo> photos;
  for (size_t n : {size_t{5} << 20, size_t{1}, size_t{700000}, size_t{0}, size_t{3} << 20, size_t{2} << 20}) {
    std::string image(n, '\0');
    for (char& c : image)
      c = static_cast<char>(generator());
    photos.emplace_back(Timestamp(1, 0), "", "", image);
  }
  const KDR_Vehicle_Photos list(Timestamp(0, 0), photos, 0, 0);
  const KDR_FS store(true);
  for (bool compress : {true, false}) {
    // A name of five characters puts a raw payload 4 bytes off an 8-aligned offset.
    for (const std::string& name : {std::string(), std::string("abcde")}) {
      KDR_Packed_Object packed(list, compress);
      packed.set_name(name);
      write_file(path("list.vehiclephotos"), stored_file(packed));
      KDR_Packed_Object read = store.read_packed_object(path("list.vehiclephotos"));
      // The data must stay backed by the file rather than being copied into memory.
      EXPECT_TRUE(read.data().in_file());
      // Both a copy-built and a move-built list are checked, since each must still reach every
      // byte.
      const KDR_Vehicle_Photos kept(read);
      const KDR_Vehicle_Photos moved(std::move(read));
      for (const KDR_Vehicle_Photos* back : {&kept, &moved}) {
        ASSERT_EQ(back->size(), photos.size());
        for (unsigned i = 0; i < photos.size(); ++i)
          EXPECT_TRUE(back->photo(i).image_bytes() == photos[i].image_bytes()) << compress << name << i;
      }
    }
  }
}

TEST_F(FileStore, StoreModeLocatesDatedFiles)
{
  KDR_FS::set_data_root(dir.string());
  KDR_FS::set_site("site");
  fs::create_directories(dir / "site/2019-09-10-hh-mm-ss/2019-09-10-12-mm-ss");
  write_file(path("site/2019-09-10-hh-mm-ss/2019-09-10-12-mm-ss/2019-09-10-12-34-56-789.vehiclephotos"),
             photos_file());
  const KDR_FS store(false);
  // In store mode a bare name is found under data root and site, inside the dated directories that
  // translation gives it.
  EXPECT_EQ(store.read_packed_object("2019-09-10-12-34-56-789.vehiclephotos").type(), "vehiclephotos");
}

TEST_F(FileStore, Failures)
{
  const KDR_FS store(true);
  const std::string missing = path("missing.vehiclephotos");
  EXPECT_EQ(error_of<file_error>([&] { store.read_packed_object(missing); }),
            "KDR_FS::read_packed_object(): cannot read file '" + missing + "'");
  // A directory fails the same way as a missing file.
  EXPECT_EQ(error_of<file_error>([&] { store.read_packed_object(dir.string()); }),
            "KDR_FS::read_packed_object(): cannot read file '" + dir.string() + "'");
  // A name with the txt extension goes to line reading, so the error comes from read_lines.
  EXPECT_EQ(error_of<file_error>([&] { store.read_packed_object(path("missing.txt")); }),
            "std::vector<std::string> KDR_FS::read_lines(const std::string&) const");
  write_file(path("empty.bin"), "");
  EXPECT_EQ(error_of<std::underflow_error>([&] { store.read_packed_object(path("empty.bin")); }),
            path("empty.bin"));
  // Passing false turns the empty-file error into a null result.
  EXPECT_EQ(store.read_packed_object(path("empty.bin"), false), nullptr);
  // The extension test is exact: an upper-case text extension is a stored object.
  write_file(path("a.CONF"), "[s]\nk=v\n");
  EXPECT_EQ(error_of<std::underflow_error>([&] { store.read_packed_object(path("a.CONF")); }),
            "Zero length ACE_Message_Block");
  // No conf root is set here, so reading a relative name against the conf root throws.
  EXPECT_EQ(error_of<std::runtime_error>([&] { store.read_lines("a", true); }),
            "std::vector<std::string> KDR_FS::read_lines(const std::string&, const bool&) const");
}

TEST_F(FileStore, ReadLines)
{
  const KDR_FS store(true);
  write_file(path("lines"), std::string("a\r\r\n\nb"));
  // Carriage returns are dropped, lines split at newlines, and a last line without a newline is
  // kept.
  EXPECT_EQ(store.read_lines(path("lines"), false), (std::vector<std::string>{"a", "", "b"}));
  write_file(path("empty"), "");
  EXPECT_TRUE(store.read_lines(path("empty"), false).empty());
  write_file(path("one"), "\n");
  EXPECT_EQ(store.read_lines(path("one"), false), std::vector<std::string>{""});
  KDR_FS::set_conf_root(dir.string());
  // Once a conf root is set, a relative name and the same name with a leading slash resolve to the
  // same file.
  EXPECT_EQ(store.read_lines("lines", true), store.read_lines("/lines", true));
}

} // namespace
