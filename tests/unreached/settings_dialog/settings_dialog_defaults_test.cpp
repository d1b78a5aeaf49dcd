// Button5: a format's job defaults over what the fields held, with the
// output name and its numbering.

#include <map>

#include "job_rows/job_columns.h"
#include "job_rows/option_column_text.h"
#include "settings_dialog_fixture.h"
#include "support/option_texts.h"

namespace orbanu {
namespace {

using Defaults = SettingsDialogFixture;

// Fields by name, as the table names them, for short expectations.
// Values in the texts the catalog writes them in; a number not set is -1.
std::map<std::string, std::string> Fields(const JobSettings& s) {
  using testing::NumberOrNone;
  const TOutputOptions& o = s.options;
  // NormType and TargetType go through OptionColumnText, the text a job row's column shows, and
  // DisableVideo is spelled True or False, as the catalog writes flags.
  return {{"FileExt", o.FileExt},
          {"VideoCodec", o.VideoCodec},
          {"VideoTag", o.VideoTag},
          {"FrameSize", testing::SizeText(o.FrameSize)},
          {"VideoBitrate", std::to_string(NumberOrNone(o.VideoBitrate))},
          {"FrameRate", testing::RateText(o.FrameRate)},
          {"Aspect", testing::AspectText(o.FrameAspectRatio)},
          {"AudioCodec", o.AudioCodec},
          {"Channels", std::to_string(NumberOrNone(o.AudioChannels))},
          {"SampleRate", std::to_string(NumberOrNone(o.AudioSampleRate))},
          {"AudioBitrate", std::to_string(NumberOrNone(o.AudioBitrate))},
          {"NormType", OptionColumnText(o, colNormType)},
          {"FileFormat", o.FileFormat},
          {"Volume", std::to_string(NumberOrNone(o.AudioVolume))},
          {"TargetType", OptionColumnText(o, colTargetType)},
          {"Filters", o.VideoFilters},
          {"DisableVideo", o.DisableVideo ? "True" : "False"}};
}

// One run of Button5: the files put into the folder and the job-row output names that count as
// taken, the state of the overwrite box, and the file name expected inside the folder.
struct DefaultsCase {
  const char* what;
  int key;
  const char* input;  // "@" stands for the output folder
  std::vector<QString> existing;
  bool overwrite;
  std::vector<std::string> rowNames;
  const char* outputName;
  std::map<std::string, std::string> fields;  // a sample; "x", "9", "9*9", "svcd" and
                                              // "NTSC" are kept values
};

// Numbering in these cases: with clip.avi and clip_1.avi on disk, key 100 gives clip_2.avi;
// overwrite lets clip.avi stand when only a file holds that name, but a job row's name or the
// input file itself still moves it on to clip_1.avi.
const DefaultsCase kDefaultsCases[] = {
    {"video", 100, "/in/clip.mov", {}, false, {}, "clip.avi",
     {{"VideoCodec", "mpeg4"}, {"VideoTag", "XVID"}, {"VideoBitrate", "816000"},
      {"Filters", ""}, {"Volume", "256"}, {"DisableVideo", "False"}}},
    {"only the last extension", 101, "/in/a.b.mkv", {}, false, {}, "a.b.mp4",
     {{"FileExt", ".mp4"}, {"VideoTag", ""}}},
    {"audio only, no input extension", 200, "/in/clip", {}, false, {}, "clip.mp3",
     {{"FileExt", ".mp3"}, {"AudioCodec", "libmp3lame"}, {"SampleRate", "48000"},
      {"VideoCodec", "x"}, {"FrameSize", "9*9"}, {"VideoBitrate", "9"}, {"Filters", "x"},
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
     {{"FileExt", "x"}, {"TargetType", "dvd"}, {"NormType", "PAL"},
      {"VideoBitrate", "-1"}, {"AudioCodec", ""}, {"Filters", "x"}}},
    {"RM", 114, "/in/clip.mov", {}, false, {}, "clip.rm",
     {{"VideoCodec", "rv20"}, {"FrameSize", "320*240"}, {"AudioCodec", "x"}, {"Volume", "9"},
      {"TargetType", ""}, {"FileExt", "x"}, {"Filters", "x"}}},
    {"target kept", 404, "/in/clip.mov", {}, false, {}, "clip.mp4",
     {{"TargetType", "svcd"}, {"VideoCodec", "mpeg4"}, {"FrameSize", "640*480"}}},
    {"output and file extensions differ", 306, "/in/clip.mov", {}, false, {}, "clip.wmv",
     {{"FileExt", ".asf"}, {"VideoTag", ""}}},
    {"bitrate ten times the neighbours'", 408, "/in/clip.mov", {}, false, {}, "clip.mp4",
     {{"VideoBitrate", "7680000"}}},
};

TEST_F(Defaults, EntriesOverWhatTheFieldsHeld) {
  for (const DefaultsCase& c : kDefaultsCases) {
    SCOPED_TRACE(c.what);
    // Files and row names must be in place before Make, which reads rowNames into the job rows.
    for (const QString& name : c.existing) PutFile(name);
    overwrite->setChecked(c.overwrite);
    rowNames = c.rowNames;
    SettingsDialog& dialog = Make();
    Choose(c.key);
    // Scribbled fills every field with a kept value, so a field the entry leaves shows up as that
    // value in the sampled fields.
    job.Assign(Scribbled());
    job.SetInputFile(QString(c.input).replace("@", folder).toStdString());
    // The input name as it stands, to check that the defaults leave it untouched.
    const std::string input = job.Settings().Video_AddFileName;
    // Choosing already wrote the key; clearing it here shows that ApplyFormatDefaults writes the
    // key itself.
    job.SetFormatKey(0);

    dialog.ApplyFormatDefaults();
    EXPECT_EQ(job.FormatKey(), c.key);
    EXPECT_EQ(job.Settings().Video_OutPutFileName, Out(c.outputName));
    EXPECT_EQ(job.Settings().Video_AddFileName, input);
    std::map<std::string, std::string> fields = Fields(job.Settings());
    for (const auto& [name, value] : c.fields) EXPECT_EQ(fields[name], value) << name;
    // All cases of this test share one folder, so the files a case put there are removed before
    // the next case runs.
    for (const QString& name : c.existing) QFile::remove(folder + "/" + name);
  }
}

// A key without an entry: the name the field holds is moved into the
// folder and numbered, nothing else but the two step-2 fields changes.
TEST_F(Defaults, KeyWithoutEntryStillNumbersTheName) {
  // With old.avi already on disk, the name moved into the folder has to be numbered, giving
  // old_1.avi.
  PutFile("old.avi");
  SettingsDialog& dialog = Make();
  // Index 12 is past the twelve categories the chooser lists, so no format is chosen and the key
  // is in no table.
  dialog.categoryChooser->SetItemIndex(12);
  JobSettings scribbled = Scribbled();
  scribbled.Video_OutPutFileName = "/elsewhere/old.avi";
  scribbled.options.DisableVideo = true;
  job.Assign(scribbled);
  // The whole job as it stands, with only the output name and DisableVideo changed.
  JobSettings expected = job.Settings();
  expected.Video_OutPutFileName = Out("old_1.avi");
  expected.options.DisableVideo = false;
  dialog.ApplyFormatDefaults();
  EXPECT_EQ(job.Settings(), expected);
  // The key written is whatever the dialog reports for its empty chooser.
  EXPECT_EQ(job.FormatKey(), dialog.FormatKey());
}

// An entry after another: the fields the second leaves keep the first's.
TEST_F(Defaults, RmAfterMp3KeepsTheAudioFields) {
  SettingsDialog& dialog = Make();
  job.SetInputFile("/in/clip.wav");
  // 200 is MP3: it disables video and sets the audio codec, 48000 and .mp3.
  Choose(200);
  dialog.ApplyFormatDefaults();
  ASSERT_TRUE(job.Settings().options.DisableVideo);
  // 114 leaves the audio fields and FileExt unassigned, so they still hold MP3's values, while it
  // sets the video codec and clears DisableVideo.
  Choose(114);
  dialog.ApplyFormatDefaults();
  const TOutputOptions& o = job.Settings().options;
  EXPECT_FALSE(o.DisableVideo);
  EXPECT_EQ(o.VideoCodec, "rv20");
  EXPECT_EQ(o.AudioCodec, "libmp3lame");
  EXPECT_EQ(o.AudioSampleRate, 48000);
  EXPECT_EQ(o.FileExt, ".mp3");
  // The output name takes the input clip.wav and gives it the RM extension.
  EXPECT_EQ(job.Settings().Video_OutPutFileName, Out("clip.rm"));
}

}  // namespace
}  // namespace orbanu
