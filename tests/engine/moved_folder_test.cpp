// The output folder renamed while a task writes into it: the task holds the
// folder, so its output goes with it and is finished there, and a link to
// another user's folder put in the old folder's place changes nothing in
// that folder, in either mode for a taken name. A stopped task leaves no
// temporary file in the folder wherever that went.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "output_probe.h"
#include "pausing_observer.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOwnBytes = "a file that was there before";

struct MoveCase {
  const char* name;
  bool stop;          // else resumed: the task runs to its end
  bool linkToVictim;  // a link to another folder takes the folder's name
  bool keepExisting;  // "自动重命名", with "out.avi" taken in the folder already
  const char* written;  // in the moved folder; nullptr: nothing
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

class MovedFolder : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MovedFolder, TakesTheOutputAlongAndNothingBehindALink) {
  const MoveCase& c = GetParam();
  const std::string folder = MakeFolder(std::string("moved-folder-") + c.name);
  const std::string moved = folder + "-moved";
  fs::remove_all(moved);
  // Another user's folder, holding a file of the output's name.
  const std::string victim = MakeFolder(std::string("moved-folder-victim-") + c.name);
  WriteFile(victim + "/out.avi", kOwnBytes);
  const fs::file_time_type victimTime = fs::last_write_time(victim + "/out.avi");
  if (c.keepExisting) WriteFile(folder + "/out.avi", kOwnBytes);
  TranscodeJob job = Mpeg4Job(ShortClip(), folder + "/out.avi");
  job.output.KeepExisting = c.keepExisting;

  HeldAtFirstPicture run(job);
  const bool held = run.Held();
  const int partsWhileHeld = LeftoverParts(folder);
  fs::rename(folder, moved);
  if (c.linkToVictim) fs::create_directory_symlink(victim, folder);
  const TranscodeResult& result = run.End(c.stop);

  ASSERT_TRUE(held) << "the conversion went on while paused";
  EXPECT_EQ(partsWhileHeld, 1);
  EXPECT_EQ(LeftoverParts(moved), 0);
  // Behind the link: the same file, untouched, and nothing beside it.
  EXPECT_EQ(NamesIn(victim), std::set<std::string>{"out.avi"});
  EXPECT_TRUE(ReadFile(victim + "/out.avi") == kOwnBytes) << "replaced";
  EXPECT_EQ(fs::last_write_time(victim + "/out.avi"), victimTime);
  EXPECT_EQ(fs::exists(fs::symlink_status(folder)), c.linkToVictim);
  if (c.keepExisting) {
    EXPECT_TRUE(ReadFile(moved + "/out.avi") == kOwnBytes) << "replaced";
  }
  if (c.stop) {
    EXPECT_TRUE(result.stopped);
    EXPECT_FALSE(result.finished);
  } else {
    ASSERT_TRUE(result.finished) << result.error;
    const std::string written = moved + "/" + c.written;
    std::error_code ec;
    EXPECT_TRUE(fs::equivalent(result.outputPath, written, ec)) << result.outputPath;
    const ProbedFile out = ProbeOutput(written);
    ASSERT_TRUE(out.opened) << out.error;
    ASSERT_NE(out.Find("video"), nullptr);
    EXPECT_EQ(out.Find("video")->codec, "mpeg4");
    EXPECT_EQ(out.Count("audio"), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, MovedFolder,
    ::testing::Values(MoveCase{"stopped", true, false, false, nullptr},
                      MoveCase{"finished", false, false, false, "out.avi"},
                      MoveCase{"link_in_its_place_replacing", false, true, false, "out.avi"},
                      MoveCase{"link_in_its_place_numbering", false, true, true, "out_1.avi"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
