// The engine's output record from the JobSettings: what is set, what keeps
// the engine's default.

#include "jobs/new_job.h"
#include "catalog/tables/job_options.h"

#include <gtest/gtest.h>

namespace orbanu {
namespace {

TEST(OutputRecordTest, SettingsWithAValueReachTheRecord) {
  JobSettings s;
  s.Video_VideoCodec = "libx264";
  s.Video_AudioCodec = "libfaac";
  s.Video_AudioChannels = "2";
  s.Video_AudioSampleRate = "44100";
  s.Video_FrameSize = "640*480";
  s.Video_FrameRate = "29.97";
  s.Video_FrameAspectRatio = "16:9";
  s.Video_VideoTag = "avc1";
  s.Video_FileFormat = "mp4";
  s.Video_TargetType = "dvd";
  s.Video_NormType = "NTSC";
  s.Video_VideoBitrate = 768000;
  s.Video_AudioBitrate = 128000;
  s.Video_DisableVideo = true;
  const TOutputOptions o = OutputRecordFrom(s);
  EXPECT_EQ(o.VideoCodec, "libx264");
  EXPECT_EQ(o.VideoPreset, "libx264-default");
  EXPECT_EQ(o.AudioCodec, "libfaac");
  EXPECT_EQ(o.AudioChannels, 2);
  EXPECT_EQ(o.AudioSampleRate, 44100);
  EXPECT_EQ(o.FrameSize, "640*480");
  EXPECT_EQ(o.FrameRate, "29.97");
  EXPECT_EQ(o.FrameAspectRatio, "16:9");
  EXPECT_EQ(o.VideoTag, "") << "x264 carries no tag";
  EXPECT_EQ(o.FileFormat, "mp4");
  EXPECT_EQ(o.TargetType, TTargetType::ttDVD);
  EXPECT_EQ(o.NormType, TNormType::ntNTSC);
  EXPECT_EQ(o.VideoBitrate, 768000);
  EXPECT_EQ(o.AudioBitrate, 128000);
  EXPECT_EQ(o.AudioVolume, 256);
  EXPECT_TRUE(o.DisableVideo);
  EXPECT_TRUE(o.AudioLanguage.empty());
  EXPECT_TRUE(o.FileName.empty());
  s.Video_VideoCodec = "mpeg4";
  EXPECT_EQ(OutputRecordFrom(s).VideoTag, "avc1");
  EXPECT_EQ(OutputRecordFrom(s).VideoPreset, "");
}

TEST(OutputRecordTest, NotSetTextsLeaveTheEnginesDefaults) {
  const struct {
    const char* audioCodec;
    const char* sampleRate;
    int videoBitrate;
    int audioBitrate;
    const char* target;
    const char* norm;
    int expectVideoBitrate, expectAudioBitrate, expectSampleRate;
    TTargetType expectTarget;
    TNormType expectNorm;
  } cases[] = {
      {"AUTO", "AUTO", -1000, -1000, "", "", -1, -1, -1, TTargetType::ttIgnore, TNormType::ntAuto},
      {"", "", -1, -2000, "vcd", "PAL", -1, -1, -1, TTargetType::ttVCD, TNormType::ntPAL},
      {"mp2", "22050", 1000, 64000, "svcd", "secam", 1000, 64000, 22050, TTargetType::ttSVCD, TNormType::ntAuto},
      {"mp2", "", 1000, 64000, "other", "", 1000, 64000, -1, TTargetType::ttIgnore, TNormType::ntAuto},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.audioCodec);
    JobSettings s;
    s.Video_AudioCodec = c.audioCodec;
    s.Video_AudioSampleRate = c.sampleRate;
    s.Video_VideoBitrate = c.videoBitrate;
    s.Video_AudioBitrate = c.audioBitrate;
    s.Video_TargetType = c.target;
    s.Video_NormType = c.norm;
    const TOutputOptions o = OutputRecordFrom(s);
    EXPECT_EQ(o.AudioCodec, std::string(c.audioCodec) == "AUTO" ? "" : c.audioCodec);
    EXPECT_EQ(o.VideoBitrate, c.expectVideoBitrate);
    EXPECT_EQ(o.AudioBitrate, c.expectAudioBitrate);
    EXPECT_EQ(o.AudioSampleRate, c.expectSampleRate);
    EXPECT_EQ(o.TargetType, c.expectTarget);
    EXPECT_EQ(o.NormType, c.expectNorm);
    EXPECT_TRUE(o.VideoCodec.empty());
    EXPECT_TRUE(o.VideoPreset.empty());
  }
}

TEST(NewJobRowTest, UnknownDurationsShowNA) {
  for (const int64_t duration : {int64_t{-1}, int64_t{0}, int64_t{999999}, int64_t{90061000000}}) {
    NewJobFacts facts;
    facts.durationMicroseconds = duration;
    facts.sizeBytes = 1572864;
    const JobRow row = NewJobRow(facts, OutputRecordFrom({}));
    const char* expected = duration <= 0 ? "N/A" : duration < 1000000 ? "00:00:00" : "25:01:01";
    EXPECT_EQ(row.Column(colDuration), expected) << duration;
    EXPECT_EQ(row.Column(colSize), "1.5MB");
    EXPECT_EQ(row.Column(colAudioChannels), "-1");
    EXPECT_EQ(row.Column(colVideoDisabled), "False");
  }
}

}  // namespace
}  // namespace orbanu
