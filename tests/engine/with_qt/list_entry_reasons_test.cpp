// An HLS list whose one entry cannot be read is refused at the add for
// that entry, named with its real cause, in the log and in the box (a list
// with more entries converts what the others hold, and names the entry
// not converted: playlist_entries_test.cpp): a device,
// an address of a protocol other than a local file's, a file whose name
// is no media's, a network address. A network address is never looked up
// on disk: a file at the same path below the working folder stays unread.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include <QString>

#include "engine/engine_harness.h"
#include "engine/run_fixtures.h"
#include "platform/reason_texts.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

namespace fs = std::filesystem;

struct Case {
  const char* name;
  const char* entry;  // the list's first entry, as written
  const char* line;   // the engine's reason ends with it; "@" stands for the list's folder
  const char* box;    // the reason the add's box gives; "@" as above
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string InFolder(std::string text, const std::string& folder) {
  if (const size_t at = text.find('@'); at != std::string::npos) text.replace(at, 1, folder);
  return text;
}

// Runs in `folder` as the working folder while it lives.
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::string& folder) : before_(fs::current_path()) { fs::current_path(folder); }
  ~WorkingFolder() { fs::current_path(before_); }

 private:
  fs::path before_;
};

class ListEntryReasons : public ::testing::TestWithParam<Case> {};

TEST_P(ListEntryReasons, NameTheEntryAndItsCause) {
  const Case& c = GetParam();
  const std::string folder = MakeFolder(std::string("list-entry-") + c.name);
  const std::string segment = MakeClipFromArgs("list-entry-segment.ts", "-f lavfi -i sine=d=1 -c:a mp2");
  ASSERT_FALSE(segment.empty());
  fs::copy_file(segment, folder + "/seg.ts");
  WriteFile(folder + "/notes.txt", "not media\n");
  // What a lookup of the network address below the working folder finds.
  fs::create_directories(folder + "/http:/127.0.0.1:9");
  fs::copy_file(segment, folder + "/http:/127.0.0.1:9/seg.ts");
  const std::string list = folder + "/list.m3u8";
  WriteFile(list, std::string("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n") + c.entry + "\n#EXT-X-ENDLIST\n");

  WorkingFolder working(folder);
  EngineHarness h;
  TInputOptions in;
  InitInputOptions(in);
  ASSERT_LT(h.engine.AddTask(list, in), 0) << "taken";
  const std::string line = h.engine.LastErrMsg();
  EXPECT_EQ(h.engine.LastErrKind(), ErrorKind::NamedFileRefused) << line;
  EXPECT_TRUE(line.ends_with(InFolder(c.line, folder))) << line;
  EXPECT_EQ(ReasonText(h.engine.LastErrKind(), line), QString::fromStdString(InFolder(c.box, folder))) << line;
}

const Case kCases[] = {
    {"device", "/dev/zero", "Not a regular file: /dev/zero", "列表中的“/dev/zero”无法打开：不是普通文件"},
    {"pipe", "pipe:", "Not a local file: pipe:", "列表中的“pipe:”无法打开：不是本机的文件"},
    {"part_of_a_file", "subfile:,start,0,end,100,:seg.ts", "Not a local file: subfile:,start,0,end,100,:seg.ts",
     "列表中的“subfile:,start,0,end,100,:seg.ts”无法打开：不是本机的文件"},
    {"data", "data:video/mp2t;base64,AAAA", "Not a local file: data:video/mp2t;base64,AAAA",
     "列表中的“data:video/mp2t;base64,AAAA”无法打开：不是本机的文件"},
    {"no_media_by_its_name", "notes.txt", "Not a media file by its name: @/notes.txt",
     "列表中的“@/notes.txt”无法打开：从文件名看不是视频或音频文件"},
    {"network_address", "http://127.0.0.1:9/seg.ts", "A network address, not a local file: http://127.0.0.1:9/seg.ts",
     "列表中的“http://127.0.0.1:9/seg.ts”无法打开：是网络地址，只能打开本机的文件"},
};

INSTANTIATE_TEST_SUITE_P(Entries, ListEntryReasons, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
