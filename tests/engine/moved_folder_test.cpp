// The output folder renamed while a task writes into it: the task fails (its
// output name has no folder any more, which it says) or is stopped, and its temporary file
// goes from the folder wherever that went.

#include <gtest/gtest.h>

#include <filesystem>

#include "pausing_observer.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

namespace fs = std::filesystem;

struct MoveCase {
  const char* name;
  bool stop;  // else resumed: the task runs to its end
};

class MovedFolder : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MovedFolder, KeepsNoTemporaryFile) {
  ClipSpec request;
  request.name = "moved-folder";
  const std::string clip = MakeClip(request);
  const std::string folder = MakeFolder(std::string("moved-folder-") + GetParam().name);
  const std::string moved = folder + "-moved";
  fs::remove_all(moved);
  const TranscodeJob job = Mpeg4Job(clip, folder + "/out.avi");

  RunControl control;
  // Held at the first picture, the task has made its file and cannot end.
  PausingObserver observer(control, 1);
  HeldConversion run(job, control, observer);
  const bool held = run.Held();
  const int partsWhileHeld = LeftoverParts(folder);
  fs::rename(folder, moved);
  const TranscodeResult& result = run.End(GetParam().stop);

  ASSERT_TRUE(held) << "the conversion went on while paused";
  EXPECT_EQ(partsWhileHeld, 1);
  EXPECT_FALSE(result.finished);
  if (GetParam().stop) {
    EXPECT_TRUE(result.stopped);
  } else {
    EXPECT_EQ(result.errorKind, ErrorKind::OutputFolderGone) << result.error;
  }
  EXPECT_TRUE(fs::is_empty(moved)) << LeftoverParts(moved) << " temporary files left";
  EXPECT_FALSE(fs::exists(folder));
}

INSTANTIATE_TEST_SUITE_P(Ends, MovedFolder,
                         ::testing::Values(MoveCase{"stopped", true}, MoveCase{"failed", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
