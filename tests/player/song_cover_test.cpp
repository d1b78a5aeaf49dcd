// A song whose file carries a cover picture shows the cover in the video
// area, from the open to the end of its sound; the cover is what a
// snapshot takes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "player_harness.h"
#include "support/patched_media.h"
#include "support/song_clips.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

struct CoverCase {
  const char* name;
  const char* file;
  const std::string& (*args)();
};

void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

// How far apart two pictures of the same size are, on average per byte.
double MeanDifference(const std::string& a, const std::vector<uint8_t>& b) {
  if (a.size() != b.size() || a.empty()) return 255;
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += std::abs(static_cast<uint8_t>(a[i]) - b[i]);
  return sum / static_cast<double>(a.size());
}

class PlayerSongCover : public testing::TestWithParam<CoverCase> {};

TEST_P(PlayerSongCover, ShowsTheCoverWhileTheSongPlaysToItsEnd) {
  const CoverCase& c = GetParam();
  const std::string song = MakeClipFromArgs(c.file, c.args());
  ASSERT_FALSE(song.empty());
  // The cover as the ffmpeg tool decodes it.
  const std::string cover = ReadFile(MakeFromClip(song, "-an -frames:v 1 -pix_fmt rgb24 -f rawvideo", ".rgb"));
  ASSERT_EQ(cover.size(), static_cast<size_t>(kCoverWidth) * kCoverHeight * 3);

  PlayerHarness h(false);
  ASSERT_TRUE(h.Open(song)) << h.player.LastErrMsg();
  EXPECT_EQ(h.player.FrameWidth(), kCoverWidth);
  EXPECT_EQ(h.player.FrameHeight(), kCoverHeight);
  const auto expectCover = [&](const char* when) {
    const RgbImage frame = h.player.CurrentFrame();
    EXPECT_EQ(frame.width, kCoverWidth) << when;
    EXPECT_EQ(frame.height, kCoverHeight) << when;
    EXPECT_LT(MeanDifference(cover, frame.pixels), 3) << when;
  };
  expectCover("at the open");
  ASSERT_EQ(h.sink.Count(), 1u);
  EXPECT_EQ(h.sink.Last()->height, 136);  // fitted into the screen with the cover's shape

  h.player.Resume();
  ASSERT_TRUE(h.RunUntilState(TPlayState::psEnd));
  ASSERT_FALSE(h.positions.empty());
  EXPECT_NEAR(h.positions.back() / 1e6, kSongSeconds, 0.5);
  expectCover("at the end");
  // A seek keeps the cover; paused, the position lands on the target.
  h.player.Pause();
  h.player.Seek(5000000, 0);
  ASSERT_TRUE(h.RunUntil([&] { return h.positions.back() == 5000000; })) << h.positions.back();
  expectCover("after a seek");
}

INSTANTIATE_TEST_SUITE_P(Songs, PlayerSongCover,
                         testing::Values(CoverCase{"mp3", "song-cover.mp3", Mp3WithCoverArgs},
                                         CoverCase{"m4a", "song-cover.m4a", M4aWithCoverArgs}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
