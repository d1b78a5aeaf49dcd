// Button5: a format's job defaults over what the fields held, with the
// output name and its numbering.

#include <map>

#include "settings_dialog_fixture.h"

namespace orbanu {
namespace {

using Defaults = SettingsDialogFixture;

// Fields by name, as the table names them, for short expectations.
std::map<std::string, std::string> Fields(const JobSettings& s) {
  return {{"FileExt", s.Video_FileExt},
          {"VideoCodec", s.Video_VideoCodec},
          {"VideoTag", s.Video_VideoTag},
          {"FrameSize", s.Video_FrameSize},
          {"VideoBitrate", std::to_string(s.Video_VideoBitrate)},
          {"FrameRate", s.Video_FrameRate},
          {"Aspect", s.Video_FrameAspectRatio},
          {"AudioCodec", s.Video_AudioCodec},
          {"Channels", s.Video_AudioChannels},
          {"SampleRate", s.Video_AudioSampleRate},
          {"AudioBitrate", std::to_string(s.Video_AudioBitrate)},
          {"NormType", s.Video_NormType},
          {"FileFormat", s.Video_FileFormat},
          {"Volume", s.Video_AudioVolume},
          {"TargetType", s.Video_TargetType},
          {"CopyTimestamp", s.Video_CopyTimestamp},
          {"Filters", s.Video_VideoFilters},
          {"DisableVideo", s.Video_DisableVideo ? "True" : "False"},
          {"TimeStart", std::to_string(s.Video_TimeStart)}};
}

struct DefaultsCase {
  const char* what;
  int key;
  const char* input;  // "@" stands for the output folder
  std::vector<QString> existing;
  bool overwrite;
  std::vector<std::string> rowNames;
  const char* outputName;
  std::map<std::string, std::string> fields;  // a sample; "x" and "9" are kept values
};

const DefaultsCase kDefaultsCases[] = {
    {"video", 100, "/in/clip.mov", {}, false, {}, "clip.avi",
     {{"VideoCodec", "mpeg4"}, {"VideoTag", "XVID"}, {"VideoBitrate", "816000"},
      {"Filters", ""}, {"Volume", "256"}, {"DisableVideo", "False"}, {"TimeStart", "9"}}},
    {"only the last extension", 101, "/in/a.b.mkv", {}, false, {}, "a.b.mp4",
     {{"FileExt", ".mp4"}, {"VideoTag", ""}}},
    {"audio only, no input extension", 200, "/in/clip", {}, false, {}, "clip.mp3",
     {{"FileExt", ".mp3"}, {"AudioCodec", "libmp3lame"}, {"SampleRate", "48000"},
      {"VideoCodec", "x"}, {"FrameSize", "x"}, {"VideoBitrate", "9"}, {"Filters", "x"},
      {"TargetType", ""}, {"Volume", "256"}, {"DisableVideo", "True"}}},
    {"audio only keeping the file ext", 1202, "/in/clip.avi", {}, false, {}, "clip.flv",
     {{"FileExt", "x"}, {"VideoCodec", "x"}, {"AudioCodec", "libmp3lame"},
      {"DisableVideo", "True"}}},
    {"numbered past the taken names", 100, "/in/clip.mov", {"clip.avi", "clip_1.avi"}, false,
     {}, "clip_2.avi", {}},
    {"overwrite keeps an existing name", 100, "/in/clip.mov", {"clip.avi"}, true, {},
     "clip.avi", {}},
    {"a job row's name is taken in both modes", 100, "/in/clip.mov", {}, true, {"clip.avi"},
     "clip_1.avi", {}},
    {"the input file is taken", 104, "@/clip.avi", {"clip.avi"}, true, {}, "clip_1.avi",
     {{"VideoCodec", "libxvid"}}},
    {"DVD", 111, "/in/clip.mov", {}, false, {}, "clip.mpg",
     {{"FileExt", "x"}, {"TargetType", "dvd"}, {"NormType", "PAL"}, {"CopyTimestamp", "x"},
      {"VideoBitrate", "-1000"}, {"AudioCodec", ""}, {"Filters", "x"}}},
    {"RM", 114, "/in/clip.mov", {}, false, {}, "clip.rm",
     {{"VideoCodec", "rv20"}, {"FrameSize", "320*240"}, {"AudioCodec", "x"}, {"Volume", "x"},
      {"TargetType", ""}, {"CopyTimestamp", ""}, {"FileExt", "x"}, {"Filters", "x"}}},
    {"target kept", 404, "/in/clip.mov", {}, false, {}, "clip.mp4",
     {{"TargetType", "x"}, {"VideoCodec", "mpeg4"}, {"FrameSize", "640*480"}}},
    {"output and file extensions differ", 306, "/in/clip.mov", {}, false, {}, "clip.wmv",
     {{"FileExt", ".asf"}, {"VideoTag", ""}}},
    {"bitrate ten times the neighbours'", 408, "/in/clip.mov", {}, false, {}, "clip.mp4",
     {{"VideoBitrate", "7680000"}}},
};

TEST_F(Defaults, EntriesOverWhatTheFieldsHeld) {
  for (const DefaultsCase& c : kDefaultsCases) {
    SCOPED_TRACE(c.what);
    for (const QString& name : c.existing) PutFile(name);
    overwrite->setChecked(c.overwrite);
    rowNames = c.rowNames;
    SettingsDialog& dialog = Make();
    Choose(c.key);
    job.Assign(Scribbled());
    job.SetInputFile(QString(c.input).replace("@", folder).toStdString());
    const std::string input = job.Settings().Video_AddFileName;
    job.SetFormatKey(0);

    dialog.ApplyFormatDefaults();
    EXPECT_EQ(job.FormatKey(), c.key);
    EXPECT_EQ(job.Settings().Video_OutPutFileName, Out(c.outputName));
    EXPECT_EQ(job.Settings().Video_AddFileName, input);
    std::map<std::string, std::string> fields = Fields(job.Settings());
    for (const auto& [name, value] : c.fields) EXPECT_EQ(fields[name], value) << name;
    for (const QString& name : c.existing) QFile::remove(folder + "/" + name);
  }
}

// A key without an entry: the name the field holds is moved into the
// folder and numbered, nothing else but the two step-2 fields changes.
TEST_F(Defaults, KeyWithoutEntryStillNumbersTheName) {
  PutFile("old.avi");
  SettingsDialog& dialog = Make();
  dialog.categoryChooser->SetItemIndex(12);
  JobSettings scribbled = Scribbled();
  scribbled.Video_OutPutFileName = "/elsewhere/old.avi";
  scribbled.Video_DisableVideo = true;
  job.Assign(scribbled);
  JobSettings expected = job.Settings();
  expected.Video_OutPutFileName = Out("old_1.avi");
  expected.Video_DisableVideo = false;
  dialog.ApplyFormatDefaults();
  EXPECT_EQ(job.Settings(), expected);
  EXPECT_EQ(job.FormatKey(), dialog.FormatKey());
}

// An entry after another: the fields the second leaves keep the first's.
TEST_F(Defaults, RmAfterMp3KeepsTheAudioFields) {
  SettingsDialog& dialog = Make();
  job.SetInputFile("/in/clip.wav");
  Choose(200);
  dialog.ApplyFormatDefaults();
  ASSERT_TRUE(job.Settings().Video_DisableVideo);
  Choose(114);
  dialog.ApplyFormatDefaults();
  EXPECT_FALSE(job.Settings().Video_DisableVideo);
  EXPECT_EQ(job.Settings().Video_VideoCodec, "rv20");
  EXPECT_EQ(job.Settings().Video_AudioCodec, "libmp3lame");
  EXPECT_EQ(job.Settings().Video_AudioSampleRate, "48000");
  EXPECT_EQ(job.Settings().Video_FileExt, ".mp3");
  EXPECT_EQ(job.Settings().Video_OutPutFileName, Out("clip.rm"));
}

}  // namespace
}  // namespace orbanu
