// How a task's share of the cores is spent on its codecs, and that holding
// fewer pictures for x264 changes nothing in what it writes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/codec_support.h"
#include "media/codec_threads.h"
#include "engine/stream_encoder.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace orbanu {
namespace {

struct DecoderCase {
  const char* name;
  int cores;
  int atOnce;
  int inW, inH;
  double inFps;
  int outW, outH;
  double outFps;
  bool x264;
  int expected;
};

VideoWork WorkOf(const DecoderCase& c) {
  VideoWork w;
  w.decodedPixels = double(c.inW) * c.inH * c.inFps;
  w.scaled = c.inW != c.outW || c.inH != c.outH;
  w.encodedPixels = double(c.outW) * c.outH * c.outFps;
  w.x264 = c.x264;
  return w;
}

class DecoderThreads : public testing::TestWithParam<DecoderCase> {};

// The decoder gets threads where decoding is the larger part of the work,
// and one where the encoder is: more would only hold more pictures.
TEST_P(DecoderThreads, FollowTheWorkOfEachEnd) {
  const DecoderCase& c = GetParam();
  const CodecBudget budget = CodecBudgetFor(c.atOnce, c.cores);
  EXPECT_EQ(VideoDecoderThreads(budget, WorkOf(c)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecoderThreads,
    testing::Values(
        // x264 at the input's size: the encoder is nearly all the work.
        DecoderCase{"X264SameSizeAlone", 8, 1, 1280, 720, 25, 1280, 720, 29.97, true, 1},
        DecoderCase{"X264SameSizeFourAtOnce", 8, 4, 1280, 720, 25, 1280, 720, 29.97, true, 1},
        // Down-scaled x264: decoding and scaling weigh as much as encoding.
        DecoderCase{"X264DownScaledAlone", 8, 1, 1280, 720, 25, 480, 320, 29.97, true, 4},
        // A light encoder of small pictures: decoding is the work.
        DecoderCase{"Mpeg4SmallFourAtOnce", 8, 4, 1280, 720, 25, 480, 320, 25, false, 2},
        DecoderCase{"Mpeg4SameSizeAlone", 8, 1, 1280, 720, 25, 1280, 720, 25, false, 4},
        // Large input to small x264 output: decoding dominates again.
        DecoderCase{"HugeInputToSmallX264", 8, 1, 3840, 2160, 30, 480, 320, 29.97, true, 4},
        // As many tasks as cores: no encoder thread, one decoder thread.
        DecoderCase{"EightAtOnceOnEightCores", 8, 8, 1280, 720, 25, 480, 320, 25, false, 1},
        DecoderCase{"TwoCoresAlone", 2, 1, 1280, 720, 25, 480, 320, 25, false, 2}),
    [](const testing::TestParamInfo<DecoderCase>& info) { return std::string(info.param.name); });

// A picture that moves, so that x264's decisions have something to decide.
ff::FramePtr MovingPicture(int index, int w, int h) {
  ff::FramePtr f = ff::MakeFrame();
  f->width = w;
  f->height = h;
  f->format = AV_PIX_FMT_YUV420P;
  if (av_frame_get_buffer(f.get(), 0) < 0) return nullptr;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      f->data[0][y * f->linesize[0] + x] = static_cast<uint8_t>((x * 3 + y + index * 7) ^ (index % 13 == 0 ? 0x55 : 0));
  for (int p = 1; p < 3; ++p)
    for (int y = 0; y < h / 2; ++y)
      for (int x = 0; x < w / 2; ++x)
        f->data[p][y * f->linesize[p] + x] = static_cast<uint8_t>(128 + ((x + index * p) & 31));
  f->pts = index;
  return f;
}

std::vector<std::string> EncodeWith(const CodecBudget& budget) {
  VideoPlan plan;
  plan.enabled = true;
  plan.encoder = FindEncoderByName("libx264", AVMEDIA_TYPE_VIDEO);
  plan.width = 320;
  plan.height = 240;
  plan.frameRate = {25, 1};
  plan.bitRate = 300000;
  const VideoInputFormat format{320, 240, AV_PIX_FMT_YUV420P, {1, 1}};
  std::unique_ptr<IStreamEncoder> encoder = OpenVideoEncoder(plan, format, false, budget);
  std::vector<std::string> packets;
  ff::PacketPtr packet = ff::MakePacket();
  const auto drain = [&] {
    while (encoder->Receive(packet.get())) {
      packets.push_back(std::to_string(packet->pts) + "/" + std::to_string(packet->dts) + ":" +
                        std::string(reinterpret_cast<const char*>(packet->data), static_cast<size_t>(packet->size)));
      av_packet_unref(packet.get());
    }
  };
  for (int i = 0; i < 60; ++i) {
    ff::FramePtr picture = MovingPicture(i, 320, 240);
    EXPECT_TRUE(picture);
    if (!picture) return packets;
    encoder->Send(picture.get());
    drain();
  }
  encoder->Send(nullptr);
  drain();
  return packets;
}

TEST(X264Pictures, FewerQueuedAheadOfTheLookaheadWriteTheSameStream) {
  CodecBudget own = CodecBudgetFor(4, 8);
  own.x264SyncLookahead = -1;
  CodecBudget shared = CodecBudgetFor(4, 8);
  ASSERT_EQ(shared.x264SyncLookahead, kX264SharedSyncLookahead);
  ASSERT_GT(shared.encoderThreads, 1) << "the lookahead has a thread of its own only with frame threads";
  const std::vector<std::string> a = EncodeWith(own);
  const std::vector<std::string> b = EncodeWith(shared);
  ASSERT_EQ(a.size(), 60u);
  EXPECT_TRUE(a == b) << "the streams differ";
}

}  // namespace
}  // namespace orbanu
