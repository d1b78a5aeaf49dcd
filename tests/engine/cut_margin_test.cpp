// A file that shows a cut (its last picture or block cut short), or whose
// reader stops at an error before the file's last bytes, ends early however
// near its stated end it came: the allowance for rounding never hides a
// whole picture or more than a tenth of a second of sound. Where such a
// file states no length (a WavPack written to a pipe), it ends early
// without a share.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine_harness.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu::test {
namespace {

struct Case {
  const char* name;
  const char* ext;
  const char* args;  // the ffmpeg tool's, from its inputs to its output
  double at;         // seconds: the packet that starts there is damaged
  enum Damage { kCutInside, kHeaderBroken } damage;
  double stated;     // -1: the file states no length
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

struct Packet {
  int64_t pos = -1;
  int size = 0;
};

// The first packet of the file that starts at or after `seconds`.
Packet PacketAt(const std::string& path, double seconds) {
  AVFormatContext* in = nullptr;
  if (avformat_open_input(&in, path.c_str(), nullptr, nullptr) < 0) return {};
  avformat_find_stream_info(in, nullptr);
  AVPacket* packet = av_packet_alloc();
  Packet found;
  while (found.pos < 0 && av_read_frame(in, packet) >= 0) {
    const AVRational tb = in->streams[packet->stream_index]->time_base;
    if (packet->pts != AV_NOPTS_VALUE && packet->pts * av_q2d(tb) >= seconds - 1e-3 && packet->pos > 0)
      found = {packet->pos, packet->size};
    av_packet_unref(packet);
  }
  av_packet_free(&packet);
  avformat_close_input(&in);
  return found;
}

std::string Damaged(const Case& c) {
  const std::string whole = MakeClipFromArgs(std::string("cut-margin-") + c.name + c.ext, c.args);
  if (whole.empty()) return {};
  const Packet packet = PacketAt(whole, c.at);
  if (packet.pos < 0) {
    ADD_FAILURE() << "no packet at " << c.at << " s of " << whole;
    return {};
  }
  std::string bytes = ReadFile(whole);
  if (c.damage == Case::kCutInside) bytes.resize(static_cast<size_t>(packet.pos + packet.size / 2));
  else bytes.replace(static_cast<size_t>(packet.pos), 4, "XXXX");
  const std::string path = MediaDir() + "/cut-margin-" + c.name + "-damaged" + c.ext;
  WriteFile(path, bytes);
  return path;
}

class CutMargin : public ::testing::TestWithParam<Case> {};

TEST_P(CutMargin, HidesNoPictureNorMoreThanATenthOfASecondOfSound) {
  const Case& c = GetParam();
  const std::string in = Damaged(c);
  ASSERT_FALSE(in.empty());
  EngineHarness h;
  const std::string out = MakeFolder(std::string("cut-margin-") + c.name) + "/out.mp4";
  const TTerminateInfo* end = h.ConvertFinished(in, out, QuickOptions());
  ASSERT_NE(end, nullptr);
  const double converted = end->ConvertedDuration / 1e6;
  EXPECT_NEAR(converted, c.at, 0.1);
  EXPECT_TRUE(end->EndedEarly) << converted << " s of " << end->StatedDuration / 1e6 << " s";
  if (c.stated < 0) {
    EXPECT_EQ(end->StatedDuration, -1);
    for (const Notice& n : h.notices) {
      if (n.kind == Notice::kProgress) {
        EXPECT_EQ(n.progress.TotalDuration, -1);
      }
    }
  } else {
    EXPECT_NEAR(end->StatedDuration / 1e6, c.stated, 0.1);
  }
  const DecodedFile decoded = DecodeOutput(out);
  if (const DecodedStream* video = decoded.Find("video")) {
    const ProbedFile probed = ProbeOutput(out);
    EXPECT_NEAR(video->frames, converted * probed.Find("video")->frameRate, 1);
  } else {
    EXPECT_NEAR(DecodedSoundSeconds(out), converted, 0.1);
  }
}

const Case kCases[] = {
    // Cut inside its 8th picture: three pictures' margin hid it.
    {"h264_a_picture_a_second", ".mp4",
     "-f lavfi -i testsrc=size=160x120:rate=1:duration=10 -c:v libx264 -g 1 -movflags +faststart", 7,
     Case::kCutInside, 10},
    // Blocks of half a second, the last cut short: two blocks' margin hid it.
    {"wavpack_half_second_blocks", ".wv", "-f lavfi -i sine=duration=8 -c:a wavpack -frame_size 22050", 7,
     Case::kCutInside, 8},
    // Its middle block's header broken: the reader stops there, its second
    // half never read.
    {"wavpack_piped_header_broken", ".wv",
     "-f lavfi -i sine=duration=8 -c:a wavpack -frame_size 22050 -f wv - | cat >", 4, Case::kHeaderBroken, -1},
};

INSTANTIATE_TEST_SUITE_P(Damage, CutMargin, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
