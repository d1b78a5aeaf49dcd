// The pictures an output carries: the size the filters give, read back and
// checked by colour.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine_harness.h"
#include "output_probe.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

bool IsRed(DecodedFile::Rgb c) { return c.r > 190 && c.g < 70 && c.b < 70; }
bool IsBlue(DecodedFile::Rgb c) { return c.b > 190 && c.r < 70 && c.g < 70; }

std::string Ffmpeg(const std::string& args) {
  return "ffmpeg -nostdin -hide_banner -loglevel error -y " + args;
}

// 1 s, 25 fps, 640x360: the upper half red, the lower half blue.
std::string TwoColourClip() {
  static const std::string path = [] {
    const std::string out = MakeFolder("picture-inputs") + "/two-colour.mp4";
    const std::string cmd = Ffmpeg(
        "-filter_complex 'color=c=red:s=640x180:r=25:d=1[a];color=c=blue:s=640x180:r=25:d=1[b];[a][b]vstack' "
        "-c:v libx264 -pix_fmt yuv420p '" + out + "'");
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return out;
  }();
  return path;
}

DecodedFile Convert(const std::string& in, const std::string& out, const TOutputOptions& o) {
  EngineHarness h;
  EXPECT_EQ(h.Add(in, out, o), 0);
  h.engine.Start(1);
  EXPECT_TRUE(h.WaitAllDone());
  const Notice* end = h.EndOf(0);
  EXPECT_TRUE(end && end->end.Finished) << (end ? end->end.ExceptionMsg : "no end notice");
  return DecodeOutput(out);
}

TEST(Picture, EncoderTakesTheSizeTheUsersFiltersGive) {
  TOutputOptions o;
  InitOutputOptions(o);
  o.VideoCodec = "libx264";
  o.VideoFilters = "crop=100:100";
  const DecodedFile f = Convert(TwoColourClip(), MakeFolder("picture-crop") + "/crop.mp4", o);
  ASSERT_NE(f.Find("video"), nullptr);
  EXPECT_EQ(f.Find("video")->frames, 25);
  EXPECT_EQ(f.Find("video")->decodeErrors, 0);
  ASSERT_EQ(f.width, 100);
  ASSERT_EQ(f.height, 100);
  // The middle of the picture: red above the line, blue below.
  EXPECT_TRUE(IsRed(f.At(50, 20)));
  EXPECT_TRUE(IsBlue(f.At(50, 80)));
}

// The two-colour clip with a display matrix. The tool's MP4 muxer writes
// "rotate=90" as a quarter turn counterclockwise, which is how players (and
// the tool itself) show it: the red half on the left.
std::string TurnedClip(int degrees) {
  const std::string out = MakeFolder("picture-inputs") + "/turned-" + std::to_string(degrees) + ".mp4";
  const std::string cmd =
      Ffmpeg("-i '" + TwoColourClip() + "' -c copy -metadata:s:v:0 rotate=" + std::to_string(degrees) + " '" + out + "'");
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  return out;
}

struct TurnCase {
  const char* name;
  int degrees;
  std::optional<PictureSize> frameSize;  // none: the input's own size
  int width, height;
  // Where the red (upper) and blue (lower) halves of the stored picture are
  // in the upright one, as fractions of its width and height.
  double redX, redY, blueX, blueY;
};

class UprightPicture : public ::testing::TestWithParam<TurnCase> {};

TEST_P(UprightPicture, IsTurnedBeforeScalingAndHasNoMatrix) {
  const TurnCase& c = GetParam();
  TOutputOptions o;
  InitOutputOptions(o);
  o.VideoCodec = "libx264";
  o.FrameSize = c.frameSize;
  const std::string out = MakeFolder("picture-turned") + "/" + c.name + ".mp4";
  const DecodedFile f = Convert(TurnedClip(c.degrees), out, o);
  ASSERT_EQ(f.width, c.width);
  ASSERT_EQ(f.height, c.height);
  EXPECT_TRUE(IsRed(f.At(static_cast<int>(c.redX * c.width), static_cast<int>(c.redY * c.height))));
  EXPECT_TRUE(IsBlue(f.At(static_cast<int>(c.blueX * c.width), static_cast<int>(c.blueY * c.height))));
  const ProbedFile probed = ProbeOutput(out);
  ASSERT_NE(probed.Find("video"), nullptr);
  EXPECT_FALSE(probed.Find("video")->displayMatrix);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, UprightPicture,
    ::testing::Values(TurnCase{"quarter_keep_size", 90, std::nullopt, 360, 640, 0.1, 0.5, 0.9, 0.5},
                      TurnCase{"quarter_fixed_size", 90, PictureSize{180, 320}, 180, 320, 0.1, 0.5, 0.9, 0.5},
                      TurnCase{"half", 180, std::nullopt, 640, 360, 0.5, 0.9, 0.5, 0.1},
                      TurnCase{"three_quarters", 270, std::nullopt, 360, 640, 0.9, 0.5, 0.1, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

// 10 pictures, 1920x1080, 10-bit 4:2:2 H.264 (as from a camera).
std::string TenBit422Clip() {
  static const std::string path = [] {
    const std::string out = MakeFolder("picture-inputs") + "/ten-bit-422.mkv";
    const std::string cmd = Ffmpeg("-f lavfi -i testsrc2=size=1920x1080:rate=25:duration=0.4 -c:v libx264 "
                                   "-preset ultrafast -pix_fmt yuv422p10le '" + out + "'");
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return out;
  }();
  return path;
}

struct PixelCase {
  const char* name;
  const char* ext;
  const char* videoCodec;  // "": the container's own
  std::optional<PictureSize> frameSize;  // none: the input's
  const char* profile;  // of H.264; "" for other codecs
};

class DevicePixelFormat : public ::testing::TestWithParam<PixelCase> {};

TEST_P(DevicePixelFormat, IsEightBit420WhateverTheInput) {
  const PixelCase& c = GetParam();
  TOutputOptions o;
  InitOutputOptions(o);
  o.VideoCodec = c.videoCodec;
  if (o.VideoCodec == "libx264") o.VideoPreset = "libx264-default";
  o.FrameSize = c.frameSize;
  o.FrameRate = DecimalNumber{25, 0};
  const DecodedFile f = Convert(TenBit422Clip(), MakeFolder("picture-pixfmt") + "/" + c.name + c.ext, o);
  const DecodedStream* v = f.Find("video");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->pixelFormat, "yuv420p");
  if (*c.profile) {
    EXPECT_EQ(v->profile, c.profile);
  }
  EXPECT_EQ(v->frames, 10);
  EXPECT_EQ(v->decodeErrors, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DevicePixelFormat,
    ::testing::Values(PixelCase{"iphone_mp4", ".mp4", "libx264", PictureSize{480, 320}, "High"},
                      PixelCase{"mov_25fps", ".mov", "", std::nullopt, "High"},
                      PixelCase{"xvid_avi", ".avi", "mpeg4", PictureSize{320, 240}, ""},
                      PixelCase{"mpeg2_mpg", ".mpg", "mpeg2video", PictureSize{320, 240}, ""},
                      PixelCase{"wmv", ".wmv", "wmv2", PictureSize{320, 240}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
