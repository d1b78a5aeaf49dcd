// Slide shows convert whole: a picture lasts until the next one or the end
// of the sound, and the sound is kept from its start. A photo slide show
// (one picture every 5 s, x264's defaults) has a decoder that holds back the
// first picture until several have come, which a short analysis of the input
// never sees; one with a picture every 20 s and B-pictures gives its first
// pictures 40 s early, before any sound, and so does one without sound (in
// MKV, which stores no decoding times, its pictures' times follow the
// coder's order); an album cover is one picture as long as the song, and
// so is the cover picture a song's file carries (an MP3's ID3 picture, an
// M4A's cover).

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "logged_engine.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/song_clips.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

// The ffmpeg tool's inputs: small pictures, and a sine or a rising tone.
const char* const kFiveSeconds = "-f lavfi -i testsrc=size=160x120:rate=1/5:duration=30 -f lavfi -t 30 -i sine ";

struct Case {
  const char* name;
  const char* clip;  // file name of the slide show
  const char* args;  // what the ffmpeg tool makes it of
  double seconds;    // of its sound, and of its pictures shown
  double startHz;    // the pitch of its sound's first second; 0: no sound
  const char* ext;   // of the output; MP4 drops sound whose times fall before the start
  std::optional<DecimalNumber> frameRate;  // of the output; none: the input's
  double outputFps;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const std::string kSlides = std::string(kFiveSeconds) + "-c:v libx264 -pix_fmt yuv420p -c:a aac -shortest";
const std::string kSparse = std::string("-f lavfi -i testsrc=size=160x120:rate=1/20 ") + RisingToneInput() +
                            "-t 60 -c:v libx264 -bf 3 -c:a aac -b:a 64k -shortest";
const std::string kSilent = "-f lavfi -i testsrc=size=160x120:rate=1/20 -t 60 -c:v libx264 -bf 3";
const std::string kCover = std::string("-f lavfi -i testsrc=size=160x120:rate=1/30 ") + RisingToneInput() +
                           "-t 30 -c:v libx264 -c:a aac -b:a 64k -shortest";

constexpr DecimalNumber k25Fps{25, 0};

const Case kCases[] = {
    {"mkv_at_25_fps", "slides.mkv", kSlides.c_str(), 30, 440, ".avi", k25Fps, 25},
    {"mkv_at_its_own_rate", "slides.mkv", kSlides.c_str(), 30, 440, ".avi", std::nullopt, 1.0 / 5},
    {"mp4_at_25_fps", "slides.mp4", kSlides.c_str(), 30, 440, ".avi", k25Fps, 25},
    {"mp4_b_pictures_20_s_apart", "sparse-20.mp4", kSparse.c_str(), 60, 101, ".mp4", k25Fps, 25},
    {"mkv_b_pictures_20_s_apart", "sparse-20.mkv", kSparse.c_str(), 60, 101, ".mp4", k25Fps, 25},
    {"mp4_pictures_only_20_s_apart", "silent-20.mp4", kSilent.c_str(), 60, 0, ".mp4", k25Fps, 25},
    {"mp4_album_cover", "cover-30.mp4", kCover.c_str(), 30, 101, ".mp4", k25Fps, 25},
    {"mp3_with_a_cover_picture", "song-cover.mp3", Mp3WithCoverArgs().c_str(), 10, 101, ".mp4", k25Fps, 25},
    {"m4a_with_a_cover_picture", "song-cover.m4a", M4aWithCoverArgs().c_str(), 10, 101, ".mp4", k25Fps, 25},
};

class SlideShow : public ::testing::TestWithParam<Case> {};

TEST_P(SlideShow, ConvertsWhole) {
  const Case& c = GetParam();
  const std::string in = MakeClipFromArgs(c.clip, c.args);
  ASSERT_FALSE(in.empty());
  const std::string out = MakeFolder(std::string("slides-") + c.name) + "/out" + c.ext;
  LoggedEngine e;
  TOutputOptions options = QuickOptions();
  options.FrameRate = c.frameRate;
  ASSERT_TRUE(e.Convert(in, out, options)) << e.engine.LastErrMsg();
  ASSERT_TRUE(e.end.Finished) << e.end.ExceptionMsg;
  EXPECT_FALSE(e.end.EndedEarly);
  EXPECT_NEAR(e.end.StatedDuration / 1e6, c.seconds, 0.1);
  // A picture shown for long is many output pictures, handed on as the
  // encoder takes them rather than heaped up at once.
  EXPECT_EQ(e.LinesWith({"buffers queued"}), 0);

  const DecodedFile decoded = DecodeOutput(out);
  const DecodedStream* video = decoded.Find("video");
  ASSERT_NE(video, nullptr);
  EXPECT_NEAR(video->frames, c.seconds * c.outputFps, 2);
  if (c.startHz == 0) return;
  const DecodedStream* audio = decoded.Find("audio");
  ASSERT_NE(audio, nullptr);
  EXPECT_NEAR(DecodedSoundSeconds(out), c.seconds, 0.1);
  EXPECT_NEAR(audio->startCrossings / 2.0, c.startHz, c.startHz / 20) << "the sound does not start where it did";
}

INSTANTIATE_TEST_SUITE_P(Inputs, SlideShow, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
