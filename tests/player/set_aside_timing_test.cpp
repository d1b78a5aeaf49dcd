// Files whose headers state timing that no recording has play as the
// conversion writes them: every picture one twenty-fifth of a second after
// the one before, beside the sound, for the length the sound lasts.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "player_harness.h"
#include "support/patched_media.h"
#include "support/test_media.h"
#include "support/timing_clips.h"

namespace orbanu::test {
namespace {

constexpr int64_t kPictureMicros = 40000;
// The player plays in real time: its files are shorter than the engine's.
constexpr int kSeconds = 3;

class PlayerTimingBesideSound : public testing::TestWithParam<TimingCase> {};

TEST_P(PlayerTimingBesideSound, PlaysEveryPictureInTurnBesideTheSound) {
  const std::string in = TimingInput(GetParam(), kSeconds);
  ASSERT_FALSE(in.empty());
  PlayerHarness h(false);
  ASSERT_TRUE(h.Open(in)) << h.player.LastErrMsg();
  // The slider spans what the file holds.
  EXPECT_NEAR(h.player.Duration() / 1e6, kSeconds, 0.5);
  h.player.Resume();
  ASSERT_TRUE(h.RunUntilState(TPlayState::psEnd)) << h.sink.Count() << " pictures shown";

  // The input's last packet repeats the picture before it without coding one.
  const std::vector<int64_t> shown = h.sink.Positions();
  EXPECT_NEAR(static_cast<double>(shown.size()), TimingPictures(kSeconds) - 1, 2);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 0);
  // In turn, none more than two pictures after the one before (the files
  // as made leave the second picture's place empty), to the end.
  std::string outOfStep;
  for (size_t i = 1; i < shown.size(); ++i)
    if (shown[i] <= shown[i - 1] || shown[i] - shown[i - 1] > 2 * kPictureMicros)
      outOfStep += " " + std::to_string(shown[i - 1]) + "->" + std::to_string(shown[i]);
  EXPECT_EQ(outOfStep, "");
  EXPECT_NEAR(shown.back() / 1e6, kSeconds, 0.1);
  ASSERT_FALSE(h.positions.empty());
  const int64_t furthest = *std::max_element(h.positions.begin(), h.positions.end());
  EXPECT_NEAR(furthest / 1e6, kSeconds, 0.5);
}

// Paused, a seek shows the picture of the target's time and reports the
// target.
TEST_P(PlayerTimingBesideSound, ASeekShowsThePictureOfItsTime) {
  const std::string in = TimingInput(GetParam(), kSeconds);
  ASSERT_FALSE(in.empty());
  PlayerHarness h(false);
  ASSERT_TRUE(h.Open(in)) << h.player.LastErrMsg();
  constexpr int64_t kTarget = 2000000;
  h.player.Seek(kTarget, 0);
  ASSERT_TRUE(h.RunUntil([&] { return h.sink.Count() > 1; }));
  EXPECT_NEAR(static_cast<double>(h.sink.Last()->pts), kTarget, 2 * kPictureMicros);
  ASSERT_TRUE(h.RunUntil([&] { return !h.positions.empty() && h.positions.back() == h.sink.Last()->pts; }))
      << h.positions.back();
}

// Pictures alone whose header states a million a second play at the usual
// rate, 25 a second, as the conversion writes them.
TEST(PlayerImpossiblePictureRate, PlaysThePicturesAtTheUsualRate) {
  constexpr int kPictures = 50;
  const std::string made = MakeClipFromArgs(
      "player-rate-plain.avi", "-f lavfi -i testsrc=size=160x120:rate=25 -frames:v 50 -c:v mpeg4 -q:v 8");
  ASSERT_FALSE(made.empty());
  const std::string in = WithAviStreamTiming(made, "vids", 1, 1000000, "player-rate-1000000.avi");
  ASSERT_FALSE(in.empty());
  PlayerHarness h(false);
  ASSERT_TRUE(h.Open(in)) << h.player.LastErrMsg();
  h.player.Resume();
  ASSERT_TRUE(h.RunUntilState(TPlayState::psEnd));
  std::vector<int64_t> each;
  for (int i = 0; i < kPictures; ++i) each.push_back(i * kPictureMicros);
  EXPECT_EQ(h.sink.Positions(), each);
}

INSTANTIATE_TEST_SUITE_P(Inputs, PlayerTimingBesideSound, testing::ValuesIn(TimingCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
