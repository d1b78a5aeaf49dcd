// The first-generation catalog's procedures on the main window's controls:
// the format chooser fill, the profile into the six selectors and the job
// defaults into the settings and the selected row, for formats of every kind.

#include "catalog_controls/catalog_fixture.h"

#include <fstream>
#include <map>
#include <string>

#include "unreached/first_generation/first_generation_catalog.h"

namespace orbanu {
namespace {

class FirstGeneration : public CatalogFixture {
 protected:
  void SetUp() override {
    CatalogFixture::SetUp();
    firstGen = std::make_unique<FirstGenerationCatalog>(
        CatalogControls{menu, dropDown, chooser, resolutionBox, videoBitrateBox, audioBitrateBox, aspectBox,
                        frameRateBox, sampleRateBox, outputs},
        categories, jobs, job);
    QObject::connect(firstGen.get(), &FirstGenerationCatalog::JobListFocusWanted, [this] { ++focusCount; });
    QObject::connect(firstGen.get(), &FirstGenerationCatalog::Problem, [this](const QString& text) { reports << text; });
    firstGen->SetUpCategoryChooser();
  }

  // The two choosers on a category and a format, as the procedures read
  // them, without the chooser's own handler touching the selected row.
  void Choose(int category, int format) {
    const int selected = jobs.SelectedRow();
    jobs.SetSelectedRow(-1);
    categories.SetItemIndex(category);
    firstGen->ShowCategoryFormats();
    QObject::disconnect(&chooser, &TbsSkinOfficeComboBox::Change, nullptr, nullptr);
    chooser.SetItemIndex(format);
    jobs.SetSelectedRow(selected);
  }

  // The format chooser on the current catalog's 15 iPhone formats, a longer
  // list than most first-generation categories have.
  void ShowCurrentList() {
    const int selected = jobs.SelectedRow();
    jobs.SetSelectedRow(-1);
    UserChoosesCategory(0);
    QObject::disconnect(&chooser, &TbsSkinOfficeComboBox::Change, nullptr, nullptr);
    jobs.SetSelectedRow(selected);
  }

