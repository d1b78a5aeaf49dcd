// Sound whose header states an impossible sample rate or time scale. A WAV
// of 2 s at 1 Hz would last a day as stated: it is damaged, refused at the
// add. An AVI whose sound's time scale makes each tick last 3 million
// years converts its sound sample by sample beside its pictures, as long as
// they are, and no longer. A regression cannot fill the disk: the run is
// stopped once its output passes a bound.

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

constexpr double kSeconds = 4;

// 2 s of mono 16-bit sound whose header states `rate` samples a second
// (and the bytes a second that go with it).
std::string WavAt(uint32_t rate) {
  const std::string made =
      MakeClipFromArgs("plain-2s.wav", "-f lavfi -i sine=sample_rate=44100:duration=2 -ac 1 -c:a pcm_s16le");
  if (made.empty()) return {};
  std::string data = ReadFile(made);
  // The format chunk follows the RIFF header; its rates after the format
  // tag and the channel count.
  if (data.compare(12, 4, "fmt ") != 0) {
    ADD_FAILURE() << "no format chunk first in " << made;
    return {};
  }
  PutLittleEndian32(data, 24, rate);
  PutLittleEndian32(data, 28, static_cast<uint32_t>(uint64_t{rate} * 2));
  const std::string path = MediaDir() + "/rate-" + std::to_string(rate) + ".wav";
  WriteFile(path, data);
  return path;
}

std::string AviSoundScale(const std::string& audioCodec) {
  const std::string seconds = std::to_string(static_cast<int>(kSeconds));
  const std::string made = MakeClipFromArgs(
      "sound-scale-plain-" + audioCodec + ".avi",
      "-f lavfi -i testsrc=size=160x120:rate=25:duration=" + seconds +
          " -f lavfi -i sine=sample_rate=44100:duration=" + seconds + " -c:v mpeg4 -c:a " + audioCodec);
  return made.empty() ? made : WithAviScaleOfAllTicks(made, "auds", "sound-scale-" + audioCodec + ".avi");
}

TEST(ImpossibleSound, AWavOfAnImpossibleSampleRateIsRefusedAsDamaged) {
  for (const uint32_t rate : {1u, 999u, 4000001u, 0x7FFFFFFFu}) {
    SCOPED_TRACE(rate);
    const std::string in = WavAt(rate);
    ASSERT_FALSE(in.empty());
    EngineHarness h;
    TInputOptions options;
    InitInputOptions(options);
    EXPECT_LT(h.engine.AddTask(in, options), 0);
    EXPECT_EQ(h.engine.LastErrKind(), ErrorKind::Damaged) << h.engine.LastErrMsg();
  }
}

struct Case {
  const char* name;
  const char* audioCodec;  // the ffmpeg tool's
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Far more than the media's few seconds take at this size.
constexpr uintmax_t kBoundBytes = 20u << 20;

class AviSoundOfAnImpossibleTimeScale : public ::testing::TestWithParam<Case> {};

TEST_P(AviSoundOfAnImpossibleTimeScale, ConvertsAsLongAsItsPictures) {
  const Case& c = GetParam();
  const std::string in = AviSoundScale(c.audioCodec);
  ASSERT_FALSE(in.empty());
  const std::string out = MakeFolder(std::string("sound-scale-") + c.name) + "/out.avi";
  EngineHarness h;
  const TTerminateInfo* end = RunWholeWithinBound(h, in, out, QuickOptions(), kBoundBytes);
  ASSERT_NE(end, nullptr);
  EXPECT_NEAR(end->StatedDuration / 1e6, kSeconds, 0.1);

  const DecodedFile decoded = DecodeOutput(out);
  ASSERT_NE(decoded.Find("video"), nullptr);
  EXPECT_NEAR(decoded.Find("video")->frames, kSeconds * 25, 2);
  EXPECT_NEAR(DecodedSoundSeconds(out), kSeconds, 0.1);
  ExpectProgressWithinTotal(h);
}

const Case kCases[] = {
    {"mp3", "libmp3lame"},
    {"pcm", "pcm_s16le"},
};

INSTANTIATE_TEST_SUITE_P(Inputs, AviSoundOfAnImpossibleTimeScale, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
