// Runs the built photo_export program as a process on files written here.
#include "kdr/kdr_marshal_demarshal.h"
#include "kdr/kdr_vehicle_photos.h"
#include "support/process.h"
#include "support/stored_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>

#include <sys/stat.h>

namespace {

// Each test gets its own temporary directory, and with it its own stderr file.
class PhotoExport : public ::testing::Test
{
protected:
  std::string path(const std::string& name) const { return temp.path(name); }

  // Runs the tool with the arguments, each quoted for the shell; the exit status is
  // 0 and standard error stays empty in every case.
  std::string run(const std::vector<std::string>& args) const
  {
    // Each argument is wrapped in single quotes, so blanks and backslashes reach the tool
    // unchanged.
    std::string command = PHOTO_EXPORT_PATH;
    for (const std::string& a : args)
      command += " '" + a + "'";
    // Standard error goes to a file in the temp directory so that the test can require it to be
    // empty.
    command += " 2>'" + path("stderr") + "'";
    const Process_Result r = run_shell(command);
    // Even failing inputs must exit with status 0 and a silent standard error; the only sign of
    // failure is the text "Unexpected error" on standard output.
    EXPECT_EQ(r.status, 0) << command;
    EXPECT_EQ(read_file(path("stderr")), "") << command;
    return r.out;
  }

  std::string output(const std::string& file, const std::vector<std::string>& more = {}) const
  {
    std::vector<std::string> args{file};
    args.insert(args.end(), more.begin(), more.end());
    return run(args);
  }

