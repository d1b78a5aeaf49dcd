// Inputs whose sound changes midway (joined recordings), whose timestamps
// jump (a clock reset between joined segments, one damaged timestamp) or
// that have no timestamps at all (raw streams) convert to outputs as long as
// their media: as many pictures as the ffmpeg tool gives at the same
// settings, and as much sound, give or take the frames it drops where the
// sound changes.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <ostream>
#include <string>

#include "output_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

enum class Input { kTsRateChange, kMp3RateChange, kTsJump600, kPsBadTimestamp, kRawH264 };

std::string Segment(const std::string& name, const std::string& args) { return MakeClipFromArgs(name, args); }

// Files laid end to end, as a recorder or `cat` joins them.
std::string Joined(const std::string& name, const std::string& a, const std::string& b) {
  const std::string path = MediaDir() + "/" + name;
  std::ofstream out(path, std::ios::binary);
  out << ReadFile(a) << ReadFile(b);
  return path;
}

// 33-bit timestamp of an MPEG-1 PES header at `p` (marker nibble kept).
int64_t ReadTimestamp(const unsigned char* p) {
  return (int64_t{p[0]} >> 1 & 7) << 30 | int64_t{p[1]} << 22 | (int64_t{p[2]} >> 1) << 15 | int64_t{p[3]} << 7 |
         p[4] >> 1;
}
void WriteTimestamp(unsigned char* p, int64_t v) {
  v &= (int64_t{1} << 33) - 1;
  p[0] = static_cast<unsigned char>((p[0] & 0xF0) | (v >> 30 & 7) << 1 | 1);
  p[1] = static_cast<unsigned char>(v >> 22);
  p[2] = static_cast<unsigned char>((v >> 15 & 0x7F) << 1 | 1);
  p[3] = static_cast<unsigned char>(v >> 7);
  p[4] = static_cast<unsigned char>((v & 0x7F) << 1 | 1);
}

// A program stream whose `n`th timed video packet claims to be `seconds`
// later than it is.
std::string WithOneBadTimestamp(const std::string& in, const std::string& name, int n, int64_t seconds) {
  std::string data = ReadFile(in);
  auto* bytes = reinterpret_cast<unsigned char*>(data.data());
  int seen = 0;
  for (size_t i = 0; i + 32 < data.size(); ++i) {
    if (bytes[i] != 0 || bytes[i + 1] != 0 || bytes[i + 2] != 1 || bytes[i + 3] != 0xE0) continue;
    size_t q = i + 6;  // MPEG-1 header: stuffing, buffer size, timestamps
    while (q < data.size() && bytes[q] == 0xFF) ++q;
    if ((bytes[q] & 0xC0) == 0x40) q += 2;
    if ((bytes[q] & 0xE0) != 0x20 || ++seen < n) continue;
    const int64_t by = seconds * 90000;
    WriteTimestamp(bytes + q, ReadTimestamp(bytes + q) + by);
    if ((bytes[q] & 0xF0) == 0x30) WriteTimestamp(bytes + q + 5, ReadTimestamp(bytes + q + 5) + by);
    const std::string path = MediaDir() + "/" + name;
    std::ofstream(path, std::ios::binary) << data;
    return path;
  }
  ADD_FAILURE() << "no timed video packet " << n << " in " << in;
  return {};
}

const char* const kPicture = "-f lavfi -i testsrc2=size=160x120:rate=25:duration=";

std::string InputFile(Input input) {
  static std::map<Input, std::string> made;
  if (auto found = made.find(input); found != made.end()) return found->second;
  std::string path;
  switch (input) {
    case Input::kTsRateChange:  // 3 s of 44.1 kHz mono, then 3 s of 48 kHz stereo
      path = Joined("rates.ts",
                    Segment("join-a.ts", std::string(kPicture) +
                                             "3 -f lavfi -i sine=sample_rate=44100:duration=3 -ac 1 -c:v mpeg2video "
                                             "-c:a mp2"),
                    Segment("join-b.ts", std::string(kPicture) +
                                             "3 -f lavfi -i sine=sample_rate=48000:duration=3 -ac 2 -c:v mpeg2video "
                                             "-c:a mp2"));
      break;
    case Input::kMp3RateChange:
      path = Joined("rates.mp3",
                    Segment("join-a.mp3", "-f lavfi -i sine=sample_rate=44100:duration=3 -ac 1 -c:a libmp3lame"),
                    Segment("join-b.mp3", "-f lavfi -i sine=sample_rate=48000:duration=3 -ac 2 -c:a libmp3lame"));
      break;
    case Input::kTsJump600:  // 2 s, then 2 s whose clock starts 600 s later
      path = Joined("jump600.ts",
                    Segment("jump-a.ts", std::string(kPicture) + "2 -f lavfi -i sine=duration=2 -c:v mpeg2video -c:a mp2"),
                    Segment("jump-b.ts", std::string(kPicture) +
                                             "2 -f lavfi -i sine=duration=2 -c:v mpeg2video -c:a mp2 "
                                             "-output_ts_offset 600"));
      break;
    case Input::kPsBadTimestamp:  // 3 s; one picture claims to be 2563 s late
      path = WithOneBadTimestamp(
          Segment("bad-ts.mpg", std::string(kPicture) + "3 -f lavfi -i sine=duration=3 -c:v mpeg2video -c:a mp2"),
          "bad-ts.mpg", 30, 2563);
      break;
    case Input::kRawH264:  // 6 s, packets without timestamps
      path = Segment("raw.h264", std::string(kPicture) + "6 -c:v libx264");
      break;
  }
  return made[input] = path;
}

