// A format's cells read into the engine's record of a job: what is set, what
// keeps the engine's default.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "catalog/rules/job_defaults.h"
#include "catalog/tables/job_settings.h"

namespace orbanu {
namespace {

// Every cell set to a real value, then read back from the record; a second run with another codec
// shows which fields depend on the video codec.
TEST(FormatCellsTest, CellsWithAValueReachTheRecord) {
  FormatDefaults row;
  row.Video_VideoCodec = "libx264";
  row.Video_AudioCodec = "libfaac";
  row.Video_AudioChannels = "2";
  row.Video_AudioSampleRate = "44100";
  row.Video_FrameSize = "640*480";
  row.Video_FrameRate = "29.97";
  row.Video_FrameAspectRatio = "16:9";
  row.Video_VideoTag = "avc1";
  row.Video_FileFormat = "mp4";
  row.Video_TargetType = "dvd";
  row.Video_NormType = "NTSC";
  row.Video_VideoBitrate = 768000;
  row.Video_AudioBitrate = 128000;
  row.Video_DisableVideo = true;
  TOutputOptions o = InitialJobOptions();
  ApplyFormatDefaults(o, row);
  EXPECT_EQ(o.VideoCodec, "libx264");
  // The preset is not a cell: it is derived from the codec, libx264 here giving libx264-default.
  EXPECT_EQ(o.VideoPreset, "libx264-default");
  EXPECT_EQ(o.AudioCodec, "libfaac");
  EXPECT_EQ(o.AudioChannels, 2);
  EXPECT_EQ(o.AudioSampleRate, 44100);
  EXPECT_EQ(o.FrameSize, (PictureSize{640, 480}));
  // The text 29.97 becomes the digits 2997 with 2 decimals.
  EXPECT_EQ(o.FrameRate, (DecimalNumber{2997, 2}));
  EXPECT_EQ(o.FrameAspectRatio, (AspectRatio{16, 9}));
  EXPECT_EQ(o.VideoTag, "") << "x264 carries no tag";
  EXPECT_EQ(o.FileFormat, "mp4");
  EXPECT_EQ(o.TargetType, TTargetType::ttDVD);
  EXPECT_EQ(o.NormType, TNormType::ntNTSC);
  EXPECT_EQ(o.VideoBitrate, 768000);
  EXPECT_EQ(o.AudioBitrate, 128000);
  // No cell sets the volume, yet it reads 256 after the apply.
  EXPECT_EQ(o.AudioVolume, 256);
  EXPECT_TRUE(o.DisableVideo);
  EXPECT_TRUE(o.AudioLanguage.empty());
  EXPECT_TRUE(o.FileName.empty());
  // Only the codec changes: mpeg4 keeps the avc1 tag that x264 dropped and gets no preset.
  row.Video_VideoCodec = "mpeg4";
  TOutputOptions other = InitialJobOptions();
  ApplyFormatDefaults(other, row);
  EXPECT_EQ(other.VideoTag, "avc1");
  EXPECT_EQ(other.VideoPreset, "");
}

// Each row gives the cells as text or numbers and what the record must then hold; nullopt means
// the field stays unset.
TEST(FormatCellsTest, NotSetCellsLeaveTheEnginesDefaults) {
  const struct {
    const char* audioCodec;
    const char* sampleRate;
    int videoBitrate;
    int audioBitrate;
    const char* target;
    const char* norm;
    std::optional<int> expectVideoBitrate, expectAudioBitrate, expectSampleRate;
    TTargetType expectTarget;
    TNormType expectNorm;
  } cases[] = {
      {"AUTO", "AUTO", -1000, -1000, "", "", std::nullopt, std::nullopt, std::nullopt, TTargetType::ttIgnore,
       TNormType::ntAuto},
      {"", "", -1, -2000, "vcd", "PAL", std::nullopt, std::nullopt, std::nullopt, TTargetType::ttVCD, TNormType::ntPAL},
      {"mp2", "22050", 1000, 64000, "svcd", "secam", 1000, 64000, 22050, TTargetType::ttSVCD, TNormType::ntAuto},
      {"mp2", "", 1000, 64000, "other", "", 1000, 64000, std::nullopt, TTargetType::ttIgnore, TNormType::ntAuto},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.audioCodec);
    FormatDefaults row;
    row.Video_AudioCodec = c.audioCodec;
    row.Video_AudioSampleRate = c.sampleRate;
    row.Video_VideoBitrate = c.videoBitrate;
    row.Video_AudioBitrate = c.audioBitrate;
    row.Video_TargetType = c.target;
    row.Video_NormType = c.norm;
    TOutputOptions o = InitialJobOptions();
    ApplyFormatDefaults(o, row);
    // AUTO is read as no codec, so the record holds an empty string; other text passes through.
    EXPECT_EQ(o.AudioCodec, std::string(c.audioCodec) == "AUTO" ? "" : c.audioCodec);
    EXPECT_EQ(o.VideoBitrate, c.expectVideoBitrate);
    EXPECT_EQ(o.AudioBitrate, c.expectAudioBitrate);
    EXPECT_EQ(o.AudioSampleRate, c.expectSampleRate);
    EXPECT_EQ(o.TargetType, c.expectTarget);
    EXPECT_EQ(o.NormType, c.expectNorm);
    // No case sets a video codec, so neither the codec nor the preset derived from it gets a
    // value.
    EXPECT_TRUE(o.VideoCodec.empty());
    EXPECT_TRUE(o.VideoPreset.empty());
  }
}

}  // namespace
}  // namespace orbanu
