// The output folder removed while a task writes into it: the task fails at
// once, saying that the folder is gone, rather than converting the rest of
// its input into a file that no folder holds; the next task makes the folder
// again and converts.

#include <gtest/gtest.h>

#include <filesystem>

#include "output_probe.h"
#include "pausing_observer.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

namespace fs = std::filesystem;

TEST(RemovedFolder, FailsTheTaskAtOnceAndTheNextMakesItAgain) {
  ClipSpec request;
  request.name = "removed-folder";
  request.seconds = 4;
  const int pictures = 100;  // 4 s at 25 a second
  const std::string clip = MakeClip(request);
  const std::string folder = MakeFolder("removed-folder");
  const TranscodeJob job = Mpeg4Job(clip, folder + "/out.avi");

  {
    HeldAtFirstPicture run(job);
    ASSERT_TRUE(run.Held()) << "the conversion went on while paused";
    fs::remove_all(folder);
    const TranscodeResult& result = run.End(false);
    EXPECT_FALSE(result.finished);
    EXPECT_EQ(result.errorKind, ErrorKind::OutputFolderGone) << result.error;
    EXPECT_LT(run.Pictures(), pictures) << "converted to its end";
  }
  RunControl control;
  PausingObserver observer(control, 0);  // never pauses
  const TranscodeResult next = Transcode(job, control, observer);
  ASSERT_TRUE(next.finished) << next.error;
  EXPECT_EQ(next.outputPath, folder + "/out.avi");
  EXPECT_EQ(observer.Pictures(), pictures);
  const ProbedFile out = ProbeOutput(next.outputPath);
  ASSERT_TRUE(out.opened) << out.error;
  EXPECT_NE(out.Find("video"), nullptr);
  EXPECT_EQ(LeftoverParts(folder), 0);
}

}  // namespace
}  // namespace orbanu::test
