// Inputs whose headers state timing that no recording has (pictures days
// or years apart, sound squeezed into microseconds, a first picture 24 days
// after the sound) keep their order and spacing: every picture and all the
// sound come through, the output lasts what the input holds, and the end
// notice says so. A regression cannot fill the disk: the run is stopped
// once its files pass a few times what the media takes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine_harness.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"
#include "support/timing_clips.h"

namespace orbanu::test {
namespace {

// A few times what the media takes at this size.
constexpr uintmax_t kBoundBytes = 4u << 20;

class TimingBesideSound : public ::testing::TestWithParam<TimingCase> {};

TEST_P(TimingBesideSound, PicturesAndSoundComeThroughAtTheirTimes) {
  const TimingCase& c = GetParam();
  const std::string in = TimingInput(c);
  ASSERT_FALSE(in.empty());
  const std::string out = MakeFolder(std::string("timing-") + c.name) + "/out.mp4";
  EngineHarness h;
  const TTerminateInfo* end = RunWholeWithinBound(h, in, out, QuickOptions(), kBoundBytes);
  ASSERT_NE(end, nullptr);

  const DecodedFile decoded = DecodeOutput(out);
  ASSERT_NE(decoded.Find("video"), nullptr);
  EXPECT_NEAR(decoded.Find("video")->frames, kTimingPictures, 2);
  EXPECT_NEAR(DecodedSoundSeconds(out), kTimingSeconds, 0.2);
  const ProbedFile probed = ProbeOutput(out);
  const double seconds = probed.seconds;
  EXPECT_NEAR(seconds, kTimingSeconds, 0.5);
  for (const ProbedStream& stream : probed.streams) {
    EXPECT_NEAR(stream.seconds, kTimingSeconds, 0.5) << stream.type;
  }
  // What the end notice says is what the output holds.
  EXPECT_NEAR(end->ConvertedDuration / 1e6, seconds, 0.5);
  if (end->StatedDuration >= 0) {
    EXPECT_NEAR(end->StatedDuration / 1e6, kTimingSeconds, 0.5);
  }
  ExpectProgressWithinTotal(h);
}

INSTANTIATE_TEST_SUITE_P(Inputs, TimingBesideSound, ::testing::ValuesIn(TimingCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
