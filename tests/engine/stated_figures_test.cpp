// Whole files whose headers state a length they do not hold: a streaming
// writer's placeholder (a WAV piped out, an AVI of an unknown frame count,
// an AVI that FFmpeg wrote to a pipe) states nothing, and a Matroska
// Duration or an AVI frame count a little past the media is an imprecise
// figure of a file that ends where its own structures do. None ended
// early, and no progress is a share of a placeholder. The same files cut
// short still did end early, as did an AIFF whose COMM chunk counts more
// frames than its sound holds.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "engine_harness.h"
#include "output_probe.h"
#include "media/probe/ff_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

constexpr double kWavSeconds = 3;
constexpr double kAviSeconds = 4;
constexpr double kOpusSeconds = 6.0;
// What a program's Duration element said of kOpusSeconds of Opus.
constexpr double kOpusDurationElement = 6.14;

// A WAV piped out: its writer could not go back to its RIFF and data sizes.
std::string WavStating(uint32_t dataSize) {
  const std::string made = MakeClipFromArgs("stated-3s.wav", "-f lavfi -i sine=duration=3 -ac 1 -c:a pcm_s16le");
  if (made.empty()) return {};
  std::string data = ReadFile(made);
  size_t at = 12;
  while (at + 8 <= data.size() && data.compare(at, 4, "data") != 0) {
    uint32_t size = 0;
    std::memcpy(&size, data.data() + at + 4, 4);
    at += 8 + size + (size & 1);
  }
  if (at + 8 > data.size()) {
    ADD_FAILURE() << "no data chunk in " << made;
    return {};
  }
  PutLittleEndian32(data, at + 4, dataSize);
  PutLittleEndian32(data, 4, static_cast<uint32_t>(dataSize + at));
  char name[32];
  std::snprintf(name, sizeof name, "/piped-%08x.wav", dataSize);
  const std::string path = MediaDir() + name;
  WriteFile(path, data);
  return path;
}

std::string WavOf7FFFF000() { return WavStating(0x7FFFF000); }
std::string WavOf7FFFFFFF() { return WavStating(0x7FFFFFFF); }
std::string WavOfFFFFFFFE() { return WavStating(0xFFFFFFFE); }

// 4 s: 100 pictures and the sound beside them.
std::string AviStatingLength(const char* type, uint32_t length) {
  const std::string made = MakeClipFromArgs(
      "stated-4s.avi",
      "-f lavfi -i testsrc=size=160x120:rate=25:duration=4 -f lavfi -i sine=duration=4 -c:v mpeg4 -c:a libmp3lame");
  if (made.empty()) return {};
  char name[48];
  std::snprintf(name, sizeof name, "length-%s-%08x.avi", type, length);
  return WithAviStreamHeaderField(made, type, kAviLength, length, name);
}

// As FFmpeg writes an AVI to a pipe: the RIFF size 0xFFFFFFFF, each stream
// header's length 2^30.
std::string PipedAvi() {
  return MakeClipFromArgs("stated-piped.avi",
                          "-f lavfi -i testsrc=size=160x120:rate=25:duration=4 -f lavfi -i sine=duration=4 "
                          "-c:v mpeg4 -c:a libmp3lame -f avi -seekable 0");
}

std::string AviOfUnknownPictureCount() { return AviStatingLength("vids", 0xFFFFFFFF); }
std::string AviOfUnknownSoundLength() { return AviStatingLength("auds", 0xFFFFFFFF); }
// A miscounting writer's: 4.32 s.
std::string AviOf108Pictures() { return AviStatingLength("vids", 108); }

// Opus in Matroska whose Duration element says more than its packets hold.
std::string OpusMkvOfLongerDuration() {
  const std::string made = MakeClipFromArgs("stated-opus.mkv", "-f lavfi -i sine=sample_rate=48000:duration=6 -c:a libopus");
  if (made.empty()) return {};
  std::string data = ReadFile(made);
  // Duration: its id, a size of 8, a big-endian double of milliseconds.
  const size_t at = data.find("\x44\x89\x88");
  if (at == std::string::npos) {
    ADD_FAILURE() << "no Duration element of 8 bytes in " << made;
    return {};
  }
  const double ms = kOpusDurationElement * 1000;
  uint64_t bits = 0;
  std::memcpy(&bits, &ms, sizeof bits);
  for (size_t i = 0; i < 8; ++i) data[at + 3 + i] = static_cast<char>(bits >> (8 * (7 - i)));
  const std::string path = MediaDir() + "/opus-longer-duration.mkv";
  WriteFile(path, data);
  return path;
}

