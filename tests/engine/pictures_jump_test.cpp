// A transport stream whose pictures jump far ahead midway while the sound
// runs on (or with no sound at all) keeps every picture in its order: the
// pictures after the jump follow on, the output lasts what the file holds
// and the log says the jump was taken out. Pictures dark and light in turn
// let the output tell that none is lost or held still.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "logged_engine.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

constexpr double kSeconds = 10;
constexpr double kRate = 25;
constexpr int kJumpAt = 100;  // the first picture after the jump

struct Case {
  const char* name;
  int jumpSeconds;
  bool sound;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string MakeInput(const Case& c) {
  const std::string seconds = std::to_string(static_cast<int>(kSeconds));
  std::string args = "-f lavfi -i \"color=c=black:size=64x48:rate=25:duration=" + seconds +
                     ",geq=lum=if(mod(N\\,2)\\,220\\,30):cb=128:cr=128\" ";
  if (c.sound) args += "-f lavfi -i sine=sample_rate=44100:duration=" + seconds + " -c:a mp2 ";
  args += "-vf \"setpts='PTS+if(gte(N," + std::to_string(kJumpAt) + ")," + std::to_string(c.jumpSeconds) +
          "/TB,0)'\" -c:v mpeg2video";
  return MakeClipFromArgs(std::string("pictures-jump-") + c.name + ".ts", args);
}

class PicturesJump : public ::testing::TestWithParam<Case> {};

TEST_P(PicturesJump, EveryPictureFollowsOnInItsOrder) {
  const Case& c = GetParam();
  const std::string in = MakeInput(c);
  ASSERT_FALSE(in.empty());
  const std::string out = MakeFolder(std::string("pictures-jump-") + c.name) + "/out.mp4";
  LoggedEngine e;
  TOutputOptions options = QuickOptions();
  options.FrameRate = DecimalNumber{25, 0};
  ASSERT_TRUE(e.Convert(in, out, options)) << e.engine.LastErrMsg();
  ASSERT_TRUE(e.end.Finished) << e.end.ExceptionMsg;
  EXPECT_FALSE(e.end.EndedEarly);
  EXPECT_NEAR(e.end.ConvertedDuration / 1e6, kSeconds, 0.2);

  const ProbedFile probed = ProbeOutput(out);
  ASSERT_TRUE(probed.opened) << probed.error;
  EXPECT_NEAR(probed.seconds, kSeconds, 0.2);
  const DecodedFile decoded = DecodeOutput(out);
  const DecodedStream* pictures = decoded.Find("video");
  ASSERT_NE(pictures, nullptr);
  EXPECT_NEAR(pictures->frames, kSeconds * kRate, 2);
  // Each picture differs from the one before, up to the last.
  EXPECT_NEAR(static_cast<double>(pictures->pictureChanges.size()), kSeconds * kRate - 1, 2);
  ASSERT_FALSE(pictures->pictureChanges.empty());
  EXPECT_NEAR(pictures->pictureChanges.back(), kSeconds - 1 / kRate, 0.1);
  double stillest = 0;
  for (size_t i = 1; i < pictures->pictureChanges.size(); ++i)
    stillest = std::max(stillest, pictures->pictureChanges[i] - pictures->pictureChanges[i - 1]);
  EXPECT_LT(stillest, 2.5 / kRate) << "a picture is held still";
  if (c.sound) {
    EXPECT_NEAR(DecodedSoundSeconds(out), kSeconds, 0.1);
  }
  EXPECT_EQ(e.LinesWith({"timestamps", "jump", "follow"}), 1);
}

const Case kCases[] = {
    {"sound_300_s", 300, true},
    {"pictures_only_300_s", 300, false},
    {"pictures_only_3600_s", 3600, false},
};

INSTANTIATE_TEST_SUITE_P(Inputs, PicturesJump, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
