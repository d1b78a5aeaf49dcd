// A job's engine task: the row's option columns over its slot's records.

#include "jobs/run_task.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orbanu {
namespace {

// The slot as an add left it: every field set, so "unchanged" shows.
TOutputOptions AddedSlot() {
  TOutputOptions o;
  o.VideoCodec = "mpeg4";
  o.VideoPreset = "slot-preset";
  o.AudioCodec = "aac";
  o.AudioChannels = 2;
  o.VideoTag = "XVID";
  o.FileExt = ".avi";
  o.FrameSize = "320*240";
  o.VideoBitrate = 800000;
  o.FrameRate = "25";
  o.AudioBitrate = 96000;
  o.AudioSampleRate = 44100;
  o.FrameAspectRatio = "4:3";
  o.DisableVideo = true;
  o.TargetType = TTargetType::ttDVD;
  o.NormType = TNormType::ntPAL;
  o.AudioLanguage = "Full";
  o.AudioVolume = 300;
  return o;
}

// What Start hands the engine when every option column is empty: the
// engine's choice in each field a column carries; the fields without a
// column (the volume) and the slot's marker stay as the add left them.
TOutputOptions EnginesChoice() {
  TOutputOptions o;
  o.AudioVolume = 300;
  o.AudioLanguage = "Full";
  return o;
}

TEST(RunTaskTest, ColumnsOverTheSlot) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, QString>> cells;
    std::function<void(TOutputOptions&)> expect;  // changes from EnginesChoice()
  };
  const Case cases[] = {
      // An empty column is what the selectors show as "保持原分辨率" and the
      // like: the add's value must not come back.
      {"empty columns leave the engine's choice", {}, [](TOutputOptions&) {}},
      {"libx264 takes the default preset and no tag",
       {{colVideoCodec, "libx264"}, {colVideoTag, "avc1"}, {colVideoDisabled, "True"}, {colNormType, "NTSC"}},
       [](TOutputOptions& o) {
         o.VideoCodec = "libx264";
         o.VideoPreset = "libx264-default";
         o.DisableVideo = true;
         o.NormType = TNormType::ntNTSC;
       }},
      {"another codec with its tag and every number",
       {{colVideoCodec, "wmv2"}, {colVideoTag, "WMV2"}, {colAudioCodec, "wmav2"}, {colAudioChannels, "1"},
        {colFileExt, ".wmv"}, {colFrameSize, "640*480"}, {colVideoBitrate, "1200000"}, {colFrameRate, "29.97"},
        {colAudioBitrate, "128000"}, {colSampleRate, "48000"}, {colAspectRatio, "16:9"},
        {colVideoDisabled, "False"}, {colTargetType, "vcd"}, {colNormType, "PAL"}},
       [](TOutputOptions& o) {
         o.VideoCodec = "wmv2";
         o.VideoTag = "WMV2";
         o.AudioCodec = "wmav2";
         o.AudioChannels = 1;
         o.FileExt = ".wmv";
         o.FrameSize = "640*480";
         o.VideoBitrate = 1200000;
         o.FrameRate = "29.97";
         o.AudioBitrate = 128000;
         o.AudioSampleRate = 48000;
         o.FrameAspectRatio = "16:9";
         o.TargetType = TTargetType::ttVCD;
         o.NormType = TNormType::ntPAL;
       }},
      {"AUTO and the bitrate markers leave the engine's choice; unknown targets are ignored",
       {{colAudioCodec, "AUTO"}, {colSampleRate, "AUTO"}, {colAudioBitrate, "-1000"}, {colTargetType, "xyz"},
        {colVideoDisabled, "True"}, {colNormType, "SECAM"}},
       [](TOutputOptions& o) { o.DisableVideo = true; }},
      {"the other bitrate marker and -1 as a value",
       {{colAudioBitrate, "-2000"}, {colVideoBitrate, "-1"}, {colTargetType, "svcd"}, {colVideoDisabled, "True"}},
       [](TOutputOptions& o) {
         o.TargetType = TTargetType::ttSVCD;
         o.DisableVideo = true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JobRow row;
    row.caption = "/in/清晨.mkv";
    for (const auto& [column, text] : c.cells) row.Column(column) = text;
    TInputOptions input;
    input.FileFormat = "matroska";
    TOutputOptions output = AddedSlot();
    WriteRowIntoSlot(row, input, output);
    TOutputOptions expected = EnginesChoice();
    c.expect(expected);
    EXPECT_EQ(input.FileName, "/in/清晨.mkv");
    EXPECT_EQ(input.FileFormat, "matroska");
    EXPECT_EQ(output.VideoCodec, expected.VideoCodec);
    EXPECT_EQ(output.VideoPreset, expected.VideoPreset);
    EXPECT_EQ(output.AudioCodec, expected.AudioCodec);
    EXPECT_EQ(output.AudioChannels, expected.AudioChannels);
    EXPECT_EQ(output.VideoTag, expected.VideoTag);
    EXPECT_EQ(output.FileExt, expected.FileExt);
    EXPECT_EQ(output.FrameSize, expected.FrameSize);
    EXPECT_EQ(output.VideoBitrate, expected.VideoBitrate);
    EXPECT_EQ(output.FrameRate, expected.FrameRate);
    EXPECT_EQ(output.AudioBitrate, expected.AudioBitrate);
    EXPECT_EQ(output.AudioSampleRate, expected.AudioSampleRate);
    EXPECT_EQ(output.FrameAspectRatio, expected.FrameAspectRatio);
    EXPECT_EQ(output.DisableVideo, expected.DisableVideo);
    EXPECT_EQ(output.TargetType, expected.TargetType);
    EXPECT_EQ(output.NormType, expected.NormType);
    EXPECT_EQ(output.AudioVolume, 300);
    EXPECT_EQ(output.AudioLanguage, "Full");  // the slot stays in use
  }
}

TEST(RunTaskTest, TheEngineGetsNoLanguageAndThePathIsJoinedAsItStands) {
  TOutputOptions slot = AddedSlot();
  EXPECT_EQ(EngineOutputOf(slot).AudioLanguage, "");
  EXPECT_EQ(EngineOutputOf(slot).FrameSize, "320*240");
  JobRow row;
  row.Column(colOutputName) = "clip_1.mp4";
  EXPECT_EQ(OutputPathOf("/home/u/输出", row), "/home/u/输出/clip_1.mp4");
  EXPECT_EQ(OutputPathOf("/home/u/输出/", row), "/home/u/输出//clip_1.mp4");
}

}  // namespace
}  // namespace orbanu
