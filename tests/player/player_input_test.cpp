// What the player reads of a file that leaves something unknown or that
// FFmpeg's own decoder refuses: a frame without a time has none (no figure
// made up from the lowest timestamp), and an Ogg Vorbis of an old setup
// header plays to its end through libvorbis, with one log line.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "player/player_input.h"
#include "player_harness.h"
#include "support/old_vorbis.h"
#include "support/test_media.h"
#include "support/unreadable_media.h"

namespace orbanu::test {
namespace {

TEST(PlayerInputTimes, AFrameWithoutATimeHasNone) {
  ClipSpec clip;
  clip.name = "player-input-times";
  clip.ext = ".ts";  // its times start past 0
  clip.audioArgs = "-c:a mp2";
  const std::string file = MakeClip(clip);
  ASSERT_FALSE(file.empty());
  PlayerInput in;
  std::string error;
  ASSERT_TRUE(OpenPlayerInput(file, in, error)) << error;
  ASSERT_GT(in.startTime, 0);
  for (const int stream : {in.videoIndex, in.audioIndex}) {
    ASSERT_GE(stream, 0);
    EXPECT_EQ(in.Micros(stream, AV_NOPTS_VALUE), AV_NOPTS_VALUE);
  }
}

TEST(PlayerOtherDecoder, AnOldVorbisSetupPlaysToItsEndThroughLibvorbis) {
  const std::string file = OldVorbisFile();
  ASSERT_FALSE(file.empty());
  PlayerHarness h(false);
  ASSERT_TRUE(h.Open(file, false)) << h.player.LastErrMsg();
  ASSERT_TRUE(h.RunUntilState(TPlayState::psEnd));
  EXPECT_EQ(std::count_if(h.logs.begin(), h.logs.end(),
                          [](const std::string& line) { return line.find("libvorbis") != std::string::npos; }),
            1);
}

// A file whose pictures or sound cannot be read beside the other plays what
// it can, and the log names what is left out and why.
TEST(PlayerLeftOut, TheLogNamesTheStreamThatDoesNotPlay) {
  const struct {
    std::string file;
    const char* line;  // of the log
    bool picture;      // shown
  } cases[] = {
      {Mp4PictureSetupZeroed(), "stream 0 (video, h264) gives no picture that can be read", false},
      {Mp4PictureSetupRenamedFree(), "stream 0 (video, h264) cannot be read", false},
      {MkvSoundSetupVoided(), "stream 1 (audio, vorbis) cannot be read", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_FALSE(c.file.empty());
    PlayerHarness h;
    ASSERT_TRUE(h.Open(c.file)) << h.player.LastErrMsg();
    EXPECT_EQ(h.sink.Count(), c.picture ? 1u : 0u);
    ASSERT_TRUE(h.RunUntil([&] { return !h.logs.empty(); }));
    EXPECT_EQ(std::count_if(h.logs.begin(), h.logs.end(),
                            [&](const std::string& line) {
                              return line.find(c.line) != std::string::npos &&
                                     line.find("left out") != std::string::npos;
                            }),
              1);
  }
}

}  // namespace
}  // namespace orbanu::test
