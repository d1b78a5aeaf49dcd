// Inputs whose timestamps leap absurdly far convert to as much as they
// hold: an MKV whose 41st picture claims to come 100,000 s later, and an AVI
// whose time scale makes every picture last 5 years. No gap is filled with
// more than a few seconds of repeated pictures, and progress comes while
// the task writes, within the length the input states. A regression cannot
// fill the disk: the run is stopped once its temporary file passes a bound.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine_harness.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

enum class Input { kMkvJump, kAviScale };

// 3 s of pictures and sound; from the 41st picture (and the sound at the
// same time) on, 100,000 s later. The muxer's time base is milliseconds.
std::string MkvJump() {
  return MakeClipFromArgs(
      "jump-100000.mkv",
      "-f lavfi -i testsrc=size=160x120:rate=25 -f lavfi -i sine=sample_rate=44100 -t 3 -c:v mpeg4 -c:a mp2 "
      "-bsf:v 'setts=ts=if(gte(N\\,40)\\,TS+100000000\\,TS)' "
      "-bsf:a 'setts=ts=if(gte(N\\,62)\\,TS+100000000\\,TS)'");
}

// 4 s of pictures whose stream header's time scale is 0xFFFFFFFF ticks.
std::string AviScale() {
  const std::string made = MakeClipFromArgs("scale-plain.avi", "-f lavfi -i testsrc=size=160x120:rate=25 -t 4 -c:v mpeg4");
  return made.empty() ? made : WithAviScaleOfAllTicks(made, "vids", "scale-ffffffff.avi");
}

struct Case {
  const char* name;
  Input input;
  int pictures;        // in the input
  double mediaSeconds;  // of its media, gaps left out
  const char* frameRate;  // of the output; "": the input's
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"mkv_jump_100000_s", Input::kMkvJump, 75, 3, ""},
    {"avi_scale_ffffffff", Input::kAviScale, 100, 4, ""},
    {"avi_scale_ffffffff_at_25_fps", Input::kAviScale, 100, 4, "25"},
};

// Far more than the media's few seconds take at this size.
constexpr uintmax_t kBoundBytes = 20u << 20;

class AbsurdTimestamps : public ::testing::TestWithParam<Case> {};

TEST_P(AbsurdTimestamps, TheOutputFollowsTheMediaAndProgressComes) {
  const Case& c = GetParam();
  const std::string in = c.input == Input::kMkvJump ? MkvJump() : AviScale();
  ASSERT_FALSE(in.empty());
  ASSERT_GT(ProbeOutput(in).seconds, 90000.0) << "the input does not leap";
  const std::string out = MakeFolder(std::string("absurd-") + c.name) + "/out.avi";
  EngineHarness h;
  TOutputOptions options = QuickOptions();
  options.FrameRate = c.frameRate;
  // What the input states, its leaps left out, is what it holds: it does
  // not end early.
  ASSERT_NE(RunWholeWithinBound(h, in, out, options, kBoundBytes), nullptr);

  const DecodedFile decoded = DecodeOutput(out);
  const DecodedStream* video = decoded.Find("video");
  ASSERT_NE(video, nullptr);
  EXPECT_NEAR(video->frames, c.pictures, 2);
  EXPECT_LT(ProbeOutput(out).seconds, c.mediaSeconds + 1);
  ExpectProgressWithinTotal(h);
}

INSTANTIATE_TEST_SUITE_P(Inputs, AbsurdTimestamps, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
