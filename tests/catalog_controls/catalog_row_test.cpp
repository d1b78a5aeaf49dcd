#include "catalog_fixture.h"

#include <map>
#include <array>
#include <string>

#include "support/code_positions.h"

namespace orbanu {
namespace {

using CatalogRow = CatalogFixture;

TEST_F(CatalogRow, ChoosingACategoryWithoutASelectedRowChangesNoRow) {
  AddRow("/clips/clip.avi", "clip.avi");
  const JobRow before = jobs.Row(0);
  UserChoosesCategory(6);
  EXPECT_EQ(chooser.Count(), 9);
  EXPECT_EQ(job.FormatKey(), 100);
  EXPECT_EQ(jobs.Row(0), before);
  EXPECT_EQ(focusCount, 0);
}

TEST_F(CatalogRow, ChoosingACategoryMovesTheSelectedRowToItsFirstFormat) {
  SelectRow(AddRow("/clips/clip.mov", "clip.mp4"));
  UserChoosesCategory(6);  // "AVI视频", key 100

  const std::map<int, QString> expected = {
      {colOutputName, "clip.avi"}, {colCategoryCode, "700"},
      {colVideoCodec, "mpeg4"},    {colAudioCodec, "libmp3lame"},
      {colAudioChannels, "2"},     {colVideoTag, "XVID"},
      {colFileExt, ".avi"},        {colFrameSize, ""},
      {colVideoBitrate, "900000"}, {colFrameRate, "25.00"},
      {colAudioBitrate, "128000"}, {colSampleRate, "44100"},
      {colAspectRatio, ""},        {colVideoDisabled, "False"},
      {colTargetType, ""},         {colNormType, ""},
  };
  for (const auto& [column, text] : expected) EXPECT_EQ(Cell(0, column), text) << column;
  // The value columns are what the selectors show ("900 kbps", "25.00"),
  // not the format's table defaults; the code holds the positions shown.
  EXPECT_EQ(frameRateBox.ItemIndex(), 9);
  EXPECT_EQ(audioBitrateBox.ItemIndex(), 10);
  EXPECT_EQ(Cell(0, colOptionIndexCode), "000610000904");
  EXPECT_GT(focusCount, 0);
  // Button13 ran after the defaults: the JobSettings hold the selectors' values.
  EXPECT_EQ(job.Settings().options.VideoBitrate, 900000);
}

TEST_F(CatalogRow, AudioOnlyFormatOnASelectedRow) {
  SelectRow(AddRow("/clips/clip.avi", "clip.avi"));
  UserChoosesCategory(23);  // "MP3音频"
  EXPECT_EQ(Cell(0, colVideoDisabled), "True");
  EXPECT_EQ(Cell(0, colVideoBitrate), "-1");  // "无视频": no bitrate set
  EXPECT_EQ(Cell(0, colFrameSize), "");
  EXPECT_EQ(Cell(0, colOutputName), "clip.mp3");
  EXPECT_EQ(Cell(0, colCategoryCode), "2400");

  UserChoosesCategory(0);
  EXPECT_EQ(Cell(0, colVideoDisabled), "False");
}

TEST_F(CatalogRow, SelectorChangesReachOnlyTheSelectedRow) {
  AddRow("/clips/clip.avi", "clip.avi");
  const JobRow unselected = jobs.Row(0);
  const JobSettings settingsBefore = job.Settings();
  audioBitrateBox.SetItemIndex(0);  // "64 kbps"
  EXPECT_EQ(jobs.Row(0), unselected);
  EXPECT_EQ(job.Settings(), settingsBefore);

  SelectRow(0);
  jobs.SetPositions(0, testing::PositionsInCodeOrder({3, 4, 1, 2, 5, 6}));
  struct Case {
    TbsSkinComboBox* box;
    int index;
    int column;
    const char* value;
    const char* code;
  };
  const Case cases[] = {
      {&audioBitrateBox, 4, colAudioBitrate, "192000", "030404020506"},
      {&resolutionBox, 0, colFrameSize, "", "000404020506"},
      {&videoBitrateBox, 8, colVideoBitrate, "2000000", "000804020506"},
      {&aspectBox, 3, colAspectRatio, "37:20", "000804030506"},
      {&frameRateBox, 2, colFrameRate, "12.00", "000804030206"},
      {&sampleRateBox, 0, colSampleRate, "22050", "000804030200"},
  };
  for (const Case& c : cases) {
    c.box->SetItemIndex(c.index);
    EXPECT_EQ(Cell(0, c.column), c.value);
    EXPECT_EQ(Cell(0, colOptionIndexCode), c.code);
  }
  EXPECT_EQ(focusCount, 6);
  // The job holds the picks as the engine takes them.
  const TOutputOptions& picked = jobs.Row(0).options;
  EXPECT_EQ(picked.AudioBitrate, 192000);
  EXPECT_EQ(picked.VideoBitrate, 2000000);
  EXPECT_EQ(picked.AudioSampleRate, 22050);
  EXPECT_EQ(picked.FrameAspectRatio, (AspectRatio{37, 20}));
  EXPECT_EQ(picked.FrameRate, (DecimalNumber{1200, 2}));
  EXPECT_EQ(picked.FrameSize, std::nullopt);
  // The user's picks count for the next add.
  catalog->TakeSelectorTexts();
  EXPECT_EQ(job.Settings().options.AudioBitrate, 192000);
}

TEST_F(CatalogRow, FormatChangeNamesFollowTheOverwriteOrRenameRule) {
  CreateFileInOutput("clip_2.mp4");
  struct Case {
    ExistingOutput mode;
    QString otherRowName;
    QString expected;
  };
  const Case cases[] = {
      {ExistingOutput::Overwrite, "x.avi", "clip_2.mp4"},
      {ExistingOutput::Rename, "x.avi", "clip_2_1.mp4"},
      {ExistingOutput::Overwrite, "clip_2.mp4", "clip_2_1.mp4"},  // held by another row
      {ExistingOutput::Rename, "clip_2_1.mp4", "clip_2_2.mp4"},
  };
  for (const Case& c : cases) {
    jobs.Clear();
    outputs.SetMode(c.mode);
    AddRow("/clips/x.avi", c.otherRowName);
    SelectRow(AddRow("/clips/clip.avi", "clip_2.avi"));
    chooser.SetItemIndex(0);
    EXPECT_EQ(Cell(1, colOutputName), c.expected) << c.expected.toStdString();
  }
}

TEST_F(CatalogRow, TheInputFileIsNeverTheOutput) {
  CreateFileInOutput("song.wav");
  for (const auto mode : {ExistingOutput::Overwrite, ExistingOutput::Rename}) {
    jobs.Clear();
    outputs.SetMode(mode);
    SelectRow(AddRow(QString::fromStdString((outputFolder / "song.wav").string()), "song.mp3"));
    UserChoosesCategory(26);
    chooser.SetItemIndex(2);  // "WAV - 波形音频格式(*.wav)"
    EXPECT_EQ(Cell(0, colOutputName), "song_1.wav");
    UserChoosesCategory(0);
  }
}

TEST_F(CatalogRow, RestoringARowsFormatWritesNothing) {
  CreateFileInOutput("song.mp3");  // what the passing visit to format 0 would name
  SelectRow(AddRow("/clips/song.flac", "song.wav"));
  jobs.SetFormat(0, {26, 2});
  int writes = 0;
  QObject::connect(&jobs, &QAbstractItemModel::dataChanged, [&writes] { ++writes; });
  const JobRow before = jobs.Row(0);
  catalog->RestoreFormat(26, 2);
  EXPECT_EQ(menu.ItemIndex(), 26);
  EXPECT_EQ(chooser.ItemIndex(), 2);
  EXPECT_EQ(job.FormatKey(), 3002);
  EXPECT_EQ(jobs.Row(0), before);
  EXPECT_EQ(writes, 0);

  // Also a name whose extension the format's caption spells otherwise: the
  // row names the file its job makes.
  jobs.SetCell(0, colOutputName, "game.mpeg");
  writes = 0;
  catalog->RestoreFormat(4, 1);
  EXPECT_EQ(Cell(0, colOutputName), "game.mpeg");
  EXPECT_EQ(writes, 0);
}

TEST_F(CatalogRow, ShowingAJobMovesNoFocus) {
  // The job list shows a selected job here; a focus change would end a
  // rename it has open, a call back into the job list.
  SelectRow(AddRow("/clips/song.flac", "song.wav"));
  SelectorIndexes positions{};
  positions[static_cast<size_t>(Selector::AudioBitrate)] = 2;
  const JobRow before = jobs.Row(0);
  catalog->ShowJob(26, 2, positions);
  EXPECT_EQ(jobs.Row(0), before);
  EXPECT_EQ(menu.ItemIndex(), 26);
  EXPECT_EQ(chooser.ItemIndex(), 2);
  EXPECT_EQ(catalog->CurrentSelectorIndexes(), positions);
  EXPECT_EQ(Cell(0, colOutputName), "song.wav");
  EXPECT_EQ(focusCount, 0);
  // The user's own changes afterwards end in the list, as always.
  audioBitrateBox.SetItemIndex(1);
  EXPECT_EQ(focusCount, 1);
}

TEST_F(CatalogRow, RestoringSelectorPositions) {
  SelectRow(AddRow("/clips/clip.avi", "clip.mp4"));
  catalog->RestoreFormat(0, 0);
  SelectorIndexes restored{};
  restored[static_cast<size_t>(Selector::Resolution)] = 4;
  restored[static_cast<size_t>(Selector::FrameRate)] = 8;
  restored[static_cast<size_t>(Selector::SampleRate)] = 3;  // shown already: no handler
  restored[static_cast<size_t>(Selector::AudioBitrate)] = 2;
  restored[static_cast<size_t>(Selector::VideoBitrate)] = 3;
  const JobRow before = jobs.Row(0);
  catalog->RestoreSelectorIndexes(restored);
  EXPECT_EQ(catalog->CurrentSelectorIndexes(), restored);
  EXPECT_EQ(jobs.Row(0), before);
}

// A run locks the options: a category choice goes back to the category
// shown and changes no row, and a job shown meanwhile leaves the selectors
// locked. Unlocked, a choice works again.
TEST_F(CatalogRow, ARunLocksTheCategoryAndTheSelectors) {
  SelectRow(AddRow("/clips/clip.mov", "clip.mp4"));
  const JobRow before = jobs.Row(0);
  TbsSkinComboBox* const selectors[] = {&resolutionBox, &videoBitrateBox, &audioBitrateBox,
                                        &aspectBox,     &frameRateBox,    &sampleRateBox};
  catalog->SetOptionsLocked(true);
  for (TbsSkinComboBox* box : selectors) box->setEnabled(false);
  UserChoosesCategory(6);
  EXPECT_EQ(menu.ItemIndex(), 0);
  EXPECT_EQ(chooser.Count(), 15);
  EXPECT_EQ(jobs.Row(0), before);
  catalog->ShowJob(6, 1, {});
  EXPECT_EQ(jobs.Row(0), before);
  for (TbsSkinComboBox* box : selectors) EXPECT_FALSE(box->isEnabled());

  catalog->SetOptionsLocked(false);
  UserChoosesCategory(23);
  EXPECT_EQ(menu.ItemIndex(), 23);
  EXPECT_EQ(Cell(0, colOutputName), "clip.mp3");
}

TEST_F(CatalogRow, AfterARestoreTheOptionCodeIsThePositionsShown) {
  // Each row stands on its format's default items, as an add records them.
  // Format 0 of its category defaults to the same text at another position,
  // so that visit writes its position and the row's own format fires nothing.
  struct Case {
    int menuIndex;
    int formatIndex;
    std::array<int, kSelectorCount> code;  // as the option index code column orders them
  };
  const Case cases[] = {
      {8, 6, {4, 4, 10, 0, 10, 4}},  // key 306: video bitrate "816 kbps", item 4 of VBR-05
      {19, 9, {9, 3, 10, 0, 10, 5}},  // key 3509: "1280*720", "1200 kbps" and "29.97"
  };
  for (const Case& c : cases) {
    jobs.Clear();
    catalog->RestoreFormat(0, 0);  // the start-up state
    SelectRow(AddRow("/clips/clip.avi", "clip.mp4"));
    const SelectorIndexes restored = testing::PositionsInCodeOrder(c.code);
    jobs.SetPositions(0, restored);
    catalog->RestoreFormat(c.menuIndex, c.formatIndex);
    catalog->RestoreSelectorIndexes(restored);
    EXPECT_EQ(catalog->CurrentSelectorIndexes(), restored) << c.menuIndex;
    EXPECT_EQ(jobs.Row(0).positions, restored);
  }
}

}  // namespace
}  // namespace orbanu
