// Pictures and sound whose headers state timing that no recording has: an
// AVI whose pictures' stream header puts them days or years apart (or
// 40,000 s apart, which as stated fills 116 days), an AVI whose sound's
// header squeezes 10 s into microseconds, an FLV whose first picture claims
// to come 24 days after the sound. The pictures and the sound keep their
// order and spacing: every picture and all the sound come through, the
// output lasts what the input holds, and the end notice says so. A
// regression cannot fill the disk: the run is stopped once its files pass
// a few times what the media takes.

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
constexpr double kSeconds = 10;

std::string Media(const char* videoCodec) {
  return std::string("-f lavfi -i testsrc=size=160x120:rate=25 -f lavfi -i sine=sample_rate=44100 -t 10 -c:v ") +
         videoCodec + " -c:a libmp3lame";
}

enum class Patch { kPictureTiming, kSoundRate, kFlvFirstPicture };

struct Case {
  const char* name;
  Patch patch;
  uint32_t scale;  // kPictureTiming: the pictures' stream header's
  uint32_t rate;   // its rate, or kSoundRate: the sound's
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

size_t BigEndian(const std::string& data, size_t at, size_t bytes) {
  size_t value = 0;
  for (size_t i = 0; i < bytes && at + i < data.size(); ++i) value = value << 8 | static_cast<uint8_t>(data[at + i]);
  return value;
}

// The first video tag's timestamp: its lower 24 bits after the tag's type
// and size, then its upper 8 bits. Tags follow the header (whose size is at
// 5) and the size of the tag before (4 bytes); each is 11 bytes, its data
// and the size of the tag again.
std::string WithFirstFlvPictureAt(const std::string& flv, uint32_t ms, const std::string& name) {
  std::string data = ReadFile(flv);
  size_t at = BigEndian(data, 5, 4) + 4;
  while (at + 11 <= data.size() && data[at] != 9) at += 11 + BigEndian(data, at + 1, 3) + 4;
  if (at + 11 > data.size()) {
    ADD_FAILURE() << "no video tag in " << flv;
    return {};
  }
  data[at + 4] = static_cast<char>(ms >> 16);
  data[at + 5] = static_cast<char>(ms >> 8);
  data[at + 6] = static_cast<char>(ms);
  data[at + 7] = static_cast<char>(ms >> 24);
  const std::string path = MediaDir() + "/" + name;
  WriteFile(path, data);
  return path;
}

std::string InputFile(const Case& c) {
  const std::string name = std::string("timing-") + c.name;
  if (c.patch == Patch::kFlvFirstPicture) {
    const std::string made = MakeClipFromArgs("timing-plain.flv", Media("flv1"));
    return made.empty() ? made : WithFirstFlvPictureAt(made, c.rate, name + ".flv");
  }
  const std::string made = MakeClipFromArgs("timing-plain.avi", Media("mpeg4"));
  if (made.empty()) return made;
  if (c.patch == Patch::kSoundRate) return WithAviStreamHeaderField(made, "auds", kAviScale + 4, c.rate, name + ".avi");
  return WithAviStreamTiming(made, "vids", c.scale, c.rate, name + ".avi");
}

// A few times what the media takes at this size.
constexpr uintmax_t kBoundBytes = 4u << 20;

class TimingBesideSound : public ::testing::TestWithParam<Case> {};

TEST_P(TimingBesideSound, PicturesAndSoundComeThroughAtTheirTimes) {
  const Case& c = GetParam();
  const std::string in = InputFile(c);
  ASSERT_FALSE(in.empty());
  const std::string out = MakeFolder(std::string("timing-") + c.name) + "/out.mp4";
  EngineHarness h;
  const TTerminateInfo* end = RunWholeWithinBound(h, in, out, QuickOptions(), kBoundBytes);
  ASSERT_NE(end, nullptr);

  const DecodedFile decoded = DecodeOutput(out);
  ASSERT_NE(decoded.Find("video"), nullptr);
  EXPECT_NEAR(decoded.Find("video")->frames, kPictures, 2);
  EXPECT_NEAR(DecodedSoundSeconds(out), kSeconds, 0.2);
  const ProbedFile probed = ProbeOutput(out);
  const double seconds = probed.seconds;
  EXPECT_NEAR(seconds, kSeconds, 0.5);
  for (const ProbedStream& stream : probed.streams) {
    EXPECT_NEAR(stream.seconds, kSeconds, 0.5) << stream.type;
  }
  // What the end notice says is what the output holds.
  EXPECT_NEAR(end->ConvertedDuration / 1e6, seconds, 0.5);
  if (end->StatedDuration >= 0) {
    EXPECT_NEAR(end->StatedDuration / 1e6, kSeconds, 0.5);
  }
  ExpectProgressWithinTotal(h);
}

const Case kCases[] = {
    {"avi_pictures_scale_ffffffff", Patch::kPictureTiming, 0xFFFFFFFF, 25},
    {"avi_pictures_scale_1000000_rate_1", Patch::kPictureTiming, 1000000, 1},
    {"avi_pictures_scale_1000000_rate_25", Patch::kPictureTiming, 1000000, 25},
    {"avi_sound_rate_ffffffff", Patch::kSoundRate, 0, 0xFFFFFFFF},
    {"flv_first_picture_at_7fffffff_ms", Patch::kFlvFirstPicture, 0, 0x7FFFFFFF},
};

INSTANTIATE_TEST_SUITE_P(Inputs, TimingBesideSound, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
