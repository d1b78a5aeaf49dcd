// Transport-stream slide shows keep their pictures. The ffmpeg tool writes
// a slide show's pictures into the stream long after the sound of their
// time (its coder holds them back), so an analysis that reads the first
// seconds of the file sees sound only; the pictures are learnt from the
// file as far as it takes, and each is shown from its own time. Pictures
// dark and light in turn let the output tell when each one starts.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "logged_engine.h"
#include "media/probe/ff_probe.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr double kOutputFps = 25;
// Within an output picture of where the input puts it.
constexpr double kPictureTime = 0.1;

struct Case {
  const char* name;
  int every;    // seconds from one picture to the next
  int seconds;  // of the show
  bool sound;   // a rising tone beside the pictures
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string MakeShow(const Case& c) {
  std::string args = "-f lavfi -i \"color=c=black:size=" + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                     ":rate=1/" + std::to_string(c.every) + ",geq=lum=if(mod(N\\,2)\\,220\\,30):cb=128:cr=128\" ";
  if (c.sound) args += "-f lavfi -i 'aevalsrc=sin(2*PI*t*(100+t)):s=44100' -c:a aac -b:a 64k ";
  args += "-t " + std::to_string(c.seconds) + " -c:v libx264 -pix_fmt yuv420p";
  return MakeClipFromArgs(std::string("ts-show-") + c.name + ".ts", args);
}

class TsSlideShow : public ::testing::TestWithParam<Case> {};

TEST_P(TsSlideShow, TheAddKnowsItsPicturesAndLength) {
  const Case& c = GetParam();
  const std::string in = MakeShow(c);
  ASSERT_FALSE(in.empty());
  TAVProbe probe;
  ASSERT_TRUE(probe.LoadFile(in)) << probe.LastErrMsg();
  ASSERT_TRUE(probe.HasVideo());
  int video = 0;
  while (!probe.IsVideoStream(video)) ++video;
  EXPECT_EQ(probe.Stream(video).Width, kWidth);
  EXPECT_EQ(probe.Stream(video).Height, kHeight);
  EXPECT_NEAR(probe.FileStreamInfo().Duration / 1e6, c.seconds, 0.5);
}

TEST_P(TsSlideShow, ConvertsWithEachPictureAtItsTime) {
  const Case& c = GetParam();
  const std::string in = MakeShow(c);
  ASSERT_FALSE(in.empty());
  const std::string out = MakeFolder(std::string("ts-show-") + c.name) + "/out.mp4";
  LoggedEngine e;
  TOutputOptions options = QuickOptions();
  options.FrameRate = DecimalNumber{25, 0};
  ASSERT_TRUE(e.Convert(in, out, options)) << e.engine.LastErrMsg();
  ASSERT_TRUE(e.end.Finished) << e.end.ExceptionMsg;
  EXPECT_FALSE(e.end.EndedEarly);
  EXPECT_NEAR(e.end.StatedDuration / 1e6, c.seconds, 0.5);

  const DecodedFile decoded = DecodeOutput(out);
  const DecodedStream* pictures = decoded.Find("video");
  ASSERT_NE(pictures, nullptr) << "the pictures are lost";
  EXPECT_EQ(decoded.width, kWidth);
  EXPECT_NEAR(pictures->frames, c.seconds * kOutputFps, 2);
  EXPECT_NEAR(pictures->firstPictureSeconds, 0, kPictureTime);
  ASSERT_EQ(pictures->pictureChanges.size(), static_cast<size_t>(c.seconds / c.every - 1));
  for (size_t i = 0; i < pictures->pictureChanges.size(); ++i)
    EXPECT_NEAR(pictures->pictureChanges[i], static_cast<double>((i + 1) * c.every), kPictureTime) << "picture " << i + 1;
  if (!c.sound) return;
  const DecodedStream* sound = decoded.Find("audio");
  ASSERT_NE(sound, nullptr);
  EXPECT_NEAR(DecodedSoundSeconds(out), c.seconds, 0.1);
  EXPECT_NEAR(sound->startCrossings / 2.0, 101, 5) << "the sound does not start where it did";
}

const Case kCases[] = {
    {"sound_picture_every_4_s", 4, 60, true},
    {"sound_picture_every_20_s", 20, 60, true},
    {"pictures_only_every_20_s", 20, 180, false},
};

INSTANTIATE_TEST_SUITE_P(Inputs, TsSlideShow, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The slide show with sound without its pictures' packets: the stream is
// declared and nothing of it arrives.
std::string ShowWithoutPictures() {
  const std::string show = MakeShow(kCases[1]);
  if (show.empty()) return show;
  std::ifstream file(show, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  constexpr size_t kPacket = 188;
  constexpr int kPicturesPid = 0x100;  // the ffmpeg tool's first stream
  std::string kept;
  for (size_t at = 0; at + kPacket <= bytes.size(); at += kPacket) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    if (((p[1] & 0x1F) << 8 | p[2]) != kPicturesPid) kept.append(bytes, at, kPacket);
  }
  const std::string path = MakeFolder("ts-show-no-pictures") + "/show.ts";
  std::ofstream(path, std::ios::binary) << kept;
  return path;
}

TEST(TsSlideShowWithoutPictures, TheSoundConvertsAndTheLogSaysWhy) {
  const std::string in = ShowWithoutPictures();
  ASSERT_FALSE(in.empty());
  const std::string out = MakeFolder("ts-show-no-pictures-out") + "/out.mp4";
  LoggedEngine e;
  ASSERT_TRUE(e.Convert(in, out, QuickOptions())) << e.engine.LastErrMsg();
  ASSERT_TRUE(e.end.Finished) << e.end.ExceptionMsg;
  EXPECT_EQ(e.LinesWith({"video", "no picture", "left out"}), 1);
  const DecodedFile decoded = DecodeOutput(out);
  EXPECT_EQ(decoded.Find("video"), nullptr);
  EXPECT_NEAR(DecodedSoundSeconds(out), kCases[1].seconds, 0.1);
}

}  // namespace
}  // namespace orbanu::test
