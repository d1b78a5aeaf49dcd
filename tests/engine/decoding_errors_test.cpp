// A decoding error passes over the damaged packet only: the pictures the
// decoder holds behind it, also those it gives out at the end, reach the
// output. An H.264 MP4 whose packet near the end has a broken NAL length,
// and the same MP4, an H.264 FLV and a fragmented MP4 cut short, keep at
// least the pictures the ffmpeg tool keeps of them. The decoder has
// threads of its own here, each holding a picture, as for any conversion
// whose encoder is quicker than its decoder.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "output_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu::test {
namespace {

// 8 s at 25 pictures a second, a key picture every 2 s: the index first,
// in fragments, or in FLV.
constexpr const char* kH264 = "-f lavfi -i testsrc=size=160x120:rate=25:duration=8 -c:v libx264 -g 50 ";
std::string WholeMp4() {
  return MakeClipFromArgs("decoding-errors-h264.mp4", std::string(kH264) + "-movflags +faststart");
}
std::string WholeFragments() {
  return MakeClipFromArgs("decoding-errors-fragments.mp4",
                          std::string(kH264) + "-movflags +frag_keyframe+empty_moov+default_base_moof");
}
std::string WholeFlv() { return MakeClipFromArgs("decoding-errors-h264.flv", kH264); }

// Where the `n`th video packet (from 0) lies in the file, or -1.
int64_t VideoPacketAt(const std::string& path, int n) {
  AVFormatContext* raw = nullptr;
  if (avformat_open_input(&raw, path.c_str(), nullptr, nullptr) < 0) return -1;
  int64_t pos = -1;
  AVPacket* packet = av_packet_alloc();
  const int video = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  for (int seen = 0; video >= 0 && packet && av_read_frame(raw, packet) >= 0;) {
    const bool wanted = packet->stream_index == video && seen++ == n;
    if (wanted) pos = packet->pos;
    av_packet_unref(packet);
    if (wanted) break;
  }
  av_packet_free(&packet);
  avformat_close_input(&raw);
  return pos;
}

// The 198th packet's first NAL states a length past the packet.
std::string BrokenNalLength(const std::string& mp4) {
  const int64_t at = VideoPacketAt(mp4, 197);
  if (at < 0) return {};
  std::string data = ReadFile(mp4);
  data.replace(static_cast<size_t>(at), 4, std::string("\x00\xff\xff\xff", 4));
  const std::string path = MediaDir() + "/decoding-errors-nal.mp4";
  WriteFile(path, data);
  return path;
}

std::string CutAtNinetyPercent(const std::string& file) {
  std::string data = ReadFile(file);
  data.resize(data.size() * 9 / 10);
  const std::string path = MediaDir() + "/decoding-errors-cut" + file.substr(file.rfind('.'));
  WriteFile(path, data);
  return path;
}

// An encoder much quicker than the decoder, so that the decoder gets
// threads of its own and holds pictures back.
void Mpeg4Avi(TOutputOptions& o) {
  o.VideoCodec = "mpeg4";
  o.AudioCodec = "libmp3lame";
  o.FrameRate = DecimalNumber{25, 0};
}

struct Case {
  const char* name;
  std::string (*whole)();
  std::string (*damage)(const std::string&);
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"nal_length_broken", WholeMp4, BrokenNalLength},
    {"cut_at_90_percent", WholeMp4, CutAtNinetyPercent},
    {"fragments_cut_at_90_percent", WholeFragments, CutAtNinetyPercent},
    {"flv_cut_at_90_percent", WholeFlv, CutAtNinetyPercent},
};

int VideoFrames(const std::string& path) {
  const DecodedFile f = DecodeOutput(path);
  const DecodedStream* v = f.Find("video");
  return v ? v->frames : -1;
}

class DecodingErrors : public ::testing::TestWithParam<Case> {};

TEST_P(DecodingErrors, KeepAtLeastThePicturesTheFfmpegToolKeeps) {
  const Case& c = GetParam();
  const std::string whole = c.whole();
  ASSERT_FALSE(whole.empty());
  const std::string in = c.damage(whole);
  ASSERT_FALSE(in.empty());
  SideBySide out;
  ASSERT_TRUE(ConvertSideBySide(in, MakeFolder(std::string("decoding-errors-") + c.name), ".avi",
                                "-c:v mpeg4 -vf fps=25 -an", Mpeg4Avi, out));
  const int theirs = VideoFrames(out.theirs);
  ASSERT_GT(theirs, 150);
  EXPECT_GE(VideoFrames(out.ours), theirs);
}

INSTANTIATE_TEST_SUITE_P(Inputs, DecodingErrors, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
