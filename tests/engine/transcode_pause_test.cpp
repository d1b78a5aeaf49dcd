// Pause reaches every phase of one conversion: a task taken up while the run
// is paused opens nothing, and a task paused in its final phase (flushing
// the encoders, writing the trailer) does not finish until resumed.

#include <gtest/gtest.h>

#include <filesystem>

#include "pausing_observer.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

namespace fs = std::filesystem;

struct PhaseCase {
  const char* name;
  bool pauseBeforeStart;  // else: at the last picture, which the frame rate
                          // filter gives only once the input has ended
};

class TranscodePause : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(TranscodePause, HoldsUntilStoppedAndLeavesNothing) {
  ClipSpec request;
  request.name = "pause-phase";
  const std::string clip = MakeClip(request);
  const std::string folder = MakeFolder(std::string("pause-phase-") + GetParam().name);
  const std::string output = folder + "/out.avi";

  const TranscodeJob job = Mpeg4Job(clip, output);

  // A free run tells how many pictures the conversion has.
  int pictures = 0;
  {
    RunControl control;
    PausingObserver counter(control, -1);
    const TranscodeResult free = Transcode(job, control, counter);
    ASSERT_TRUE(free.finished) << free.error;
    pictures = counter.Pictures();
    ASSERT_GT(pictures, 1);
    fs::remove(output);
  }

  RunControl control;
  if (GetParam().pauseBeforeStart) control.Pause();
  PausingObserver observer(control, GetParam().pauseBeforeStart ? -1 : pictures);
  // Either the pause takes hold or the conversion ends regardless.
  HeldConversion run(job, control, observer);
  const bool held = run.Held();
  const int partsWhileHeld = LeftoverParts(folder);
  const TranscodeResult& result = run.End(true);

  EXPECT_TRUE(held) << "the conversion went on while paused";
  if (GetParam().pauseBeforeStart) {
    EXPECT_EQ(partsWhileHeld, 0) << "a paused task created its file";
  }
  EXPECT_TRUE(result.stopped);
  EXPECT_FALSE(result.finished);
  EXPECT_FALSE(fs::exists(output));
  EXPECT_EQ(LeftoverParts(folder), 0);
}

INSTANTIATE_TEST_SUITE_P(Phases, TranscodePause,
                         ::testing::Values(PhaseCase{"before_opening", true}, PhaseCase{"final_phase", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
