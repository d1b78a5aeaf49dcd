// The preview shows a picture in the shape the conversion keeps: the sample
// aspect of the stream or its container where the codec states none or
// another, none at all square; snapshots keep the video's own frame size.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "player_harness.h"
#include "support/shape_clips.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

std::string H264TwoToOneSamplesClip() {  // 160x120 of samples twice as wide as high: 8:3
  return MakeClipFromArgs("shape-h264-sar2.mp4",
                          "-f lavfi -i testsrc=size=160x120:rate=25:duration=1 -vf setsar=2 -c:v libx264 -f mp4");
}

struct ShownShapeCase {
  const char* name;
  std::string (*clip)();
  double displayAspect;
};

void PrintTo(const ShownShapeCase& c, std::ostream* os) { *os << c.name; }

class PreviewShape : public testing::TestWithParam<ShownShapeCase> {};

TEST_P(PreviewShape, ShowsThePictureAtItsDisplayShape) {
  const ShownShapeCase& c = GetParam();
  PlayerHarness h;
  ASSERT_TRUE(h.Open(c.clip())) << h.player.LastErrMsg();
  const auto shown = h.sink.Last();
  ASSERT_NE(shown, nullptr);
  // The harness's screen is 251x136; the picture is as large as fits.
  const double width = std::min(251.0, 136 * c.displayAspect);
  EXPECT_NEAR(shown->width, width, 1);
  EXPECT_NEAR(shown->height, width / c.displayAspect, 1);
  const RgbImage frame = h.player.CurrentFrame();
  EXPECT_EQ(frame.width, 160);
  EXPECT_EQ(frame.height, 120);
}

INSTANTIATE_TEST_SUITE_P(Codecs, PreviewShape,
                         testing::Values(ShownShapeCase{"H264Samples", H264TwoToOneSamplesClip, 8.0 / 3},
                                         ShownShapeCase{"Vp9WebM", Vp9FourThreeClip, 4.0 / 3},
                                         ShownShapeCase{"Flv1InFlv", Flv1FourThreeClip, 4.0 / 3},
                                         ShownShapeCase{"ContainerAspectMkv", ContainerTwoToOneClip, 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
