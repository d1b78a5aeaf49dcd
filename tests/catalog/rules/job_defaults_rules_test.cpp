/*
 * Checks how a format choice fills a job's settings. ResetJobSettings clears everything but the
 * input file; PrepareJobSettings writes the chosen format's catalog row into the options, names
 * the output in the target folder and returns the format key; PrepareJobSettingsForKey takes a key
 * directly and turns the reset and the naming on or off through its last argument. Most tests
 * start from settings scribbled with non-default values, so any field a step forgets to write or
 * clear shows up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "catalog/tables/catalog_types.h"
#include "catalog/rules/job_defaults.h"
#include "job_rows/option_column_text.h"
#include "support/scribbled_job_settings.h"

namespace orbanu {
namespace {

// Video is marked disabled on top of the scribbled values, so a format that leaves DisableVideo
// alone is caught.
JobSettings Scribbled() {
  JobSettings s = testing::Scribbled();
  s.Video_AddFileName = "/clips/holiday.avi";
  s.options.DisableVideo = true;
  return s;
}

TEST(JobDefaultsRules, ResetKeepsOnlyTheInputFile) {
  JobSettings s = Scribbled();
  ResetJobSettings(s);
  JobSettings expected;
  expected.Video_AddFileName = "/clips/holiday.avi";
  EXPECT_EQ(s, expected);
  // These pin the defaults a reset must restore: volume 256, no video bitrate and video enabled.
  EXPECT_EQ(expected.options.AudioVolume, 256);
  EXPECT_EQ(expected.options.VideoBitrate, std::nullopt);
  EXPECT_FALSE(expected.options.DisableVideo);
}

// The option columns of a job under a format, by menu index and format index.
struct DefaultsCase {
  int menuIndex;
  int formatIndex;
  // The format key PrepareJobSettings returns, FormatKey of the category's format-list key and the
  // format index; menu 0 uses list key 6, so its format 0 gives 700.
  int key;
  // The input stem "holiday" with the format's output extension, which can differ from the row's
  // file extension column.
  const char* outputName;
  std::map<int, std::string> columns;  // a sample of columns 11 to 24
};

const DefaultsCase kDefaultsCases[] = {
    {0, 0, 700, "holiday.mp4",
     {{11, "mpeg4"}, {12, "libfaac"}, {16, "480*320"}, {17, "768000"}, {22, "False"}}},
    {3, 8, 808, "holiday.mp4", {{11, "libxvid"}, {17, "7680000"}}},
    {3, 9, 809, "holiday.mp4", {{11, "libx264"}, {16, "640*480"}, {17, "1200000"}}},
    // A disc format: both bitrates "not set", a target and a norm.
    {16, 0, 1500, "holiday.mpg",
     {{11, ""}, {15, ""}, {17, "-1"}, {19, "-1"}, {23, "dvd"}, {24, "PAL"}}},
    // Output extension and file ext differ; no bitrate gives -1.
    {17, 6, 1606, "holiday.wmv", {{15, ".asf"}, {11, "wmv2"}}},
    {1, 14, 1814, "holiday.rm", {{15, ""}, {17, "-1"}, {19, "-1"}}},
    // The output extension differs from the caption's.
    {4, 1, 2001, "holiday.mpeg", {{15, ".mpeg"}}},
    // Audio only.
    {26, 6, 3006, "holiday.ra", {{15, ".rm"}, {17, "-1"}, {22, "True"}, {16, ""}}},
    {7, 15, 3215, "holiday.mp3", {{12, "libmp3lame"}, {22, "True"}}},
};

class FormatDefaultsRule : public ::testing::TestWithParam<DefaultsCase> {};

TEST_P(FormatDefaultsRule, FillsJobSettingsAndTheJobsRecord) {
  const DefaultsCase& c = GetParam();
  JobSettings s = Scribbled();
  // The folder holds no files, so the Rename rule meets no existing name and the output keeps the
  // plain input stem.
  const OutputTarget target{"/nonexistent-out", ExistingOutput::Rename, {}};
  EXPECT_EQ(PrepareJobSettings(s, CurrentCatalog(), c.menuIndex, c.formatIndex, target), c.key);
  EXPECT_EQ(s.Video_OutPutFileName, std::string("/nonexistent-out/") + c.outputName);
  EXPECT_EQ(s.Video_AddFileName, "/clips/holiday.avi");
  // Constant fields of every row and the fields no format sets.
  EXPECT_EQ(s.options.AudioVolume, 256);
  EXPECT_EQ(s.options.VideoFilters, "");
  EXPECT_EQ(s.options.FileFormat, "");

  const TOutputOptions& record = s.options;
  for (const auto& [column, text] : c.columns) {
    // Columns are compared as the job list shows them, so an unset bitrate reads "-1" and a flag
    // reads "True" or "False".
    EXPECT_EQ(OptionColumnText(record, column), text) << "key " << c.key << " column " << column;
  }
}

INSTANTIATE_TEST_SUITE_P(SampleFormats, FormatDefaultsRule, ::testing::ValuesIn(kDefaultsCases));

TEST(JobDefaultsRules, AVideoFormatAfterAnAudioOnlyOneHasVideo) {
  JobSettings s;
  const OutputTarget target{"/nonexistent-out", ExistingOutput::Rename, {}};
  // Menu 26, format 0 is audio only and sets DisableVideo; the video format after it must write
  // the flag back to false rather than inherit it.
  PrepareJobSettings(s, CurrentCatalog(), 26, 0, target);
  ASSERT_TRUE(s.options.DisableVideo);
  PrepareJobSettings(s, CurrentCatalog(), 0, 0, target);
  EXPECT_FALSE(s.options.DisableVideo);
}

// Without the reset, only what the row names changes; the input and the
// fields the row leaves empty keep what they held.
TEST(JobDefaultsRules, WithoutResetTheRowOverwritesOnlyItsCells) {
  JobSettings s = Scribbled();
  const OutputTarget target{"/nonexistent-out", ExistingOutput::Rename, {}};
  // With no reset, fields outside key 100's row, such as AudioLanguage, keep the scribbled "x".
  PrepareJobSettingsForKey(s, CurrentCatalog(), 100, target, {.resetFirst = false});
  EXPECT_EQ(s.options.VideoCodec, "mpeg4");
  EXPECT_EQ(s.options.VideoBitrate, 816000);
  EXPECT_FALSE(s.options.DisableVideo);
  // The row's output extension is .avi, and the name is built from the input stem in the target
  // folder.
  EXPECT_EQ(s.Video_OutPutFileName, "/nonexistent-out/holiday.avi");
  EXPECT_EQ(s.options.AudioLanguage, "x");
  EXPECT_EQ(s.Video_AddFileName, "/clips/holiday.avi");
}

class NamingWithoutDefaults : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random seed and the test name make the folder distinct per run and per test, so runs do
    // not see each other's files.
    folder_ = std::filesystem::temp_directory_path() /
              ("orbanu-prepare-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    // An existing clip.avi makes the Rename mode number the output to clip_1.avi, while Overwrite
    // keeps clip.avi.
    std::ofstream(folder_ / "clip.avi") << "x";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

// A key without a row: the name the settings hold, moved into the folder and
// numbered by the rule only when the step asks for it.
TEST_F(NamingWithoutDefaults, RunsTheNamingRuleOnlyWhenAsked) {
  const std::string folder = folder_.string();
  struct Case {
    bool nameWithoutDefaults;
    ExistingOutput mode;
    std::string expected;
  };
  const Case cases[] = {
      {false, ExistingOutput::Rename, "/elsewhere/clip.avi"},
      {true, ExistingOutput::Rename, folder + "/clip_1.avi"},
      {true, ExistingOutput::Overwrite, folder + "/clip.avi"},
  };
  for (const Case& c : cases) {
    JobSettings s = Scribbled();
    s.Video_OutPutFileName = "/elsewhere/clip.avi";
    // Key 99 has no catalog row, so only the naming step, when nameWithoutDefaults asks for it,
    // changes the output name.
    PrepareJobSettingsForKey(s, CurrentCatalog(), 99, {folder, c.mode, {}},
                             {.resetFirst = false, .nameWithoutDefaults = c.nameWithoutDefaults});
    EXPECT_EQ(s.Video_OutPutFileName, c.expected);
    EXPECT_FALSE(s.options.DisableVideo);
    EXPECT_EQ(s.options.VideoCodec, "x") << "no row, nothing else written";
  }
}

TEST(JobDefaultsRules, EveryFormatGetsAKnownOutputExtensionAndFormatKey) {
  const CatalogGeneration& catalog = CurrentCatalog();
  int formats = 0;
  // menu counts categories in catalog order and is advanced at the end of each pass, because the
  // range loop gives no index.
  for (int menu = 0; const FormatCategory& category : catalog.categories) {
    const FormatList* list = FindFormatList(catalog, category.formatListKey);
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < static_cast<int>(list->formats.size()); ++i, ++formats) {
      JobSettings s;
      s.Video_AddFileName = "/clips/in";
      const int key = PrepareJobSettings(s, catalog, menu, i, {"/o", ExistingOutput::Overwrite, {}});
      // Each key must equal FormatKey of the list key and the position, and each output must keep
      // the input stem "in" followed by an extension.
      EXPECT_EQ(key, FormatKey(category.formatListKey, i));
      EXPECT_TRUE(s.Video_OutPutFileName.starts_with("/o/in.")) << key;
    }
    ++menu;
  }
  // The catalog must hold exactly 227 formats over all categories; adding or removing a format
  // changes this count.
  EXPECT_EQ(formats, 227);
}

}  // namespace
}  // namespace orbanu
