// Packet timestamps before decoding: jumps of formats whose clock may jump
// are taken out, in other formats those of the whole input, and packets
// without a time follow the one before.

#include "engine/input_timestamps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace orbanu {
namespace {

constexpr int64_t kPicture = 3600;  // 1/25 s at 90 kHz
constexpr int64_t kSecond = 90000;

struct ContextFree {
  void operator()(AVFormatContext* c) const { avformat_free_context(c); }
};

// An input of a picture and a sound stream, both timed at 90 kHz.
struct PicturesAndSound {
  PicturesAndSound() {
    video->time_base = audio->time_base = {1, 90000};
    video->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
    audio->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
  }
  std::unique_ptr<AVFormatContext, ContextFree> in{avformat_alloc_context()};
  AVStream* video = avformat_new_stream(in.get(), nullptr);
  AVStream* audio = avformat_new_stream(in.get(), nullptr);
};

// An input of pictures at 25 fps, timed at 90 kHz.
struct Pictures25 {
  Pictures25() {
    st->time_base = {1, 90000};
    st->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
    st->avg_frame_rate = {25, 1};
  }
  std::unique_ptr<AVFormatContext, ContextFree> in{avformat_alloc_context()};
  AVStream* st = avformat_new_stream(in.get(), nullptr);
};

// The packet through the correction, where nothing keeps it waiting.
void Through(InputTimestamps& timestamps, AVPacket* packet, const AVStream* st, AVRational timeBase) {
  timestamps.Push(packet, st, timeBase);
  ASSERT_TRUE(timestamps.Pop(packet));
  EXPECT_FALSE(timestamps.Pop(packet));
}
void Through(InputTimestamps& timestamps, AVPacket* packet, const AVStream* st) {
  Through(timestamps, packet, st, st->time_base);
}

// Dts of 100 pictures at 25 fps, the 50th and all after it `jump` later
// (only the 50th when `once`); kNone: no timestamps at all.
constexpr int64_t kNone = AV_NOPTS_VALUE;
std::vector<int64_t> Read(int64_t jump, bool once, bool discontinuous, bool keepTimes) {
  const Pictures25 input;
  const AVStream* st = input.st;
  InputTimestamps timestamps(discontinuous, keepTimes);
  std::vector<int64_t> out;
  AVPacket* packet = av_packet_alloc();
  for (int i = 0; i < 100; ++i) {
    packet->duration = kPicture;
    packet->dts = packet->pts = jump == kNone ? kNone : i * kPicture + (i == 50 || (!once && i > 50) ? jump : 0);
    Through(timestamps, packet, st);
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

// A picture coded before a jump and shown after it: its pts jumped, its
// dts, one picture behind, not yet. It is shown where the media has it.
TEST(InputTimestamps, APtsThatJumpsBeforeItsDtsFollowsOn) {
  const Pictures25 input;
  const AVStream* st = input.st;
  InputTimestamps timestamps(true, false);
  std::vector<int64_t> pts;
  std::vector<int64_t> steady;
  AVPacket* packet = av_packet_alloc();
  for (int i = 0; i < 100; ++i) {
    packet->duration = kPicture;
    packet->pts = (i + 1) * kPicture + (i + 1 >= 50 ? 300 * kSecond : 0);
    packet->dts = i * kPicture + (i >= 50 ? 300 * kSecond : 0);
    Through(timestamps, packet, st);
    pts.push_back(packet->pts);
    steady.push_back((i + 1) * kPicture);
  }
  av_packet_free(&packet);
  EXPECT_EQ(pts, steady);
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
// media: their times stay, also where the pictures come first, before any
// sound (a coder that reorders pictures starts them two pictures early),
// and where a container stores no decoding times, so that the times read
// follow the coder's order (MKV: a picture 120 s after one of 180 s).
TEST(InputTimestamps, SparsePicturesBesideSoundStay) {
  struct Case {
    const char* name;
    bool discontinuous;
    int64_t lead;    // pictures by which their decoding starts early
    bool reordered;  // the third and fourth picture of every four swap
  };
  const Case cases[] = {
      {"pictures beside the sound", false, 0, false},
      {"pictures read first", false, 2, false},
      {"pictures read first, a clock that may jump", true, 2, false},
      {"pictures in the coder's order", false, 0, true},
  };
  constexpr int64_t kShown = 60 * kSecond;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PicturesAndSound in;
    AVStream* video = in.video;
    AVStream* audio = in.audio;
    // Stored by decoding time, each with the time it says.
    struct Stored {
      AVStream* st;
      int64_t at;
      int64_t says;
    };
    std::vector<Stored> stored;
    for (int64_t t = 0; t < 600 * kSecond; t += kSecond / 2) {
      const int64_t n = t / kShown;
      const int64_t says = !c.reordered || n % 4 < 2 ? n : n % 4 == 2 ? n + 1 : n - 1;
      if (t % kShown == 0) stored.push_back({video, (n - c.lead) * kShown, (says - c.lead) * kShown});
      stored.push_back({audio, t, t});
    }
    std::stable_sort(stored.begin(), stored.end(), [](const Stored& a, const Stored& b) { return a.at < b.at; });
    InputTimestamps timestamps(c.discontinuous, false);
    AVPacket* packet = av_packet_alloc();
    for (const Stored& p : stored) {
      packet->duration = p.st == video ? kShown : kSecond / 2;
      packet->dts = packet->pts = p.says;
      Through(timestamps, packet, p.st);
      EXPECT_EQ(packet->dts, p.says);
    }
    av_packet_free(&packet);
    EXPECT_EQ(timestamps.Jumps(), 0);
  }
}

// A transport stream's pictures stored after all the sound of their time (a
// coder that held them back) begin far behind the sound: they keep their
// times, as the sound goes on at its own. Pictures that begin where the
// clock broke and the sound breaks with them follow on like the sound.
TEST(InputTimestamps, PicturesStoredAfterTheirSoundKeepTheirTimes) {
  struct Case {
    const char* name;
    bool soundBreaks;  // after the first picture, the sound starts again at 0
    int64_t movedBy;   // the pictures' times, once settled
    int jumps;
  };
  const Case cases[] = {
      {"stored after the sound", false, 0, 0},
      {"after a break of the clock", true, 60 * kSecond, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PicturesAndSound in;
    InputTimestamps timestamps(true, false);
    AVPacket* packet = av_packet_alloc();
    std::vector<int64_t> pictures;
    const auto push = [&](AVStream* st, int64_t dts, int64_t duration) {
      packet->stream_index = st->index;
      packet->dts = packet->pts = dts;
      packet->duration = duration;
      timestamps.Push(packet, st, st->time_base);
      while (timestamps.Pop(packet)) {
        if (packet->stream_index == in.video->index) pictures.push_back(packet->dts);
        av_packet_unref(packet);
      }
    };
    for (int64_t t = 0; t < 60 * kSecond; t += kSecond / 2) push(in.audio, t, kSecond / 2);
    for (int64_t t = 0; t < 60 * kSecond; t += 20 * kSecond) {
      push(in.video, t, 20 * kSecond);
      if (c.soundBreaks && t == 0)
        for (int64_t s = 0; s < 60 * kSecond; s += kSecond / 2) push(in.audio, s, kSecond / 2);
    }
    timestamps.End();
    while (timestamps.Pop(packet)) {
      if (packet->stream_index == in.video->index) pictures.push_back(packet->dts);
      av_packet_unref(packet);
    }
    av_packet_free(&packet);
    EXPECT_EQ(timestamps.Jumps(), c.jumps);
    ASSERT_EQ(pictures.size(), 3u);
    for (size_t i = 0; i < pictures.size(); ++i)
      EXPECT_EQ(pictures[i], static_cast<int64_t>(i) * 20 * kSecond + c.movedBy) << "picture " << i;
  }
}

// Two streams stored by time as inputs hold them, pictures every 40 ms and
// sound every 50 ms for 20 s; a case moves the timestamps of one or both
// within a stretch of time, or repeats that stretch moved. A jump that both
// make is the input's clock breaking and is taken out; one that a stream
// makes alone while the other runs on is that stream's damage: the other
// keeps its times, and every packet that is kept keeps its place in the
// media (a repeated one has none and is skipped).
struct MovedTimes {
  const char* name;
  bool discontinuous;
  bool pictures;  // whose timestamps are moved
  bool sound;
  int64_t fromMs;  // moved within [from, until) of every period (0: once)
  int64_t untilMs;
  int64_t periodMs;
  int64_t by;     // 90 kHz
  bool repeated;  // each moved packet comes once moved, then where it belongs
  int jumps;      // of the whole input, taken out
};

void PrintTo(const MovedTimes& c, std::ostream* os) { *os << c.name; }

constexpr int64_t kForever = 1 << 30;

const MovedTimes kMovedTimes[] = {
    {"joined_clock_back_600_s", true, true, true, 8000, kForever, 0, -600 * kSecond, false, 1},
    {"joined_clock_on_600_s", true, true, true, 8000, kForever, 0, 600 * kSecond, false, 1},
    {"sound_pages_back_1_s_twice_a_second", true, false, true, 300, 400, 500, -kSecond, false, 0},
    {"one_picture_2563_s_late", true, true, false, 5000, 5040, 0, 2563 * kSecond, false, 0},
    {"sound_3_s_back_for_good", true, false, true, 5000, kForever, 0, -3 * kSecond, false, 0},
    {"sound_repeated_1_s_early", true, false, true, 5000, 5200, 0, -kSecond, true, 0},
    {"continuous_leap_of_100000_s", false, true, true, 8000, kForever, 0, 100000 * kSecond, false, 1},
    {"continuous_sound_back_20_s_alone", false, false, true, 5000, 5200, 0, -20 * kSecond, false, 0},
};

class TwoStreams : public ::testing::TestWithParam<MovedTimes> {};

TEST_P(TwoStreams, EveryPacketKeptKeepsItsPlaceInTheMedia) {
  const MovedTimes& c = GetParam();
  PicturesAndSound in;
  AVStream* video = in.video;
  AVStream* audio = in.audio;
  InputTimestamps timestamps(c.discontinuous, false);
  AVPacket* packet = av_packet_alloc();
  int pushed[2] = {0, 0};
  int settled[2] = {0, 0};
  const auto take = [&] {
    while (timestamps.Pop(packet)) {
      ++settled[packet->stream_index];
      // Where it belongs in the media rides in its byte position.
      EXPECT_EQ(packet->dts, packet->pos) << "stream " << packet->stream_index;
      av_packet_unref(packet);
    }
  };
  for (int64_t ms = 0; ms < 20000; ms += 10) {
    for (AVStream* st : {video, audio}) {
      const int64_t every = st == video ? 40 : 50;
      if (ms % every != 0) continue;
      const int64_t at = c.periodMs > 0 ? ms % c.periodMs : ms;
      const bool moved = (st == video ? c.pictures : c.sound) && at >= c.fromMs && at < c.untilMs;
      // A repeated packet comes moved first, then where it belongs.
      const int copies = moved && c.repeated ? 2 : 1;
      for (int i = 0; i < copies; ++i) {
        packet->stream_index = st->index;
        packet->pos = ms * 90;
        packet->duration = every * 90;
        packet->dts = packet->pts = ms * 90 + (moved && i == 0 ? c.by : 0);
        timestamps.Push(packet, st, st->time_base);
        ++pushed[st->index];
        take();
      }
    }
  }
  timestamps.End();
  take();
  av_packet_free(&packet);
  EXPECT_EQ(timestamps.Jumps(), c.jumps);
  EXPECT_EQ(settled[video->index], pushed[video->index]);
  const int skipped = timestamps.DamageOf(audio->index).skipped;
  EXPECT_EQ(settled[audio->index] + skipped, pushed[audio->index]);
  EXPECT_EQ(skipped > 0, c.repeated) << skipped;
  // What one stream did alone is its own.
  const InputTimestamps::Damage damage = timestamps.DamageOf(c.sound ? audio->index : video->index);
  EXPECT_EQ(damage.retimed + damage.skipped > 0, c.jumps == 0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, TwoStreams, ::testing::ValuesIn(kMovedTimes),
                         [](const auto& info) { return std::string(info.param.name); });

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
    Through(timestamps, packet, st, AV_TIME_BASE_Q);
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