  TbsSkinOfficeComboBox categories;
  std::unique_ptr<FirstGenerationCatalog> firstGen;
  QStringList reports;
};

TEST_F(FirstGeneration, CategoryChooserHoldsTheSeventeenCategories) {
  ASSERT_EQ(categories.Count(), 17);
  EXPECT_EQ(categories.ItemIndex(), 0);
  EXPECT_EQ(categories.Item(0).Caption, "常用视频");
  EXPECT_EQ(categories.Item(12).Caption, "iPad视频");
  EXPECT_EQ(categories.Item(12).ImageIndex, 15);
  EXPECT_EQ(categories.Item(16).ImageIndex, 14);
  EXPECT_TRUE(categories.Item(5).Title.isEmpty());
}

TEST_F(FirstGeneration, FillReplacesTheChooserAndChoosesTheFirstFormat) {
  struct Case {
    int category;
    int count;
    const char* firstTitle;
    int firstKey;
  };
  const Case cases[] = {
      {0, 15, "AVI - 音频视频交错格式(*.avi)", 100},
      {11, 4, "FLV在线网络视频(*.flv)", 1200},
      {11, 4, "FLV在线网络视频(*.flv)", 1200},  // again: the same items, not twice
      {16, 7, "MKV标准视频(*.mkv)", 1700},
  };
  for (const Case& c : cases) {
    job.SetFormatKey(0);
    categories.SetItemIndex(c.category);
    firstGen->ShowCategoryFormats();
    ASSERT_EQ(chooser.Count(), c.count) << c.category;
    EXPECT_EQ(chooser.ItemIndex(), 0);
    EXPECT_EQ(chooser.Item(0).Title, c.firstTitle);
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(chooser.Item(i).ImageIndex, i % 2);
    EXPECT_EQ(job.FormatKey(), c.firstKey) << "the first format went to this catalog";
  }
  EXPECT_EQ(chooser.Item(0).Caption, "最常用的标准MKV视频格式");
}

// Mended: an empty list leaves the chooser with nothing selected and runs
// no handler, instead of selecting an item that does not exist.
TEST_F(FirstGeneration, FillWithNoCategorySelectsNothing) {
  categories.SetItemIndex(-1);
  job.SetFormatKey(42);
  const QString resolution = resolutionBox.Text();
  firstGen->ShowCategoryFormats();
  EXPECT_EQ(chooser.Count(), 0);
  EXPECT_EQ(chooser.ItemIndex(), -1);
  EXPECT_EQ(job.FormatKey(), 42);
  EXPECT_EQ(resolutionBox.Text(), resolution);
}

struct ProfileCase {
  int category;
  int format;
  int key;
  int resolutionItems;
  const char* resolution;
  const char* videoBitrate;
  const char* frameRate;
  const char* audioBitrate;
  const char* sampleRate;
  const char* aspect;
  bool videoLocked;
};

const ProfileCase kProfiles[] = {
    {0, 0, 100, 28, "保持原分辨率", "816 kbps", "25.00", "128 kbps", "44100", "保持原视频模式", false},
    {1, 0, 200, 1, "该格式无视频", "无视频", "无视频", "128 kbps", "44100", "无视频", true},
    {0, 9, 109, 11, "176*144", "128 kbps", "12", "12 kbps", "8000", "保持原视频模式", false},
    {3, 11, 411, 12, "640*272", "768 kbps", "25.00", "128 kbps", "48000", "宽屏视频16:9模式", false},
    {6, 8, 708, 1, "该格式无视频", "无视频", "无视频", "7.4 kbps", "8000", "无视频", true},
    {13, 8, 1408, 28, "704*480", "1200 kbps", "29.97", "128 kbps", "44100", "保持原视频模式", false},
};

TEST_F(FirstGeneration, ProfilesFillTheSixSelectors) {
  for (const ProfileCase& c : kProfiles) {
    SCOPED_TRACE(c.key);
    Choose(c.category, c.format);
    firstGen->FillSelectors();
    EXPECT_EQ(job.FormatKey(), c.key);
    EXPECT_EQ(resolutionBox.Count(), c.resolutionItems);
    EXPECT_EQ(resolutionBox.Text(), c.resolution);
    EXPECT_EQ(videoBitrateBox.Text(), c.videoBitrate);
    EXPECT_EQ(frameRateBox.Text(), c.frameRate);
    EXPECT_EQ(audioBitrateBox.Text(), c.audioBitrate);
    EXPECT_EQ(sampleRateBox.Text(), c.sampleRate);
    EXPECT_EQ(aspectBox.Text(), c.aspect);
    for (const TbsSkinComboBox* box : {&resolutionBox, &videoBitrateBox, &aspectBox, &frameRateBox})
      EXPECT_EQ(box->isEnabled(), !c.videoLocked);
    EXPECT_TRUE(audioBitrateBox.isEnabled());
    EXPECT_TRUE(sampleRateBox.isEnabled());
    EXPECT_FALSE(job.Settings().options.DisableVideo);
  }
}

TEST_F(FirstGeneration, KeysWithoutAProfileLeaveTheSelectorsEmptyAndEnabled) {
  struct Case {
    int category;
    int format;
    int key;
  };
  // No format chosen, no category chosen, and a format index past the end
  // of the category's list while the chooser holds the current catalog's.
  const Case cases[] = {{0, -1, 99}, {-1, 3, 3}, {16, 7, 1707}, {10, 12, 1112}};
  for (const Case& c : cases) {
    Choose(1, 0);
    firstGen->FillSelectors();  // audio-only first: the video selectors locked
    ShowCurrentList();
    categories.SetItemIndex(c.category);
    chooser.SetItemIndex(c.format);
    firstGen->FillSelectors();
    EXPECT_EQ(job.FormatKey(), c.key);
    for (const TbsSkinComboBox* box :
         {&resolutionBox, &videoBitrateBox, &audioBitrateBox, &aspectBox, &frameRateBox, &sampleRateBox}) {
      EXPECT_EQ(box->Count(), 0) << c.key;
      EXPECT_TRUE(box->isEnabled()) << c.key;
    }
  }
}

// The key comes from the two indexes whatever list the chooser holds: with
// category 0's list shown, category 3 and format 0 give key 400.
TEST_F(FirstGeneration, ProfileRewritesTheSelectedRowOnlyWhereATextChanges) {
  Choose(0, 0);
  firstGen->FillSelectors();  // key 100: audio bitrate "128 kbps" at index 10
  const int row = AddRow("/clips/movie.mkv", "movie.avi");
  const JobRow untouched = jobs.Row(row);
  categories.SetItemIndex(3);
  firstGen->FillSelectors();  // key 400, no row selected
  EXPECT_EQ(job.FormatKey(), 400);
  EXPECT_EQ(jobs.Row(row), untouched);

  categories.SetItemIndex(0);
  firstGen->FillSelectors();
  SelectRow(row);
  categories.SetItemIndex(3);
  firstGen->FillSelectors();
  // "128 kbps" again, now index 2 of its list: no handler, the digits stay.
  EXPECT_EQ(Cell(row, colOptionIndexCode).mid(4, 2), "00");
  EXPECT_EQ(jobs.Row(row).options.AudioBitrate, kOld);
  EXPECT_EQ(Cell(row, colFrameSize), "320*240");
  EXPECT_EQ(Cell(row, colOptionIndexCode).left(4), "0304");
}

struct DefaultsCase {
  int category;
  int format;
  const char* outputName;  // file name of Video_OutPutFileName
  std::map<int, QString> row;
};

const DefaultsCase kDefaults[] = {
    {0, 0, "movie.avi",  // video
     {{colVideoCodec, "mpeg4"}, {colVideoTag, "XVID"}, {colFileExt, ".avi"},
      {colVideoBitrate, "816000"}, {colAudioBitrate, "128000"}, {colVideoDisabled, "False"},
      {colTargetType, ""}}},
    {1, 0, "movie.mp3",  // audio
     {{colVideoCodec, ""}, {colVideoBitrate, "-1"}, {colFrameSize, ""}, {colFrameRate, ""},
      {colAspectRatio, ""}, {colVideoTag, ""}, {colAudioCodec, "libmp3lame"},
      {colVideoDisabled, "True"}, {colFileExt, ".mp3"}}},
    {0, 11, "movie.mpg",  // disc
     {{colVideoBitrate, "-1"}, {colAudioBitrate, "-1"}, {colTargetType, "dvd"},
      {colNormType, "PAL"}, {colFileExt, ""}, {colVideoDisabled, "False"}}},
    {0, 14, "movie.rm",  // short
     {{colFileExt, ""}, {colVideoBitrate, "-1"}, {colAudioBitrate, "-1"}, {colAudioCodec, ""},
      {colVideoCodec, "rv20"}, {colFrameSize, "320*240"}}},
    {1, 6, "movie.ra", {{colFileExt, ".rm"}, {colVideoDisabled, "True"}}},
    {11, 2, "movie.flv", {{colFileExt, ""}, {colVideoDisabled, "True"}}},
    {8, 9, "movie.mp4", {{colVideoCodec, "msmpeg4v1"}, {colFileExt, ".mp4"}}},
};

TEST_F(FirstGeneration, JobDefaultsIntoTheSettingsWithoutASelectedRow) {
  const int row = AddRow("/clips/other.avi", "other.avi");
  const JobRow untouched = jobs.Row(row);
  for (const DefaultsCase& c : kDefaults) {
    SCOPED_TRACE(c.outputName);
    job.SetInputFile("/in/movie.mkv");
    {
      JobSettings edited = job.Settings();
      edited.options.AudioLanguage = "x";
      job.Assign(edited);
    }
    Choose(c.category, c.format);
    firstGen->ApplyChosenFormat();
    EXPECT_EQ(job.FormatKey(), (c.category + 1) * 100 + c.format);
    EXPECT_EQ(job.Settings().Video_OutPutFileName, (outputFolder / c.outputName).string());
    EXPECT_EQ(job.Settings().options.AudioLanguage, "") << "reset first";
    EXPECT_EQ(job.Settings().Video_AddFileName, "/in/movie.mkv");
    EXPECT_EQ(jobs.Row(row), untouched);
  }
}

// Mended: the row's output name takes the format's extension together with
// its columns, so name and container agree.
TEST_F(FirstGeneration, JobDefaultsIntoTheSelectedRowWithItsName) {
  for (const DefaultsCase& c : kDefaults) {
    SCOPED_TRACE(c.outputName);
    jobs.Clear();
    SelectRow(AddRow("/clips/movie.mkv", "movie.mov"));
    job.SetInputFile("/clips/movie.mkv");
    Choose(c.category, c.format);
    firstGen->ApplyChosenFormat();
    for (const auto& [column, text] : c.row) EXPECT_EQ(Cell(0, column), text) << column;
    EXPECT_EQ(Cell(0, colOutputName), c.outputName);
    EXPECT_EQ(Cell(0, colCategoryCode), "100") << "codes of the current catalog stay";
    EXPECT_EQ(Cell(0, colOptionIndexCode), "000000000000");
  }
}

TEST_F(FirstGeneration, ExistingOutputsAreNumberedOnlyWhenRenaming) {
  CreateFileInOutput("movie.avi");
  CreateFileInOutput("movie_1.avi");
  struct Case {
    ExistingOutput mode;
    const char* expected;
  };
  for (const Case& c : {Case{ExistingOutput::Rename, "movie_2.avi"},
                        Case{ExistingOutput::Overwrite, "movie.avi"}}) {
    outputs.SetMode(c.mode);
    job.SetInputFile("/in/movie.mkv");
    Choose(0, 0);
    firstGen->ApplyChosenFormat();
    EXPECT_EQ(job.Settings().Video_OutPutFileName, (outputFolder / c.expected).string());
  }
}

// Mended: a key without an entry builds no name and writes nothing into the
// selected row.
TEST_F(FirstGeneration, KeyWithoutDefaultsBuildsNoNameAndLeavesTheRow) {
  SelectRow(AddRow("/clips/movie.mkv", "movie.avi"));
  const JobRow before = jobs.Row(0);
  // Past the end of a category (its chooser shows a longer list), no format,
  // no category.
  for (const auto& [category, format] :
       {std::pair{4, 7}, std::pair{16, 7}, std::pair{0, -1}, std::pair{-1, 3}}) {
    job.SetInputFile("/clips/movie.mkv");
    {
      JobSettings edited = job.Settings();
      edited.options.VideoCodec = "x";
      job.Assign(edited);
    }
    ShowCurrentList();
    categories.SetItemIndex(category);
    chooser.SetItemIndex(format);
    firstGen->ApplyChosenFormat();
    EXPECT_EQ(job.FormatKey(), (category + 1) * 100 + format);
    EXPECT_EQ(job.Settings().Video_OutPutFileName, "");
    EXPECT_EQ(job.Settings().options.VideoCodec, "") << "the reset still ran";
    EXPECT_EQ(jobs.Row(0), before);
  }
  EXPECT_TRUE(reports.isEmpty());
}

TEST_F(FirstGeneration, NoFreeNameIsReportedAndTheRowKeepsItsFormat) {
  CreateFileInOutput("movie.avi");
  for (int k = 1; k <= kMaxNameNumber; ++k) {
    std::ofstream(outputFolder / ("movie_" + std::to_string(k) + ".avi")) << "x";
  }
  SelectRow(AddRow("/clips/movie.mkv", "movie.mov"));
  const JobRow before = jobs.Row(0);
  job.SetInputFile("/clips/movie.mkv");
  Choose(0, 0);
  firstGen->ApplyChosenFormat();
  EXPECT_EQ(job.Settings().Video_OutPutFileName, "");
  EXPECT_EQ(jobs.Row(0), before);
  ASSERT_EQ(reports.size(), 1);
  EXPECT_TRUE(reports[0].contains("movie.avi")) << reports[0].toStdString();

  // The job being prepared finds its name, the selected row none for its
  // new extension: the row keeps its format and name.
  job.SetInputFile("/clips/other.mkv");
  firstGen->ApplyChosenFormat();
  EXPECT_EQ(job.Settings().Video_OutPutFileName, (outputFolder / "other.avi").string());
  EXPECT_EQ(jobs.Row(0), before);
  ASSERT_EQ(reports.size(), 2);
  EXPECT_TRUE(reports[1].contains("movie.avi")) << reports[1].toStdString();
}

// Mended: the chooser filled by this catalog hands a chosen format to this
// catalog's procedures, not to the current catalog's chooser handler.
TEST_F(FirstGeneration, ChosenFormatGoesToThisCatalogsRules) {
  SelectRow(AddRow("/clips/movie.mkv", "movie.mov"));
  job.SetInputFile("/clips/movie.mkv");
  focusCount = 0;
  categories.SetItemIndex(0);
  firstGen->ShowCategoryFormats();  // format 0, key 100
  EXPECT_EQ(Cell(0, colOutputName), "movie.avi");
  EXPECT_EQ(Cell(0, colVideoTag), "XVID");
  EXPECT_EQ(Cell(0, colCategoryCode), "100");
  EXPECT_EQ(resolutionBox.Count(), 28) << "the first generation's lists";
  EXPECT_GT(focusCount, 0);

  chooser.SetItemIndex(13);  // the user picks "VCD - 视频格式(*.mpg)", key 113
  EXPECT_EQ(job.FormatKey(), 113);
  EXPECT_EQ(Cell(0, colOutputName), "movie.mpg");
  EXPECT_EQ(Cell(0, colTargetType), "vcd");

  // The current catalog takes the chooser back when it fills it again.
  UserChoosesCategory(6);
  EXPECT_EQ(job.FormatKey(), 100);
  EXPECT_EQ(Cell(0, colCategoryCode), "700");
}

}  // namespace
}  // namespace orbanu
