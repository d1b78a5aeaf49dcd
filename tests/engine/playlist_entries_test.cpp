// A playlist whose later entry cannot be read (a FIFO, a link to a device,
// a missing file, an address of another protocol) converts what its other
// entries hold and ends early with its share of the length the list
// states; the log names the entry and why. A list whose entries all read
// finishes.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "logged_engine.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

namespace fs = std::filesystem;

struct Case {
  const char* name;
  const char* entry;   // the second entry, as the list names it
  void (*make)(const std::string& path);  // makes it in the list's folder
  const char* reason;  // in the line naming it
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

constexpr const char* kSegment = "-f lavfi -i testsrc=size=160x120:rate=25 -f lavfi -i sine -c:v mpeg2video -c:a mp2";

void Fifo(const std::string& path) { ::mkfifo(path.c_str(), 0600); }
void LinkToZero(const std::string& path) { fs::create_symlink("/dev/zero", path); }
void Nothing(const std::string&) {}
// Its times follow on from the first's, as a writer of segments gives them.
void Segment(const std::string& path) {
  fs::copy_file(MakeClipFromArgs("playlist-second-after-1.2.ts", std::string(kSegment) + " -t 0.8 -output_ts_offset 1.2"), path);
}

class PlaylistEntries : public ::testing::TestWithParam<Case> {};

TEST_P(PlaylistEntries, OneThatCannotBeReadEndsTheTaskEarlyAndIsNamed) {
  const Case& c = GetParam();
  const std::string folder = MakeFolder(std::string("playlist-entries-") + c.name);
  fs::copy_file(MakeClipFromArgs("playlist-first.ts", std::string(kSegment) + " -t 1.2"), folder + "/first.ts");
  c.make(folder + "/" + c.entry);
  const std::string list = folder + "/list.m3u8";
  WriteFile(list, std::string("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:1.2,\nfirst.ts\n#EXTINF:0.8,\n") + c.entry +
                      "\n#EXT-X-ENDLIST\n");

  LoggedEngine e;
  ASSERT_TRUE(e.Convert(list, folder + "/out.mp4", QuickOptions())) << e.engine.LastErrMsg();
  ASSERT_TRUE(e.end.Finished) << e.end.ExceptionMsg;
  const double converted = e.end.ConvertedDuration / 1e6;
  EXPECT_NEAR(e.end.StatedDuration / 1e6, 2.0, 0.05);
  const bool readable = *c.reason == '\0';
  EXPECT_NEAR(converted, readable ? 2.0 : 1.2, 0.1);
  EXPECT_EQ(e.end.EndedEarly, !readable) << converted << " s";
  EXPECT_EQ(e.LinesWith({"is not converted", c.entry, c.reason}), readable ? 0 : 1);
}

const Case kCases[] = {
    {"readable", "second.ts", Segment, ""},
    {"fifo", "fifo.ts", Fifo, "Not a regular file"},
    {"link_to_dev_zero", "zero.ts", LinkToZero, "Not a regular file"},
    {"missing", "missing.ts", Nothing, "File not found"},
    {"http", "http://127.0.0.1:9/second.ts", Nothing, "A network address, not a local file"},
};

INSTANTIATE_TEST_SUITE_P(Entries, PlaylistEntries, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