void Wmv(TOutputOptions& o) {
  o.VideoCodec = "wmv2";
  o.AudioCodec = "wmav2";
  o.AudioSampleRate = 44100;
  o.AudioChannels = 2;
}
void Mp3(TOutputOptions& o) {
  o.AudioCodec = "libmp3lame";
  o.AudioSampleRate = 48000;
  o.AudioChannels = 2;
}
void H264Mp4(TOutputOptions& o) {
  o.VideoCodec = "libx264";
  o.VideoPreset = "libx264-default";
  o.AudioCodec = "libfaac";
  o.AudioSampleRate = 48000;
  o.AudioChannels = 2;
}

struct Case {
  const char* name;
  Input input;
  const char* ext;
  void (*set)(TOutputOptions&);
  const char* ffmpegArgs;  // the same settings for the ffmpeg tool
  double seconds;          // of the media
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"ts_rate_change_wmv", Input::kTsRateChange, ".wmv", Wmv, "-c:v wmv2 -c:a wmav2 -ar 44100 -ac 2", 6},
    {"ts_rate_change_dvd", Input::kTsRateChange, ".mpg", DvdPal, "-target pal-dvd", 6},
    {"mp3_rate_change_wmv", Input::kMp3RateChange, ".wma", Wmv, "-c:a wmav2 -ar 44100 -ac 2", 6},
    {"mp3_rate_change_dvd", Input::kMp3RateChange, ".mpg", DvdPal, "-target pal-dvd", 6},
    {"mp3_rate_change_mp3", Input::kMp3RateChange, ".mp3", Mp3, "-c:a libmp3lame -ar 48000 -ac 2", 6},
    {"ts_jump_600_mp4", Input::kTsJump600, ".mp4", H264Mp4, "-c:v libx264 -c:a aac -ar 48000 -ac 2", 4},
    {"ts_jump_600_dvd", Input::kTsJump600, ".mpg", DvdPal, "-target pal-dvd", 4},
    {"ps_bad_timestamp_mp4", Input::kPsBadTimestamp, ".mp4", H264Mp4, "-c:v libx264 -c:a aac -ar 48000 -ac 2", 3},
    {"raw_h264_mp4", Input::kRawH264, ".mp4", H264Mp4, "-c:v libx264", 6},
};

// Sound the ffmpeg tool drops where the sound changes: what its filters
// hold, up to about a frame of the largest encoder's.
constexpr double kSoundSlackSeconds = 0.1;

class JoinedOrJumping : public ::testing::TestWithParam<Case> {};

TEST_P(JoinedOrJumping, AsLongAsTheMediaLikeTheFfmpegTool) {
  const Case& c = GetParam();
  const std::string in = InputFile(c.input);
  ASSERT_FALSE(in.empty());
  const std::string folder = MakeFolder(std::string("joined-") + c.name);
  SideBySide out;
  ASSERT_TRUE(ConvertSideBySide(in, folder, c.ext, c.ffmpegArgs, c.set, out));

  EXPECT_FALSE(out.end.EndedEarly) << out.end.ConvertedDuration << " of " << out.end.StatedDuration;
  // The jumps of timestamps are no part of the length the input states
  // (joined MP3s state one guessed from their bit rate, raw streams none).
  if (c.input != Input::kMp3RateChange && c.input != Input::kRawH264) {
    EXPECT_NEAR(out.last.TotalDuration / 1e6, c.seconds, 0.5);
  }

  const DecodedFile mine = DecodeOutput(out.ours);
  const DecodedFile ref = DecodeOutput(out.theirs);
  const ProbedFile probed = ProbeOutput(out.ours);
  ASSERT_TRUE(probed.opened) << probed.error;
  EXPECT_LT(probed.seconds, c.seconds + 0.5);
  if (const DecodedStream* v = ref.Find("video")) {
    ASSERT_NE(mine.Find("video"), nullptr);
    EXPECT_EQ(mine.Find("video")->frames, v->frames);
    EXPECT_EQ(mine.Find("video")->decodeErrors, 0);
  }
  if (const DecodedStream* a = ref.Find("audio")) {
    ASSERT_NE(mine.Find("audio"), nullptr);
    const ProbedStream* s = probed.Find("audio");
    ASSERT_NE(s, nullptr);
    const double mySeconds = static_cast<double>(mine.Find("audio")->samples) / s->sampleRate;
    const ProbedFile theirs = ProbeOutput(out.theirs);
    ASSERT_NE(theirs.Find("audio"), nullptr);
    const double theirSeconds = static_cast<double>(a->samples) / theirs.Find("audio")->sampleRate;
    EXPECT_NEAR(mySeconds, theirSeconds, kSoundSlackSeconds);
    EXPECT_NEAR(mySeconds, c.seconds, 2 * kSoundSlackSeconds);
    EXPECT_EQ(mine.Find("audio")->decodeErrors, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Inputs, JoinedOrJumping, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
