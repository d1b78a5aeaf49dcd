// Packet timestamps before decoding: jumps of formats whose clock may jump
// are taken out, in other formats those of the whole input, and packets
// without a time follow the one before.

#include "engine/input_timestamps.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orbanu {
namespace {

constexpr int64_t kPicture = 3600;  // 1/25 s at 90 kHz
constexpr int64_t kSecond = 90000;

struct ContextFree {
  void operator()(AVFormatContext* c) const { avformat_free_context(c); }
};

// Dts of 100 pictures at 25 fps, the 50th and all after it `jump` later
// (only the 50th when `once`); kNone: no timestamps at all.
constexpr int64_t kNone = AV_NOPTS_VALUE;
std::vector<int64_t> Read(int64_t jump, bool once, bool discontinuous, bool keepTimes) {
  std::unique_ptr<AVFormatContext, ContextFree> in(avformat_alloc_context());
  AVStream* st = avformat_new_stream(in.get(), nullptr);
  st->time_base = {1, 90000};
  st->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
  st->avg_frame_rate = {25, 1};
  InputTimestamps timestamps(discontinuous, keepTimes);
  std::vector<int64_t> out;
  AVPacket* packet = av_packet_alloc();
  for (int i = 0; i < 100; ++i) {
    packet->duration = kPicture;
    packet->dts = packet->pts = jump == kNone ? kNone : i * kPicture + (i == 50 || (!once && i > 50) ? jump : 0);
    timestamps.Correct(packet, st);
    out.push_back(packet->dts);
  }
  av_packet_free(&packet);
  return out;
}

std::vector<int64_t> Steady() {
  std::vector<int64_t> v;
  for (int i = 0; i < 100; ++i) v.push_back(i * kPicture);
  return v;
}

TEST(InputTimestamps, JumpsOfADiscontinuousFormatAreTakenOut) {
  struct Case {
    const char* name;
    int64_t jump;
    bool once;
  };
  const Case cases[] = {
      {"forward 600 s", 600 * kSecond, false},
      {"back 3 s", -3 * kSecond - 10 * kPicture, false},
      {"one damaged timestamp", 2563 * kSecond, true},
      {"no timestamps", kNone, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Read(c.jump, c.once, true, false), Steady());
  }
}

TEST(InputTimestamps, JumpsOfTheWholeInputAreTakenOutInEveryFormat) {
  EXPECT_EQ(Read(600 * kSecond, false, false, false), Steady());
  EXPECT_EQ(Read(100000 * kSecond, false, false, false), Steady());
  // A single damaged timestamp leaves the rest where it was.
  EXPECT_EQ(Read(2563 * kSecond, true, false, false), Steady());
}

TEST(InputTimestamps, KeptTimesAndShortGapsStay) {
  std::vector<int64_t> jumped = Steady();
  for (size_t i = 50; i < jumped.size(); ++i) jumped[i] += 600 * kSecond;
  EXPECT_EQ(Read(600 * kSecond, false, true, true), jumped);
  EXPECT_EQ(Read(600 * kSecond, false, false, true), jumped);
  // A gap of a few seconds is media, not a jump.
  std::vector<int64_t> gap = Steady();
  for (size_t i = 50; i < gap.size(); ++i) gap[i] += 5 * kSecond;
  EXPECT_EQ(Read(5 * kSecond, false, true, false), gap);
  EXPECT_EQ(Read(5 * kSecond, false, false, false), gap);
  // Packets without a time follow the one before in every format.
  EXPECT_EQ(Read(kNone, false, false, true), Steady());
}

// Pictures that stay 60 s each while the sound goes on (a slide show) are
// media: their times stay.
TEST(InputTimestamps, OneStreamPausingWhileAnotherGoesOnStays) {
  std::unique_ptr<AVFormatContext, ContextFree> in(avformat_alloc_context());
  AVStream* video = avformat_new_stream(in.get(), nullptr);
  AVStream* audio = avformat_new_stream(in.get(), nullptr);
  video->time_base = audio->time_base = {1, 90000};
  video->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
  audio->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
  InputTimestamps timestamps(false, false);
  AVPacket* packet = av_packet_alloc();
  for (int64_t t = 0; t < 300 * kSecond; t += kSecond / 2) {
    const bool picture = t % (60 * kSecond) == 0;
    for (AVStream* st : {video, audio}) {
      if (st == video && !picture) continue;
      packet->duration = st == video ? 60 * kSecond : kSecond / 2;
      packet->dts = packet->pts = t;
      timestamps.Correct(packet, st);
      EXPECT_EQ(packet->dts, t);
    }
  }
  av_packet_free(&packet);
  EXPECT_EQ(timestamps.Jumps(), 0);
}

// A time base of 0xFFFFFFFF / 25 s (a damaged AVI header), read in
// microseconds: each picture claims to last 5 years. The pictures follow on
// at a believable rate, and none lasts longer than a jump.
TEST(InputTimestamps, PicturesOfYearsFollowOn) {
  std::unique_ptr<AVFormatContext, ContextFree> in(avformat_alloc_context());
  AVStream* st = avformat_new_stream(in.get(), nullptr);
  st->time_base = {858993459, 5};
  st->avg_frame_rate = {5, 858993459};
  st->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
  InputTimestamps timestamps(false, false);
  AVPacket* packet = av_packet_alloc();
  int64_t last = AV_NOPTS_VALUE;
  for (int64_t i = 0; i < 100; ++i) {
    packet->dts = packet->pts = i;
    packet->duration = 1;
    av_packet_rescale_ts(packet, st->time_base, AV_TIME_BASE_Q);
    timestamps.Correct(packet, st, AV_TIME_BASE_Q);
    EXPECT_LE(packet->duration, InputTimestamps::kJumpLimit);
    if (last != AV_NOPTS_VALUE) {
      EXPECT_GT(packet->dts, last);
      EXPECT_LE(packet->dts - last, AV_TIME_BASE);
    }
    last = packet->dts;
  }
  av_packet_free(&packet);
  EXPECT_LT(last, 10 * AV_TIME_BASE);
}

}  // namespace
}  // namespace orbanu
