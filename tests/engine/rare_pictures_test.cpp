// MKV inputs whose pictures are far apart: x264's decoder gives its first
// picture only some pictures in (or at the end, when there is only one), so
// the picture format is known only after minutes of the input. The add
// takes such a file and the Start converts it: both learn the format the
// same way. Sound is PCM at a low rate, so that the long stretches before
// the first picture stay small.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine_harness.h"
#include "output_probe.h"
#include "media/probe/ff_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

struct Case {
  const char* name;
  const char* pictures;  // the lavfi source of the pictures
  int seconds;           // of sound
  int pictureCount;      // in the input
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string MakeInput(const Case& c) {
  const std::string seconds = std::to_string(c.seconds);
  return MakeClipFromArgs(std::string("rare-") + c.name + ".mkv",
                          std::string("-f lavfi -i ") + c.pictures + " -f lavfi -i sine=sample_rate=1000:duration=" +
                              seconds + " -t " + seconds + " -c:v libx264 -bf 3 -pix_fmt yuv420p -c:a pcm_u8");
}

class RarePictures : public ::testing::TestWithParam<Case> {};

TEST_P(RarePictures, AreTakenAtTheAddAndConvertWhole) {
  const Case& c = GetParam();
  const std::string in = MakeInput(c);
  ASSERT_FALSE(in.empty());

  TAVProbe probe;
  ASSERT_TRUE(probe.LoadFile(in)) << probe.LastErrMsg();

  const std::string out = MakeFolder(std::string("rare-") + c.name) + "/out.avi";
  EngineHarness h;
  TOutputOptions options = QuickOptions();
  options.FrameRate = DecimalNumber{1, 0};
  const TTerminateInfo* end = h.ConvertFinished(in, out, options);
  ASSERT_NE(end, nullptr);
  EXPECT_FALSE(end->EndedEarly);

  const DecodedFile decoded = DecodeOutput(out);
  const DecodedStream* video = decoded.Find("video");
  ASSERT_NE(video, nullptr);
  EXPECT_GE(video->frames, c.pictureCount);
  EXPECT_EQ(video->decodeErrors, 0);
  EXPECT_EQ(decoded.width, 64);
  EXPECT_EQ(decoded.height, 48);
  EXPECT_NEAR(DecodedSoundSeconds(out), c.seconds, 0.5);
}

const Case kCases[] = {
    // Held back until the end of the input.
    {"one_picture", "color=c=red:size=64x48:rate=1,trim=end_frame=1", 701, 1},
    // Held back until a few more have come.
    {"every_200_s", "testsrc=size=64x48:rate=1/200", 1000, 5},
};

INSTANTIATE_TEST_SUITE_P(MkvSlideShows, RarePictures, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
