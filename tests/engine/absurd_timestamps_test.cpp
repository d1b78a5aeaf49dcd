// Inputs whose timestamps leap absurdly far convert to as much as they
// hold: an MKV whose 41st picture claims to come 100,000 s later, an AVI
// whose time scale makes every picture last 5 years, and an MP4 whose one
// picture claims to last 18 hours beside 3 s of sound. No gap is filled with
// more than a few seconds of repeated pictures, and progress comes while
// the task writes, within the length the input states. A regression cannot
// fill the disk: the run is stopped once its temporary file passes a bound.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine_harness.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

enum class Input { kMkvJump, kAviScale, kMp4LongPicture };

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

// One picture at a rate of one in 93,600 s, which MP4 keeps as 65,535 s,
// and 3 s of sound.
std::string Mp4LongPicture() {
  return MakeClipFromArgs("picture-65535.mp4",
                          "-f lavfi -i testsrc=size=160x120:rate=1/93600 -f lavfi -i sine -t 3 -c:v mpeg4 -c:a aac");
}

std::string InputFile(Input input) {
  switch (input) {
    case Input::kMkvJump: return MkvJump();
    case Input::kAviScale: return AviScale();
    case Input::kMp4LongPicture: return Mp4LongPicture();
  }
  return {};
}

struct Case {
  const char* name;
  Input input;
  int pictures;        // of the output
  double mediaSeconds;  // of its media, gaps left out
  std::optional<DecimalNumber> frameRate;  // of the output; none: the input's
  double statedSeconds;   // the input claims more than this
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"mkv_jump_100000_s", Input::kMkvJump, 75, 3, std::nullopt, 90000},
    {"avi_scale_ffffffff", Input::kAviScale, 100, 4, std::nullopt, 90000},
    {"avi_scale_ffffffff_at_25_fps", Input::kAviScale, 100, 4, DecimalNumber{25, 0}, 90000},
    {"mp4_picture_of_65535_s", Input::kMp4LongPicture, 75, 3, DecimalNumber{25, 0}, 65000},
};

// Far more than the media's few seconds take at this size.
constexpr uintmax_t kBoundBytes = 20u << 20;

class AbsurdTimestamps : public ::testing::TestWithParam<Case> {};

TEST_P(AbsurdTimestamps, TheOutputFollowsTheMediaAndProgressComes) {
  const Case& c = GetParam();
  const std::string in = InputFile(c.input);
  ASSERT_FALSE(in.empty());
  ASSERT_GT(ProbeOutput(in).seconds, c.statedSeconds) << "the input does not leap";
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