constexpr double kAiffSeconds = 4;
constexpr int kAiffHalf = 50;

// An AIFF whose FORM and SSND sizes end halfway through its sound, while
// its COMM chunk counts all of its frames: cut there, it holds what its
// sizes state, and half of the frames it counts.
std::string AiffSizedToItsHalf() {
  const std::string made = MakeClipFromArgs("stated-4s.aiff", "-f lavfi -i sine=duration=4 -ac 1 -c:a pcm_s16be");
  if (made.empty()) return {};
  std::string data = ReadFile(made);
  const size_t sound = data.find("SSND");
  const size_t half = data.size() * kAiffHalf / 100;  // where the row cuts it
  if (sound == std::string::npos || sound + 16 > half) {
    ADD_FAILURE() << "no SSND chunk in the first half of " << made;
    return {};
  }
  PutBigEndian32(data, 4, static_cast<uint32_t>(half - 8));
  PutBigEndian32(data, sound + 4, static_cast<uint32_t>(half - sound - 8));
  const std::string path = MediaDir() + "/aiff-sized-to-its-half.aiff";
  WriteFile(path, data);
  return path;
}

struct Case {
  const char* name;
  std::string (*make)();
  double seconds;  // of media the input holds
  int percent;     // of the file's bytes kept; 100: the whole file
  bool endedEarly;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class StatedFigures : public ::testing::TestWithParam<Case> {};

TEST_P(StatedFigures, CountOnlyWhereTheFileShowsThem) {
  const Case& c = GetParam();
  const std::string made = c.make();
  ASSERT_FALSE(made.empty());
  const std::string folder = MakeFolder(std::string("stated-") + c.name);
  std::string in = made;
  if (c.percent < 100) {
    std::string bytes = ReadFile(made);
    bytes.resize(bytes.size() * static_cast<size_t>(c.percent) / 100);
    in = folder + "/cut" + made.substr(made.rfind('.'));
    WriteFile(in, bytes);
  }
  const double held = c.seconds * c.percent / 100;

  // The add states no length beyond what the file could hold.
  TAVProbe probe;
  ASSERT_TRUE(probe.LoadFile(in)) << probe.LastErrMsg();
  EXPECT_LT(probe.FileStreamInfo().Duration / 1e6, c.seconds * 1.1);

  EngineHarness h;
  const std::string out = folder + "/out.avi";
  const TTerminateInfo* end = h.ConvertFinished(in, out, QuickOptions());
  ASSERT_NE(end, nullptr);
  const double converted = end->ConvertedDuration / 1e6;
  const double stated = end->StatedDuration / 1e6;
  EXPECT_EQ(end->EndedEarly, c.endedEarly) << converted << " s of " << stated << " s";
  EXPECT_LT(stated, c.seconds * 1.1);
  EXPECT_NEAR(converted, held, 0.3 + held * 0.05);
  EXPECT_NEAR(DecodedSoundSeconds(out), converted, 0.1);
  ExpectProgressWithinTotal(h);
  // Nor is the progress a share of a length the file could not hold.
  for (const Notice& n : h.notices) {
    if (n.kind == Notice::kProgress) {
      EXPECT_LT(n.progress.TotalDuration / 1e6, c.seconds * 1.1);
    }
  }
}

const Case kCases[] = {
    {"wav_7ffff000", WavOf7FFFF000, kWavSeconds, 100, false},
    {"wav_7fffffff", WavOf7FFFFFFF, kWavSeconds, 100, false},
    {"wav_fffffffe", WavOfFFFFFFFE, kWavSeconds, 100, false},
    {"avi_piped", PipedAvi, kAviSeconds, 100, false},
    {"avi_pictures_ffffffff", AviOfUnknownPictureCount, kAviSeconds, 100, false},
    {"avi_sound_ffffffff", AviOfUnknownSoundLength, kAviSeconds, 100, false},
    {"avi_pictures_past_its_own", AviOf108Pictures, kAviSeconds, 100, false},
    {"avi_pictures_past_its_own_cut", AviOf108Pictures, kAviSeconds, 50, true},
    {"mkv_duration_past_packets", OpusMkvOfLongerDuration, kOpusSeconds, 100, false},
    {"mkv_duration_past_packets_cut", OpusMkvOfLongerDuration, kOpusSeconds, 50, true},
    {"aiff_frames_past_its_sound_cut", AiffSizedToItsHalf, kAiffSeconds, kAiffHalf, true},
};

INSTANTIATE_TEST_SUITE_P(WholeAndCut, StatedFigures, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
