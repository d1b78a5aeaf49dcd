// Pictures whose AVI stream header states an impossible rate: a million
// pictures a second, or 0xFFFFFFFF, which the demuxer cannot keep as a time
// base at all. As stated, 251 pictures pass within a fraction of a
// millisecond and a conversion keeps one of them; the header's timing says
// nothing, so every picture comes through, one after another at the rate
// the pictures' own coding states, or the usual one.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "engine_harness.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

constexpr int kPictures = 251;
constexpr double kUsualRate = 25;

struct Case {
  const char* name;
  const char* videoCodec;  // the ffmpeg tool's
  uint32_t rate;           // ticks a second in the stream header, one picture a tick
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string AviAtRate(const Case& c) {
  const std::string made = MakeClipFromArgs(std::string("picture-rate-plain-") + c.videoCodec + ".avi",
                                            "-f lavfi -i testsrc=size=160x120:rate=25 -frames:v " +
                                                std::to_string(kPictures) + " -c:v " + c.videoCodec);
  return made.empty() ? made
                      : WithAviStreamTiming(made, "vids", 1, c.rate, std::string("picture-rate-") + c.name + ".avi");
}

// Far more than a few hundred small pictures take.
constexpr uintmax_t kBoundBytes = 20u << 20;

class ImpossiblePictureRate : public ::testing::TestWithParam<Case> {};

TEST_P(ImpossiblePictureRate, EveryPictureComesThrough) {
  const Case& c = GetParam();
  const std::string in = AviAtRate(c);
  ASSERT_FALSE(in.empty());
  ASSERT_LT(ProbeOutput(in).seconds, 0.01) << "the header does not squeeze the pictures";
  const std::string out = MakeFolder(std::string("picture-rate-") + c.name) + "/out.avi";
  EngineHarness h;
  ASSERT_NE(RunWholeWithinBound(h, in, out, QuickOptions(), kBoundBytes), nullptr);

  const DecodedFile decoded = DecodeOutput(out);
  ASSERT_NE(decoded.Find("video"), nullptr);
  EXPECT_EQ(decoded.Find("video")->frames, kPictures);
  const ProbedFile probed = ProbeOutput(out);
  ASSERT_NE(probed.Find("video"), nullptr);
  EXPECT_NEAR(probed.Find("video")->frameRate, kUsualRate, 0.01);
  EXPECT_NEAR(probed.seconds, kPictures / kUsualRate, 0.1);
  ExpectProgressWithinTotal(h);
}

const Case kCases[] = {
    {"mpeg4_rate_ffffffff", "mpeg4", 0xFFFFFFFF},
    {"mpeg4_rate_1000000", "mpeg4", 1000000},
    {"mjpeg_rate_ffffffff", "mjpeg", 0xFFFFFFFF},
    {"mjpeg_rate_1000000", "mjpeg", 1000000},
    {"x264_rate_1000000", "libx264", 1000000},
};

INSTANTIATE_TEST_SUITE_P(Inputs, ImpossiblePictureRate, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
