// A finished task's last progress reaches the length its output holds, in
// every container: a sound encoder's delay, which the container moves past
// zero, is no time lost.

#include <gtest/gtest.h>

#include <string>

#include "engine_harness.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

struct TimeCase {
  const char* name;
  const char* ext;
  const char* videoCodec;  // null: sound only
  const char* audioCodec;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class FinishedTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(FinishedTime, LastProgressReachesTheWholeLength) {
  const TimeCase& c = GetParam();
  ClipSpec clip;
  // Without a video codec the clip is made with sound only.
  clip.name = c.videoCodec ? "ten-seconds" : "ten-seconds-of-sound";
  clip.seconds = 10;
  clip.video = c.videoCodec != nullptr;
  TOutputOptions options = QuickOptions();
  // Video is disabled exactly when the case names no video codec.
  options.DisableVideo = c.videoCodec == nullptr;
  if (c.videoCodec) options.VideoCodec = c.videoCodec;
  options.AudioCodec = c.audioCodec;
  EngineHarness h;
  // Each case writes into its own folder, and the output extension comes from the case.
  const std::string out = MakeFolder(std::string("finished-time-") + c.name) + "/out" + c.ext;
  ASSERT_NE(h.ConvertFinished(MakeClip(clip), out, options), nullptr);
  const TProgressInfo* last = LastProgress(h);
  ASSERT_NE(last, nullptr);
  // The row shows whole seconds: 00:00:10.
  EXPECT_EQ(last->CurrentDuration / 1000000, 10) << last->CurrentDuration << " us of " << last->TotalDuration;
  const ProbedFile probed = ProbeOutput(out);
  ASSERT_TRUE(probed.opened) << probed.error;
  // The probed file must itself hold at least the ten seconds the progress reported.
  EXPECT_GE(probed.seconds, 10.0);
}

// Four sound-only outputs and two with video, wmv and flv.
INSTANTIATE_TEST_SUITE_P(Formats, FinishedTime,
                         ::testing::Values(TimeCase{"wma", ".wma", nullptr, "wmav2"},
                                           TimeCase{"wmv", ".wmv", "wmv2", "wmav2"},
                                           TimeCase{"mp3", ".mp3", nullptr, "libmp3lame"},
                                           TimeCase{"m4a", ".m4a", nullptr, "aac"},
                                           TimeCase{"flv", ".flv", "flv", "libmp3lame"},
                                           TimeCase{"ac3", ".ac3", nullptr, "ac3"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
