// Pictures in, pictures out: catalog formats give as many pictures as the
// ffmpeg tool does for the same settings, with and without a change of the
// frame rate, down to inputs of a single picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "engine_harness.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

enum class Input { kFiftyPictures, kSlideshow, kPng, kWebm, kStillWithSound };

const char* InputName(Input input) {
  switch (input) {
    case Input::kFiftyPictures: return "fifty";
    case Input::kSlideshow: return "slideshow";
    case Input::kPng: return "png";
    case Input::kWebm: return "webm";
    case Input::kStillWithSound: return "still";
  }
  return "";
}

// Made with the ffmpeg tool once per test program.
std::string InputFile(Input input) {
  static std::map<Input, std::string> made;
  if (auto found = made.find(input); found != made.end()) return found->second;
  ClipSpec clip;
  clip.name = std::string("count-") + InputName(input);
  std::string path;
  switch (input) {
    case Input::kFiftyPictures:  // 2 s at 25 fps
      clip.seconds = 2;
      path = MakeClip(clip);
      break;
    case Input::kSlideshow:  // 3 pictures at 0.5 fps with 6 s of sound
      clip.seconds = 6;
      clip.frameRate = "0.5";
      path = MakeClip(clip);
      break;
    default: {
      const std::string folder = MakeFolder("count-inputs");
      const char* args = input == Input::kPng    ? "-frames:v 1 pic.png"
                         : input == Input::kWebm ? "-frames:v 1 -c:v libvpx-vp9 pic.webm"
                                                 : "-f lavfi -i sine=duration=3 -frames:v 1 -c:v mpeg4 -c:a pcm_s16le "
                                                   "still.mkv";
      const std::string cmd = "cd '" + folder +
                              "' && ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "
                              "testsrc2=size=160x120 " +
                              args;
      EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
      path = folder + "/" + std::string(args).substr(std::string(args).rfind(' ') + 1);
    }
  }
  return made[input] = path;
}

struct CountCase {
  const char* name;
  Input input;
  const char* ext;
  void (*set)(TOutputOptions&);  // the fields a job row of the format gives
  const char* ffmpegArgs;         // the same settings for the ffmpeg tool
};

void XvidAvi(TOutputOptions& o) {
  o.VideoCodec = "mpeg4";
  o.VideoTag = "XVID";
  o.AudioCodec = "libmp3lame";
  o.FrameRate = DecimalNumber{25, 0};
}
void IphoneMp4(TOutputOptions& o) {
  o.VideoCodec = "libx264";
  o.VideoPreset = "libx264-default";
  o.AudioCodec = "libfaac";
  o.FrameSize = PictureSize{480, 320};
  o.FrameRate = DecimalNumber{2997, 2};
}
void DvdNtsc(TOutputOptions& o) {
  o.TargetType = TTargetType::ttDVD;
  o.NormType = TNormType::ntNTSC;
}
void Wmv(TOutputOptions& o) {
  o.VideoCodec = "wmv2";
  o.AudioCodec = "wmav2";
  o.FrameRate = DecimalNumber{2997, 2};
}
void Flv(TOutputOptions& o) {
  o.AudioCodec = "libmp3lame";
  o.AudioSampleRate = 22050;
  o.FrameRate = DecimalNumber{25, 0};
}
void Mobile3gp(TOutputOptions& o) {
  o.VideoCodec = "h263";
  o.AudioCodec = "libfaac";
  o.FrameSize = PictureSize{176, 144};
  o.FrameRate = DecimalNumber{12, 0};
  o.AudioSampleRate = 32000;
}
void H264Mp4(TOutputOptions& o) {
  o.VideoCodec = "libx264";
  o.VideoPreset = "libx264-default";
  o.AudioCodec = "libfaac";
  o.FrameRate = DecimalNumber{25, 0};
}

// A frame rate is given to the ffmpeg tool as its fps filter: with -r alone
// the tool (5.1) repeats the last picture once or twice when it lowers the
// rate (22 pictures for 2 s at 10 fps).
const CountCase kCases[] = {
    {"xvid_avi", Input::kFiftyPictures, ".avi", XvidAvi, "-c:v mpeg4 -vf fps=25 -an"},
    {"iphone_mp4_2997", Input::kFiftyPictures, ".mp4", IphoneMp4, "-c:v libx264 -vf fps=30000/1001 -s 480x320 -an"},
    {"dvd_pal", Input::kFiftyPictures, ".mpg", DvdPal, "-target pal-dvd -an"},
    {"dvd_ntsc", Input::kFiftyPictures, ".mpg", DvdNtsc, "-target ntsc-dvd -vf fps=30000/1001 -an"},
    {"wmv_2997", Input::kFiftyPictures, ".wmv", Wmv, "-c:v wmv2 -vf fps=30000/1001 -an"},
    {"flv", Input::kFiftyPictures, ".flv", Flv, "-c:v flv1 -vf fps=25 -an"},
    {"mobile_3gp_12", Input::kFiftyPictures, ".3gp", Mobile3gp, "-c:v h263 -s 176x144 -vf fps=12 -an"},
    {"slideshow_mp4", Input::kSlideshow, ".mp4", H264Mp4, "-c:v libx264 -vf fps=25 -an"},
    {"slideshow_dvd", Input::kSlideshow, ".mpg", DvdPal, "-target pal-dvd -an"},
    {"png_mp4", Input::kPng, ".mp4", H264Mp4, "-c:v libx264 -vf fps=25"},
    {"png_avi", Input::kPng, ".avi", XvidAvi, "-c:v mpeg4 -vf fps=25"},
    {"webm_mp4", Input::kWebm, ".mp4", H264Mp4, "-c:v libx264 -vf fps=25"},
    {"still_with_sound_mp4", Input::kStillWithSound, ".mp4", H264Mp4, "-c:v libx264 -vf fps=25 -c:a aac"},
};

int VideoFrames(const std::string& path) {
  const DecodedFile f = DecodeOutput(path);
  const DecodedStream* v = f.Find("video");
  return v ? v->frames : -1;
}

class FrameCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(FrameCount, SameAsTheFfmpegTool) {
  const CountCase& c = GetParam();
  const std::string in = InputFile(c.input);
  ASSERT_FALSE(in.empty());
  const std::string folder = MakeFolder(std::string("count-") + c.name);
  SideBySide out;
  ASSERT_TRUE(ConvertSideBySide(in, folder, c.ext, c.ffmpegArgs, c.set, out));

  const int expected = VideoFrames(out.theirs);
  ASSERT_GT(expected, 0) << c.ffmpegArgs;
  EXPECT_EQ(VideoFrames(out.ours), expected);
  if (std::string(c.name) == "xvid_avi") {
    EXPECT_EQ(expected, 50);
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, FrameCount, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
