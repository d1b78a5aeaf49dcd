// A picture keeps its display shape when the default format scales it to
// 480x320 with the aspect kept, also where the codec carries no sample
// aspect (VP8, VP9, Sorenson): the stream's or the container's counts, and
// none at all is square.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "catalog_options.h"
#include "engine_harness.h"
#include "output_probe.h"
#include "support/shape_clips.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

struct ShapeCase {
  const char* name;
  std::string (*clip)();
  double displayAspect;  // of the input
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

const ShapeCase kCases[] = {
    {"Vp9WebM", Vp9FourThreeClip, 4.0 / 3},
    {"Vp8WebM", Vp8FourThreeClip, 4.0 / 3},
    {"Flv1InFlv", Flv1FourThreeClip, 4.0 / 3},
    {"H264InMp4", H264FourThreeClip, 4.0 / 3},
    {"SquareLogoVp9", Vp9SquareClip, 1.0},
    {"ContainerAspectMkv", ContainerTwoToOneClip, 2.0},
};

class DisplayShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(DisplayShape, TheDefaultFormatKeepsThePicturesShape) {
  const ShapeCase& c = GetParam();
  const std::string in = c.clip();
  ASSERT_FALSE(in.empty());
  const ProbedFile input = ProbeOutput(in);
  ASSERT_NE(input.Find("video"), nullptr) << in;
  ASSERT_NEAR(input.Find("video")->displayAspect, c.displayAspect, 0.01) << "the input is not as made";

  TOutputOptions o;
  Iphone(o);
  const std::string out = MakeFolder(std::string("shape-") + c.name) + "/out.mp4";
  EngineHarness h;
  ASSERT_NE(h.ConvertFinished(in, out, o), nullptr);

  const ProbedFile f = ProbeOutput(out);
  const ProbedStream* v = f.Find("video");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->width, 480);
  EXPECT_EQ(v->height, 320);
  EXPECT_NEAR(v->displayAspect, c.displayAspect, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Codecs, DisplayShape, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
