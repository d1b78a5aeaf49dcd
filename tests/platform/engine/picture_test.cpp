// The pictures an output carries: the size the filters give, read back and
// checked by colour.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine_harness.h"
#include "output_probe.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

// The thresholds leave room for the colour shift of lossy coding and YUV conversion, so a pure red
// source need not decode as exactly 255, 0, 0.
bool IsRed(DecodedFile::Rgb c) { return c.r > 190 && c.g < 70 && c.b < 70; }
bool IsBlue(DecodedFile::Rgb c) { return c.b > 190 && c.r < 70 && c.g < 70; }

// -nostdin keeps the tool off the test's standard input, and -y overwrites a file left by an
// earlier run.
std::string Ffmpeg(const std::string& args) {
  return "ffmpeg -nostdin -hide_banner -loglevel error -y " + args;
}

// 1 s, 25 fps, 640x360: the upper half red, the lower half blue.
std::string TwoColourClip() {
  // The static lambda makes the clip once per test program; a failed ffmpeg call is recorded only
  // in the first test that asks for it.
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

// All checks here are non-fatal, so the output is decoded even after a failed run; the callers'
// ASSERT on Find then stops the test.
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
  // Without x and y, the crop is centred: from 640x360, the window covers source rows 130 to 229,
  // so the red/blue line at source row 180 falls at row 50 of the output.
  o.VideoFilters = "crop=100:100";
  const DecodedFile f = Convert(TwoColourClip(), MakeFolder("picture-crop") + "/crop.mp4", o);
  ASSERT_NE(f.Find("video"), nullptr);
  // One second at 25 fps.
  EXPECT_EQ(f.Find("video")->frames, 25);
  EXPECT_EQ(f.Find("video")->decodeErrors, 0);
  ASSERT_EQ(f.width, 100);
  ASSERT_EQ(f.height, 100);
  // The middle of the picture: red above the line, blue below.
  EXPECT_TRUE(IsRed(f.At(50, 20)));
  EXPECT_TRUE(IsBlue(f.At(50, 80)));
}

// 10 pictures, 1920x1080, 10-bit 4:2:2 H.264 (as from a camera).
std::string TenBit422Clip() {
  // Built once like TwoColourClip; 0.4 s at 25 fps gives the 10 pictures that the test expects.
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
  const char* frameSize;
  const char* profile;  // of H.264; "" for other codecs
};

class DevicePixelFormat : public ::testing::TestWithParam<PixelCase> {};

TEST_P(DevicePixelFormat, IsEightBit420WhateverTheInput) {
  const PixelCase& c = GetParam();
  TOutputOptions o;
  InitOutputOptions(o);
  o.VideoCodec = c.videoCodec;
  // Only libx264 gets a preset; every other codec keeps the defaults.
  if (o.VideoCodec == "libx264") o.VideoPreset = "libx264-default";
  o.FrameSize = c.frameSize;
  o.FrameRate = "25";
  const DecodedFile f = Convert(TenBit422Clip(), MakeFolder("picture-pixfmt") + "/" + c.name + c.ext, o);
  const DecodedStream* v = f.Find("video");
  ASSERT_NE(v, nullptr);
  // The input is 10-bit 4:2:2, so this holds only if the engine converts the pixel format itself.
  EXPECT_EQ(v->pixelFormat, "yuv420p");
  // An empty profile marks a codec other than H.264, whose profile is not checked.
  if (*c.profile) {
    EXPECT_EQ(v->profile, c.profile);
  }
  EXPECT_EQ(v->frames, 10);
  EXPECT_EQ(v->decodeErrors, 0);
}

// The mov case leaves codec and frame size empty, so the container's own choices apply, and it
// still expects the High profile.
INSTANTIATE_TEST_SUITE_P(
    Formats, DevicePixelFormat,
    ::testing::Values(PixelCase{"iphone_mp4", ".mp4", "libx264", "480*320", "High"},
                      PixelCase{"mov_25fps", ".mov", "", "", "High"},
                      PixelCase{"xvid_avi", ".avi", "mpeg4", "320*240", ""},
                      PixelCase{"mpeg2_mpg", ".mpg", "mpeg2video", "320*240", ""},
                      PixelCase{"wmv", ".wmv", "wmv2", "320*240", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
