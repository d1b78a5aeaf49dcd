// The preview player on generated clips: opening paused on the first
// picture, playing to the end, seeking, stopping, and files it cannot play.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "player_harness.h"
#include "support/test_media.h"
#include "support/turned_clip.h"

namespace orbanu::test {
namespace {

using S = TPlayState;

std::string RawM4vClip() {  // states no duration
  return MakeClipFromArgs("red-raw.m4v", "-f lavfi -i color=red:s=160x120:r=25:d=2 -c:v mpeg4 -f m4v");
}

std::string TsClip() {  // timestamps start at 1.4 s
  return MakeClipFromArgs("red-ts.ts", "-f lavfi -i color=red:s=160x120:r=25:d=2 -c:v mpeg4 -f mpegts");
}

struct OpenCase {
  const char* name;
  std::function<std::string()> clip;
  const char* openEvent;
  int firstBand;  // -1: no picture
};

class PlayerOpen : public testing::TestWithParam<OpenCase> {};

TEST_P(PlayerOpen, OpensPausedOnTheFirstPicture) {
  const OpenCase& c = GetParam();
  PlayerHarness h;
  ASSERT_TRUE(h.Open(c.clip())) << h.player.LastErrMsg();
  // The first picture is there before any report has run.
  EXPECT_EQ(CentreBand(h.player.CurrentFrame()), c.firstBand);
  EXPECT_EQ(h.sink.Count(), c.firstBand >= 0 ? 1u : 0u);
  EXPECT_EQ(h.events, (std::vector<std::string>{c.openEvent}));
  ASSERT_TRUE(h.RunUntilState(S::psPause));
  EXPECT_EQ(h.events, (std::vector<std::string>{c.openEvent, "Play", "Pause"}));
  ASSERT_FALSE(h.positions.empty());
  EXPECT_EQ(h.positions.front(), 0);
  EXPECT_TRUE(h.player.Paused());
  if (c.firstBand >= 0) {
    const RgbImage frame = h.player.CurrentFrame();
    EXPECT_EQ(frame.width, h.player.FrameWidth());
    EXPECT_EQ(frame.height, h.player.FrameHeight());
    EXPECT_EQ(frame.pixels.size(), static_cast<size_t>(frame.width) * frame.height * 3);
    // Shown fitted into the screen with the picture's shape.
    EXPECT_EQ(h.sink.Last()->height, 136);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Clips, PlayerOpen,
    testing::Values(OpenCase{"SoundAndVideo", [] { return ColourBandsClip(true, true); }, "open 5.00 160x120", 0},
                    OpenCase{"VideoOnly", [] { return ColourBandsClip(true, false); }, "open 5.00 160x120", 0},
                    OpenCase{"SoundOnly", [] { return ColourBandsClip(false, true); }, "open 5.00 -1x-1", -1},
                    OpenCase{"NoDuration", RawM4vClip, "open -0.00 160x120", 0},
                    OpenCase{"LateStart", TsClip, "open 2.00 160x120", 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlayCase {
  const char* name;
  bool video;
  bool audio;
};

class PlayerPlay : public testing::TestWithParam<PlayCase> {};

TEST_P(PlayerPlay, PlaysToTheEndAndRewindsPaused) {
  const PlayCase& c = GetParam();
  PlayerHarness h;
  ASSERT_TRUE(h.Open(ShortColourBandsClip(c.video, c.audio))) << h.player.LastErrMsg();
  h.player.Resume();
  ASSERT_TRUE(h.RunUntilState(S::psPause, 2));
  EXPECT_EQ(h.states, (std::vector<S>{S::psPlay, S::psPause, S::psResume, S::psEnd, S::psPause}));
  ASSERT_GE(h.positions.size(), 2u);
  EXPECT_GE(*std::max_element(h.positions.begin(), h.positions.end()), 4 * kShortBandMicros);
  // The rewind is reported, also without pictures, so a slider follows it;
  // paused before the seek, it lands on the start exactly.
  EXPECT_TRUE(h.RunUntil([&] { return h.positions.back() == 0; })) << h.positions.back();
  if (c.video) {
    // Every picture was shown, in order, then the first one again.
    ASSERT_TRUE(h.RunUntil([&] { return h.sink.Last()->pts == 0 && h.sink.Count() > 1; }));
    const std::vector<int64_t> shown = h.sink.Positions();
    EXPECT_GE(shown.size(), kShortClipPictures + 1u);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end() - 1));
    EXPECT_EQ(CentreBand(h.player.CurrentFrame()), static_cast<int>(Band::Red));
  }
  EXPECT_TRUE(h.player.Paused());
  EXPECT_TRUE(h.logs.empty());
}

INSTANTIATE_TEST_SUITE_P(Clips, PlayerPlay,
                         testing::Values(PlayCase{"SoundAndVideo", true, true}, PlayCase{"VideoOnly", true, false},
                                         PlayCase{"SoundOnly", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SeekCase {
  const char* name;
  int64_t target;
  TSeekFlags flags;
  Band band;
};

class PlayerSeek : public testing::TestWithParam<SeekCase> {};

TEST_P(PlayerSeek, ShowsThePictureAtTheTargetWhilePaused) {
  const SeekCase& c = GetParam();
  PlayerHarness h;
  ASSERT_TRUE(h.Open(ColourBandsClip())) << h.player.LastErrMsg();
  ASSERT_TRUE(h.RunUntilState(S::psPause));
  h.player.Seek(c.target, c.flags);
  ASSERT_TRUE(h.RunUntil([&] { return h.sink.Count() >= 2; }));
  EXPECT_EQ(CentreBand(h.player.CurrentFrame()), static_cast<int>(c.band));
  EXPECT_EQ(CentreBand(*h.sink.Last()), static_cast<int>(c.band));
  EXPECT_TRUE(h.player.Paused());
  EXPECT_EQ(h.states, (std::vector<S>{S::psPlay, S::psPause}));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, PlayerSeek,
    testing::Values(SeekCase{"ThreeQuartersExact", 3750000, sfAny, Band::White},
                    SeekCase{"ThreeQuartersKey", 3750000, 0, Band::White},
                    SeekCase{"InsideGreen", 1500000, sfAny, Band::Green},
                    SeekCase{"LastPicture", 4960000, sfAny, Band::Black},
                    SeekCase{"BeforeTheStart", -2000000, sfAny, Band::Red},
                    SeekCase{"PastTheEndToKey", 99000000, 0, Band::Black}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerSeekSoundOnly, ReportsTheTargetWhilePaused) {
  PlayerHarness h;
  ASSERT_TRUE(h.Open(ColourBandsClip(false, true))) << h.player.LastErrMsg();
  ASSERT_TRUE(h.RunUntilState(S::psPause));
  h.player.Seek(2500000, sfAny);
  EXPECT_TRUE(h.RunUntil([&] { return h.positions.back() == 2500000; })) << h.positions.back();
  EXPECT_TRUE(h.player.Paused());
}

TEST(PlayerSeekUnknownDuration, NegativeTargetLandsOnTheFirstPicture) {
  PlayerHarness h;
  ASSERT_TRUE(h.Open(RawM4vClip())) << h.player.LastErrMsg();
  h.player.Seek(-5000000, sfAny);
  ASSERT_TRUE(h.RunUntil([&] { return h.sink.Count() >= 2; }));
  EXPECT_EQ(h.sink.Last()->pts, 0);
}

// x264 clips of 8 s with sound: one key picture (x264's default interval is
// longer than the clip), or one each second.
std::string X264Clip(int keyInterval) {
  return MakeClipFromArgs("x264-key" + std::to_string(keyInterval) + ".mp4",
                          "-f lavfi -i testsrc2=s=160x120:r=25:d=8 -f lavfi -i sine=f=440:d=8 -c:v libx264 -g " +
                              std::to_string(keyInterval) + " -sc_threshold 0 -pix_fmt yuv420p -c:a aac");
}

constexpr int64_t kPicture = 40000;

struct LandCase {
  const char* name;
  int keyInterval;
  std::vector<int64_t> targets;  // one after the other without waiting
  bool playing;  // as the slider's release does: pause, seek, resume
};

class PlayerSeekLands : public testing::TestWithParam<LandCase> {};

TEST_P(PlayerSeekLands, ShowsFromTheTargetNotFromTheKeyPictureBefore) {
  const LandCase& c = GetParam();
  PlayerHarness h;
  ASSERT_TRUE(h.Open(X264Clip(c.keyInterval))) << h.player.LastErrMsg();
  ASSERT_TRUE(h.RunUntilState(S::psPause));
  const size_t before = h.sink.Count();
  for (int64_t target : c.targets) {
    h.player.Pause();
    h.player.Seek(target, 0);
    if (c.playing) h.player.Resume();
  }
  const int64_t last = c.targets.back();
  const auto landed = [&] { return !h.positions.empty() && std::llabs(h.positions.back() - last) <= kPicture; };
  if (c.playing)
    ASSERT_TRUE(h.RunUntil([&] { return h.sink.Last()->pts >= last + 300000; }));
  else
    ASSERT_TRUE(h.RunUntil(landed)) << h.positions.back();
  const std::vector<int64_t> all = h.sink.Positions();
  const std::vector<int64_t> shown(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  ASSERT_FALSE(shown.empty());
  // The last seek's pictures: the run at the end that plays forward from it.
  auto at = shown.end();
  while (at != shown.begin() && *(at - 1) >= last - kPicture && (at == shown.end() || *(at - 1) <= *at)) --at;
  ASSERT_NE(at, shown.end());
  EXPECT_LE(*at, last + kPicture) << "the first picture at the last target";
  // Nothing decoded on the way from a key picture to a target is shown, nor,
  // once the seek is asked for, anything of the old position, however late
  // the read thread gets to it.
  const int64_t first = *std::min_element(c.targets.begin(), c.targets.end());
  for (auto it = shown.begin(); it != at; ++it) EXPECT_GE(*it, first - kPicture) << *it;
  EXPECT_GE(h.positions.back(), last - kPicture);
  EXPECT_EQ(h.player.Paused(), !c.playing);
}

INSTANTIATE_TEST_SUITE_P(
    Clips, PlayerSeekLands,
    testing::Values(LandCase{"OneKeyPaused", 250, {4000000}, false},
                    LandCase{"OneKeyReleasedAtHalf", 250, {4000000}, true},
                    LandCase{"OneKeyReleasedAtThreeQuarters", 250, {6000000}, true},
                    LandCase{"KeyEachSecondReleased", 25, {4100000}, true},
                    LandCase{"TwoSeeksPaused", 250, {2000000, 6000000}, false},
                    LandCase{"TwoSeeksReleased", 250, {6000000, 2000000}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture stored on its side shows, and snaps, the right way up.
class PlayerUpright : public testing::TestWithParam<int> {};

TEST_P(PlayerUpright, ShowsAndSnapsThePictureUpright) {
  const int degrees = GetParam();
  const UprightHalves want = UprightHalvesOf(degrees);
  PlayerHarness h;
  ASSERT_TRUE(h.Open(TurnedClip(degrees))) << h.player.LastErrMsg();
  EXPECT_EQ(h.events, (std::vector<std::string>{"open 1.00 " + std::to_string(want.width) + "x" +
                                                std::to_string(want.height)}));
  const auto upright = [&](const RgbImage& image) {
    return ShowsHalves(image.pixels.data(), image.width, image.height, want);
  };
  RgbImage frame = h.player.CurrentFrame();
  EXPECT_EQ(frame.width, want.width);
  EXPECT_EQ(frame.height, want.height);
  EXPECT_TRUE(upright(frame));
  // Fitted into the screen with the upright shape.
  const auto shown = h.sink.Last();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->height, 136);
  EXPECT_NEAR(shown->width, 136 * want.width / want.height, 1);
  EXPECT_TRUE(upright(*shown));
  // Pictures of the playing threads too.
  ASSERT_TRUE(h.RunUntilState(S::psPause));
  h.player.Seek(600000, sfAny);
  ASSERT_TRUE(h.RunUntil([&] { return h.sink.Count() >= 2; }));
  EXPECT_TRUE(upright(*h.sink.Last()));
  frame = h.player.CurrentFrame();
  EXPECT_EQ(frame.width, want.width);
  EXPECT_TRUE(upright(frame));
}

INSTANTIATE_TEST_SUITE_P(Turns, PlayerUpright, testing::Values(90, 180, 270),
                         [](const auto& info) { return std::to_string(info.param); });

TEST(PlayerStop, StopsWhilePlayingAndReportsNothingAfter) {
  PlayerHarness h;
  ASSERT_TRUE(h.Open(ColourBandsClip())) << h.player.LastErrMsg();
  h.player.Resume();
  ASSERT_TRUE(h.RunUntil([&] { return !h.positions.empty() && h.positions.back() >= 200000; }));
  h.player.Stop(true);
  // Reported before Stop returned, as the last report.
  EXPECT_EQ(h.states.back(), S::psStop);
  EXPECT_FALSE(h.player.IsOpen());
  EXPECT_TRUE(h.player.CurrentFrame().Empty());
  const size_t shown = h.sink.Count();
  EXPECT_EQ(h.player.Reports().WaitAndDrain(std::chrono::milliseconds(300)), 0u);
  EXPECT_EQ(h.sink.Count(), shown);
  // A stop with nothing open reports nothing.
  h.player.Stop(true);
  EXPECT_EQ(h.StateCount(S::psStop), 1u);
  // Calls with nothing open do nothing.
  h.player.Resume();
  h.player.Pause();
  h.player.Seek(1000000, sfAny);
  EXPECT_EQ(h.player.Reports().Drain(), 0u);
}

TEST(PlayerStop, AnotherOpenStopsTheFileFirst) {
  PlayerHarness h;
  ASSERT_TRUE(h.Open(ColourBandsClip())) << h.player.LastErrMsg();
  h.player.Resume();
  ASSERT_TRUE(h.RunUntil([&] { return h.positions.size() >= 3; }));
  h.events.clear();
  ASSERT_TRUE(h.Open(ColourBandsClip(true, false)));
  ASSERT_TRUE(h.RunUntilState(S::psPause, 2));
  EXPECT_EQ(h.events, (std::vector<std::string>{"Stop", "open 5.00 160x120", "Play", "Pause"}));
}

TEST(PlayerStop, DestroyedWhilePlaying) {
  auto h = std::make_unique<PlayerHarness>();
  ASSERT_TRUE(h->Open(ColourBandsClip())) << h->player.LastErrMsg();
  h->player.Resume();
  ASSERT_TRUE(h->RunUntil([&] { return h->positions.size() >= 3; }));
  h.reset();
}

struct BadCase {
  const char* name;
  std::function<std::string()> make;
};

std::string WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = MediaDir() + "/" + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

class PlayerBadInput : public testing::TestWithParam<BadCase> {};

TEST_P(PlayerBadInput, FailsWithTheReasonAndLeavesNothingOpen) {
  PlayerHarness h;
  // Something open before: the failed open still stopped it.
  ASSERT_TRUE(h.Open(ColourBandsClip()));
  const std::string path = GetParam().make();
  EXPECT_FALSE(h.Open(path));
  EXPECT_NE(h.player.LastErrMsg().find(path), std::string::npos) << h.player.LastErrMsg();
  EXPECT_FALSE(h.player.IsOpen());
  EXPECT_TRUE(h.player.CurrentFrame().Empty());
  EXPECT_EQ(h.events, (std::vector<std::string>{"open 5.00 160x120", "Play", "Pause", "Stop"}));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PlayerBadInput,
    testing::Values(BadCase{"Missing", [] { return MediaDir() + "/no-such-clip.mkv"; }},
                    BadCase{"Empty", [] { return WriteFile("empty.mkv", ""); }},
                    BadCase{"Text", [] { return WriteFile("notes.mp4", "just some words, not a video\n"); }},
                    BadCase{"Noise", [] {
                              std::string bytes(64 * 1024, '\0');
                              unsigned v = 12345;
                              for (char& b : bytes) b = static_cast<char>((v = v * 1103515245 + 12345) >> 16);
                              return WriteFile("noise.avi", bytes);
                            }}),
    [](const auto& info) { return std::string(info.param.name); });

// A playlist (named .mp4) that names a FIFO: the open is refused at once
// instead of waiting in the kernel for a writer. In a child process under an
// alarm, so that a hang fails the test instead of stalling the suite.
TEST(PlayerBadInput, PlaylistNamingAFifoIsRefusedWithoutWaiting) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ::alarm(20);
        const std::string fifo = MediaDir() + "/segment-fifo.ts";
        if (::mkfifo(fifo.c_str(), 0600) != 0) std::_Exit(3);
        const std::string list = WriteFile(
            "list.mp4", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\nsegment-fifo.ts\n#EXT-X-ENDLIST\n");
        PlayerHarness h;
        const bool opened = h.Open(list);
        const bool named = h.player.LastErrMsg().find("Not a regular file: " + fifo) != std::string::npos;
        if (opened || !named) std::fprintf(stderr, "%s\n", h.player.LastErrMsg().c_str());
        std::_Exit(!opened && named && !h.player.IsOpen() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(PlayerDamagedInput, TruncatedFilePlaysWhatIsLeftToTheEnd) {
  const std::string whole = ShortColourBandsClip();
  std::ifstream in(whole, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string path = WriteFile("cut.mkv", bytes.substr(0, bytes.size() / 2));
  PlayerHarness h;
  ASSERT_TRUE(h.Open(path)) << h.player.LastErrMsg();
  h.player.Resume();
  ASSERT_TRUE(h.RunUntilState(S::psEnd));
  EXPECT_GT(h.sink.Count(), kShortClipPictures / 4u);
}

// While alive, no SDL sound device opens.
class NoSoundDevice {
 public:
  NoSoundDevice() {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    had_ = before != nullptr;
    if (had_) saved_ = before;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  }
  ~NoSoundDevice() {
    if (had_)
      setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }

 private:
  bool had_ = false;
  std::string saved_;
};

TEST(PlayerSound, PlaysSilentlyWithOneLineWhenNoDeviceOpens) {
  NoSoundDevice noDevice;
  PlayerHarness h;
  ASSERT_TRUE(h.Open(ShortColourBandsClip(false, true))) << h.player.LastErrMsg();
  h.player.Resume();
  EXPECT_TRUE(h.RunUntilState(S::psEnd));
  ASSERT_EQ(h.logs.size(), 1u);
  EXPECT_NE(h.logs[0].find("playing without sound"), std::string::npos);
  // Played to the end (the rewind that the end starts may be reported already).
  EXPECT_GE(*std::max_element(h.positions.begin(), h.positions.end()), 4 * kShortBandMicros);
}

// Times any thread of this process went to sleep so far (a poll counts once
// per round; being preempted under load does not count).
long ThreadSleeps() {
  long total = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream status(task.path() / "status");
    std::string line;
    while (std::getline(status, line))
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) total += std::stol(line.substr(line.find(':') + 1));
  }
  return total;
}

class PlayerIdle : public testing::TestWithParam<PlayCase> {};

// The preview stays open, paused, while conversions run beside it: its
// threads must sleep rather than poll. Without a sound device (our own
// pacer instead of SDL's thread), nothing of ours wakes at all once the
// queues have filled: the test waits for a quarter of a second without
// wakes. A 10 ms poll alone would give 25 in every such span, so a player
// that polls never gets there and fails at the guard.
TEST_P(PlayerIdle, PausedPlayerSleeps) {
  const PlayCase& c = GetParam();
  NoSoundDevice noDevice;
  PlayerHarness h;
  ASSERT_TRUE(h.Open(ShortColourBandsClip(c.video, c.audio))) << h.player.LastErrMsg();
  ASSERT_TRUE(h.RunUntilState(S::psPause));
  const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool asleep = false;
  while (!asleep && std::chrono::steady_clock::now() < guard) {
    const long before = ThreadSleeps();
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    asleep = ThreadSleeps() - before <= 3;
  }
  EXPECT_TRUE(asleep);
  // It still plays from where it slept.
  h.player.Resume();
  EXPECT_TRUE(h.RunUntil([&] { return !h.positions.empty() && h.positions.back() >= 2 * kShortBandMicros; }));
}

INSTANTIATE_TEST_SUITE_P(Clips, PlayerIdle,
                         testing::Values(PlayCase{"SoundAndVideo", true, true}, PlayCase{"VideoOnly", true, false},
                                         PlayCase{"SoundOnly", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerSound, MuteAndVolumeHoldAcrossOpens) {
  PlayerHarness h;
  h.player.SetMute(true);
  h.player.SetAudioVolume(200);
  ASSERT_TRUE(h.Open(ColourBandsClip()));
  ASSERT_TRUE(h.Open(ColourBandsClip(false, true)));
  EXPECT_TRUE(h.player.Mute());
  EXPECT_EQ(h.player.AudioVolume(), 128);
}

}  // namespace
}  // namespace orbanu::test

namespace orbanu::test {
namespace {

// The player's sound (SDL) leaves the process's signals alone, so that the
// program still ends on them.
TEST(PlayerSound, LeavesTheSignalsAlone) {
  constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
  struct sigaction before[3] = {};
  for (size_t i = 0; i < 3; ++i) sigaction(kSignals[i], nullptr, &before[i]);
  PlayerHarness h;
  ASSERT_TRUE(h.Open(MakeClip({.name = "player-signals", .seconds = 1})));
  for (const std::string& line : h.logs) EXPECT_EQ(line.find("No audio device"), std::string::npos) << line;
  for (size_t i = 0; i < 3; ++i) {
    struct sigaction now {};
    sigaction(kSignals[i], nullptr, &now);
    EXPECT_EQ(now.sa_handler, before[i].sa_handler) << "signal " << kSignals[i];
  }
}

}  // namespace
}  // namespace orbanu::test
