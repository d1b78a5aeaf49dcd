// The end of a task never replaces a file it must keep: with KeepExisting
// ("自动重命名") no file at all, the temporary file taking the next free
// numbered name instead, and in either mode no file that the input reads,
// a playlist's entries included. The end notice names the file written.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "output_probe.h"
#include "engine/temp_output.h"
#include "media/engine_error.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kUsersBytes = "the user's own file";

struct CommitCase {
  const char* label;
  bool keepExisting;
  std::vector<const char*> existing;  // files in the folder before the commit
  bool existingIsInput;               // the first of them is what the input read
  const char* written;                // file name written; nullptr: refused
  // The output name, and the name it was numbered from with its number.
  const char* output = "a.mp4";
  const char* numberedFrom = "";
  int number = 0;
};

void PrintTo(const CommitCase& c, std::ostream* os) { *os << c.label; }

class TempOutputCommit : public ::testing::TestWithParam<CommitCase> {};

TEST_P(TempOutputCommit, WritesTheNameItSaysAndKeepsWhatItMust) {
  const CommitCase& c = GetParam();
  const std::string folder = MakeFolder(std::string("commit-") + c.label);
  for (const char* name : c.existing) WriteFile(folder + "/" + name, kUsersBytes);
  FileSet inputs;
  if (c.existingIsInput) inputs.Add(folder + "/" + c.existing.front());
  std::string written;
  {
    TempOutput temp(folder + "/" + c.output);
    temp.Create();
    WriteFile(temp.Path(), "converted");
    const std::string numberedFrom = *c.numberedFrom ? folder + "/" + c.numberedFrom : std::string();
    try {
      written = temp.Commit(c.keepExisting, inputs, numberedFrom, c.number);
    } catch (const EngineError& e) {
      EXPECT_EQ(c.written, nullptr) << e.what();
      EXPECT_EQ(e.Kind(), ErrorKind::SameAsInput) << e.what();
    }
  }
  if (c.written) {
    EXPECT_EQ(written, folder + "/" + c.written);
    EXPECT_EQ(ReadFile(written), "converted");
  }
  for (const char* name : c.existing) {
    if (c.written && std::string(name) == c.written) continue;  // replaced, as asked
    EXPECT_EQ(ReadFile(folder + "/" + name), kUsersBytes) << name;
  }
  EXPECT_EQ(LeftoverParts(folder), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TempOutputCommit,
    ::testing::Values(CommitCase{"keep_free_name", true, {}, false, "a.mp4"},
                      CommitCase{"keep_name_taken", true, {"a.mp4"}, false, "a_1.mp4"},
                      CommitCase{"keep_first_numbers_taken", true, {"a.mp4", "a_1.mp4", "a_2.mp4"}, false, "a_3.mp4"},
                      CommitCase{"keep_name_is_input", true, {"a.mp4"}, true, "a_1.mp4"},
                      CommitCase{"replace_name_taken", false, {"a.mp4"}, false, "a.mp4"},
                      CommitCase{"replace_name_is_input", false, {"a.mp4"}, true, nullptr},
                      // A numbered name goes on from its own number of its base.
                      CommitCase{"keep_numbered_name_free", true, {"a.mp4"}, true, "a_1.mp4", "a_1.mp4", "a.mp4", 1},
                      CommitCase{"keep_numbered_name_taken", true, {"a.mp4", "a_1.mp4"}, true, "a_2.mp4", "a_1.mp4",
                                 "a.mp4", 1},
                      CommitCase{"keep_numbered_name_and_next_taken", true, {"a_2.mp4", "a_3.mp4"}, false, "a_4.mp4",
                                 "a_2.mp4", "a.mp4", 2},
                      CommitCase{"keep_hidden_numbered_name_taken", true, {".a.mp4", ".a_1.mp4"}, false, ".a_2.mp4",
                                 ".a_1.mp4", ".a.mp4", 1},
                      CommitCase{"keep_own_number_taken", true, {"a_1.mp4"}, false, "a_1_1.mp4", "a_1.mp4"}),
    [](const ::testing::TestParamInfo<CommitCase>& info) { return std::string(info.param.label); });

// A file that takes the output's name while the task converts: the task
// holds paused while the user's file appears.
struct AppearingCase {
  const char* label;
  bool keepExisting;
  const char* written;  // file name in the end notice
};

void PrintTo(const AppearingCase& c, std::ostream* os) { *os << c.label; }

class FileAppearingDuringTheRun : public ::testing::TestWithParam<AppearingCase> {};

TEST_P(FileAppearingDuringTheRun, IsKeptOnlyWhenAskedAndTheEndNamesTheFileWritten) {
  const AppearingCase& c = GetParam();
  const std::string folder = MakeFolder(std::string("appearing-") + c.label);
  const std::string output = folder + "/out.avi";
  EngineHarness h;
  TOutputOptions options = QuickOptions();
  options.KeepExisting = c.keepExisting;
  ASSERT_EQ(h.Add(ShortClip(), output, options), 0);
  h.engine.Start(1);
  h.engine.Pause();
  ASSERT_TRUE(h.DrainUntil([&] { return h.engine.TasksHeldByPause() == 1; }, 300s));
  WriteFile(output, kUsersBytes);
  h.engine.Resume();
  ASSERT_TRUE(h.WaitAllDone());
  const Notice* end = h.EndOf(0);
  ASSERT_NE(end, nullptr);
  EXPECT_TRUE(end->end.Finished) << end->end.ExceptionMsg;
  const std::string written = folder + "/" + c.written;
  EXPECT_EQ(end->end.OutputFileName, written);
  const DecodedFile decoded = DecodeOutput(written);
  const DecodedStream* video = decoded.Find("video");
  ASSERT_NE(video, nullptr) << written;
  EXPECT_EQ(video->frames, 25);
  if (c.keepExisting) {
    EXPECT_EQ(ReadFile(output), kUsersBytes);
  }
  EXPECT_EQ(LeftoverParts(folder), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileAppearingDuringTheRun,
                         ::testing::Values(AppearingCase{"keep_existing", true, "out_1.avi"},
                                           AppearingCase{"replace_existing", false, "out.avi"}),
                         [](const ::testing::TestParamInfo<AppearingCase>& info) {
                           return std::string(info.param.label);
                         });

// A playlist in p/ naming ../x/clip.mp4, converted into x/: the output
// would be its own entry, which is refused in both modes and stays as it
// was; another name in x/ converts.
TEST(PlaylistEntryAsOutput, IsRefusedInBothModesAndTheEntryStays) {
  const std::string folder = MakeFolder("playlist-entry");
  fs::create_directories(folder + "/p");
  fs::create_directories(folder + "/x");
  const std::string entry = folder + "/x/clip.mp4";
  fs::copy_file(MakeClip({.name = "playlist-entry", .ext = ".mp4", .audioArgs = "-c:a aac", .muxerArgs = "-movflags +faststart"}), entry);
  const std::string before = ReadFile(entry);
  const std::string list = folder + "/p/clip.m3u8";
  WriteFile(list, "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\n../x/clip.mp4\n#EXT-X-ENDLIST\n");
  EngineHarness h;
  TInputOptions in;
  InitInputOptions(in);
  ASSERT_EQ(h.engine.AddTask(list, in), 0) << h.engine.LastErrMsg();
  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "keep existing" : "replace existing");
    TOutputOptions out = QuickOptions();
    out.KeepExisting = keep;
    EXPECT_FALSE(h.engine.SetOutputFile(0, entry, out));
    EXPECT_EQ(h.engine.LastErrKind(), ErrorKind::SameAsInput) << h.engine.LastErrMsg();
  }
  TOutputOptions out = QuickOptions();
  ASSERT_TRUE(h.engine.SetOutputFile(0, folder + "/x/clip_1.mp4", out)) << h.engine.LastErrMsg();
  h.engine.Start(1);
  ASSERT_TRUE(h.WaitAllDone());
  ASSERT_TRUE(h.EndOf(0)->end.Finished) << h.EndOf(0)->end.ExceptionMsg;
  EXPECT_EQ(h.EndOf(0)->end.OutputFileName, folder + "/x/clip_1.mp4");
  EXPECT_EQ(ReadFile(entry), before);
}

}  // namespace
}  // namespace orbanu::test
