// A photo slide show (one picture every 5 s, x264's defaults, AAC) converts
// whole: its decoder holds back the first picture until several have come,
// which a short analysis of the input never sees.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine_harness.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

constexpr double kSeconds = 30;
constexpr double kPictureSeconds = 5;

struct Case {
  const char* name;
  const char* ext;        // of the slide show
  const char* frameRate;  // of the output; "": the input's
  double outputFps;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string MakeSlideShow(const std::string& ext) {
  return MakeClipFromArgs("slides" + ext,
                          "-f lavfi -i testsrc=size=160x120:rate=1/5:duration=30 -f lavfi -t 30 -i sine "
                          "-c:v libx264 -pix_fmt yuv420p -c:a aac -shortest");
}

class SlideShow : public ::testing::TestWithParam<Case> {};

TEST_P(SlideShow, ConvertsWhole) {
  const Case& c = GetParam();
  const std::string in = MakeSlideShow(c.ext);
  ASSERT_FALSE(in.empty());
  const std::string out = MakeFolder(std::string("slides-") + c.name) + "/out.avi";
  EngineHarness h;
  TOutputOptions options = QuickOptions();
  options.FrameRate = c.frameRate;
  ASSERT_EQ(h.Add(in, out, options), 0);
  h.engine.Start(1);
  ASSERT_TRUE(h.WaitAllDone());
  const Notice* end = h.EndOf(0);
  ASSERT_NE(end, nullptr);
  ASSERT_TRUE(end->end.Finished) << end->end.ExceptionMsg;
  EXPECT_FALSE(end->end.EndedEarly);
  EXPECT_NEAR(end->end.StatedDuration / 1e6, kSeconds, 0.1);

  const DecodedFile decoded = DecodeOutput(out);
  ASSERT_NE(decoded.Find("video"), nullptr);
  EXPECT_NEAR(decoded.Find("video")->frames, kSeconds * c.outputFps, 2);
  EXPECT_NEAR(DecodedSoundSeconds(out), kSeconds, 0.1);
}

const Case kCases[] = {
    {"mkv_at_25_fps", ".mkv", "25", 25},
    {"mkv_at_its_own_rate", ".mkv", "", 1 / kPictureSeconds},
    {"mp4_at_25_fps", ".mp4", "25", 25},
};

INSTANTIATE_TEST_SUITE_P(Inputs, SlideShow, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