  Temp_Dir temp;
};

// Every photo gets time 1 and the texts t1 and t2, and the list gets time 0, value 0 and number 0,
// so only the images vary between files.
KDR_Vehicle_Photos list_of(const std::vector<std::string>& images)
{
  std::vector<KDR_Vehicle_Photo> photos;
  for (const std::string& image : images)
    photos.emplace_back(Timestamp(1, 0), "t1", "t2", image);
  return KDR_Vehicle_Photos(Timestamp(0, 0), photos, 0.0f, 0);
}

std::string photos_file(const std::vector<std::string>& images, bool compress = true)
{
  // compress selects whether the packed object carries a zlib or a raw payload.
  return stored_file(KDR_Packed_Object(list_of(images), compress));
}

TEST_F(PhotoExport, IndexesAroundTheMiddlePhoto)
{
  const struct
  {
    unsigned count;
    const char* indexes;
  } rows[] = {{0, ""}, {1, "0"}, {2, "0 1"}, {3, "-1 0 1"}, {4, "-1 0 1 2"}, {5, "-2 -1 0 1 2"}, {6, "-2 -1 0 1 2 3"}};
  for (const auto& row : rows) {
    write_file(path("list"), photos_file(std::vector<std::string>(row.count, "abc")));
    std::string expected = "<images>";
    std::istringstream indexes(row.indexes);
    // The indexes are read word by word from the blank-separated text; an empty text adds no
    // image.
    for (std::string index; indexes >> index;)
      expected += "<image index=\"" + index + "\">YWJj</image>";
    expected += "</images>\n";
    EXPECT_EQ(output(path("list")), expected) << row.count;
  }
}

TEST_F(PhotoExport, ImagesAreEncodedWhole)
{
  // Covers one- and two-byte tails with padding, a lone zero byte, an empty image giving an empty
  // element, and a zero byte mid-group: ff 00 fe splits into the six-bit values 63, 48, 3, 62,
  // which encode as "/wD+".
  write_file(path("list"), photos_file({"a", "ab", std::string("\0", 1), "", std::string("\xff\0\xfe", 3)}));
  EXPECT_EQ(output(path("list")), "<images><image index=\"-2\">YQ==</image><image index=\"-1\">YWI=</image>"
                                  "<image index=\"0\">AA==</image><image index=\"1\"></image>"
                                  "<image index=\"2\">/wD+</image></images>\n");
}

TEST_F(PhotoExport, RawAndCompressedPayloadsAgree)
{
  write_file(path("raw"), photos_file({"abc", "de"}, false));
  write_file(path("zip"), photos_file({"abc", "de"}, true));
  EXPECT_EQ(output(path("raw")), "<images><image index=\"0\">YWJj</image><image index=\"1\">ZGU=</image></images>\n");
  // The compressed file must produce exactly the text that the raw one does.
  EXPECT_EQ(output(path("zip")), output(path("raw")));
}

// Format version 41 writes each photo straight after the count, with no byte count before it.
TEST_F(PhotoExport, FormatVersion41WithoutByteCounts)
{
  ACE_OutputCDR out = kdr_output_cdr();
  marshal_item(out, Timestamp(0, 0));  // payload time
  marshal_item(out, Timestamp(0, 0));  // list time, value, number, count
  marshal_item(out, 0.0f);
  marshal_item(out, 0u);
  marshal_item(out, 2u);
  for (const char* image : {"abc", "x"})
    KDR_Vehicle_Photo(Timestamp(1, 0), "", "", image).marshal(out);
  Stored_Fields f;
  f.type_tag = "vehiclephotos";
  f.version = 41;
  f.file_name = "old.vehiclephotos";
  f.data = cdr_bytes(out);
  // buflen equals the payload size exactly; zbuflen stays 0, as in the raw files elsewhere in
  // these tests.
  f.buflen = static_cast<unsigned>(f.data.size());
  write_file(path("old"), stored_file(f));
  EXPECT_EQ(output(path("old")), "<images><image index=\"0\">YWJj</image><image index=\"1\">eA==</image></images>\n");
}

TEST_F(PhotoExport, OtherTypesPrintOnlyALineEnd)
{
  Stored_Fields f;
  // A tag one letter off from vehiclephotos is some other type, so only a line end is printed.
  f.type_tag = "vehiclephotoz";
  f.file_name = "x";
  f.buflen = 16;
  f.data = std::string(16, '\0');
  write_file(path("other"), stored_file(f));
  EXPECT_EQ(output(path("other")), "\n");
  // Readable text objects of every text class.
  write_file(path("a.conf"), "[section]\nkey=value\n");
  write_file(path("a.txt"), "one\ntwo\n");
  write_file(path("a.filter"), "x\n");
  write_file(path("a.ts2float"), "2019-09-10T12:34:56.789Z\t1.5\n");
  write_file(path("a.nswd"), "");
  // Text files named with these extensions also print only a line end.
  for (const char* name : {"a.conf", "a.txt", "a.filter", "a.ts2float", "a.nswd"})
    EXPECT_EQ(output(path(name)), "\n") << name;
}

TEST_F(PhotoExport, FailuresPrintUnexpectedError)
{
  write_file(path("empty"), "");
  std::string damaged = photos_file({"abc"});
  // XOR with 0x55 changes one byte twelve bytes from the end, so the file no longer reads back.
  damaged[damaged.size() - 12] ^= 0x55;
  write_file(path("damaged"), damaged);
  // The first 40 bytes cut the file off before its end.
  write_file(path("short"), photos_file({"abc"}).substr(0, 40));
  // Text files that their classes refuse.
  write_file(path("bad.ts2float"), "2019-09-10T12:34:56.789Z\t1.5\n\n");
  write_file(path("bad.nswd"), "bad 1\n");
  // Besides damaged files, the list covers a missing path, a directory and a missing .conf file.
  for (const std::string& file : {path("missing"), temp.dir().string(), path("empty"), path("damaged"), path("short"),
                                  path("bad.ts2float"), path("bad.nswd"), path("missing.conf")})
    EXPECT_EQ(output(file), "Unexpected error\n") << file;
  // Running with no argument at all also ends in the error text.
  EXPECT_EQ(run({}), "Unexpected error\n");
}

// Stored files are mapped: one that another process truncates under the tool raises
// SIGBUS, which the tool reports as any other unreadable file. The tool is held in
// its opening of a FIFO (it sleeps in openat, syscall 257, three checks in a row)
// and the signal is sent there.
TEST_F(PhotoExport, BusErrorPrintsUnexpectedError)
{
  // The FIFO gets a stored-file name so that the tool takes it as a photo list.
  const std::string fifo = path("2019-09-10-12-34-56-789.vehiclephotos");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The tool runs in the background while the loop polls /proc/PID/syscall every 50 ms. A reading
  // other than 257 resets the counter, and only after three readings of 257 in a row is SIGBUS
  // sent. wait then returns the tool's status as the shell's own.
  const std::string command = std::string(PHOTO_EXPORT_PATH) + " '" + fifo + "' 2>/dev/null & pid=$!; n=0; " +
                              "while [ $n -lt 3 ]; do sleep 0.05; " +
                              "if [ \"$(cut -d' ' -f1 /proc/$pid/syscall 2>/dev/null)\" = 257 ]; " +
                              "then n=$((n+1)); else n=0; fi; done; kill -BUS $pid; wait $pid";
  const Process_Result r = run_shell(command);
  EXPECT_EQ(r.out, "Unexpected error\n");
  // Status 0 shows that the tool caught the signal and exited normally; a death by signal would
  // come back from run_shell as -1.
  EXPECT_EQ(r.status, 0);
}

TEST_F(PhotoExport, PathForms)
{
  const std::string name = "2019-09-10-12-34-56-789.vehiclephotos";
  write_file(path(name), photos_file({"abc"}));
  const std::string expected = "<images><image index=\"0\">YWJj</image></images>\n";
  // Every slash becomes a backslash, and the tool must still find the file.
  std::string backslashed = path(name);
  for (char& c : backslashed)
    if (c == '/')
      c = '\\';
  EXPECT_EQ(output(backslashed), expected);
  // Neither of these directories exists, and the file sits two levels up, so the expected text
  // requires the tool to find it there.
  EXPECT_EQ(output(path("2019-09-10-hh-mm-ss/2019-09-10-12-mm-ss/" + name)), expected) << "flat-path retry";
  // Arguments after the file are ignored.
  EXPECT_EQ(output(path(name), {"ignored", "too"}), expected);
}

TEST_F(PhotoExport, GoldenExample)
{
  // The expected output is stored next to the example input, sharing its base name.
  const std::string example = std::string(EXAMPLES_DIR) + "/2019-09-10-12-34-56-789";
  EXPECT_EQ(output(example + ".vehiclephotos"), read_file(example + ".expected"));
}

} // namespace
