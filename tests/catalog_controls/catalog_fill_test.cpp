/*
 * These tests check how the catalog controller fills its controls. The fixture has already run the
 * start-up, which selects category 0 and shows its formats. Each test reads counts, selected
 * indexes and texts from the category menu, the format chooser and the six selectors, and compares
 * them with the working job's format key and settings. Categories are changed through
 * UserChoosesCategory, which goes through the open menu as a user would. The last test calls
 * TestApp() itself and checks the picture lists directly.
 */
#include "catalog_fixture.h"

#include <QStringList>

#include "app/main_window_fixture.h"
#include "catalog_controls/catalog_pictures.h"

namespace orbanu {
namespace {

using CatalogFill = CatalogFixture;

// One selector's expected item count, selected index and shown text after start-up; the text also
// labels any failure.
struct SelectorState {
  TbsSkinComboBox* box;
  int count;
  int index;
  const char* text;
};

TEST_F(CatalogFill, StartUpShowsIPhoneWithItsFirstFormatAndDefaultItems) {
  EXPECT_EQ(dropDown.SkinImagesMenu(), &menu);
  EXPECT_EQ(menu.Count(), 27);
  EXPECT_EQ(menu.ItemIndex(), 0);
  EXPECT_EQ(menu.SelectedCaption(), "iPhone视频");
  EXPECT_EQ(menu.SelectedPicture().size(), QSize(48, 48));

  EXPECT_EQ(chooser.Count(), 15);
  EXPECT_EQ(chooser.ItemIndex(), 0);
  EXPECT_EQ(chooser.Text(), "iPhone - 标准iPhone MPEG-4视频(*.mp4)");
  EXPECT_EQ(job.FormatKey(), 700);

  // The order of this table is arbitrary: at start-up all six selectors must be enabled and show
  // their format's default item.
  const SelectorState expected[] = {
      {&resolutionBox, 25, 7, "480*320"},   {&videoBitrateBox, 9, 3, "768 kbps"}, {&frameRateBox, 10, 7, "25.00"},
      {&aspectBox, 5, 0, "保持原视频模式"}, {&audioBitrateBox, 5, 2, "128 kbps"}, {&sampleRateBox, 4, 3, "48000"},
  };
  for (const SelectorState& s : expected) {
    EXPECT_EQ(s.box->Count(), s.count) << s.text;
    EXPECT_EQ(s.box->ItemIndex(), s.index) << s.text;
    EXPECT_EQ(s.box->Text(), s.text);
    EXPECT_TRUE(s.box->isEnabled()) << s.text;
  }
}

TEST_F(CatalogFill, ChooserItemsTakeTheirCaptionsAndTwoPictures) {
  struct Case {
    int menuIndex;
    QList<int> pictures;
  };
  // Item pictures take only the values 0 and 1, since FormatItemPictures supplies just two. The
  // expected list has one entry per chooser item of that category.
  const Case cases[] = {
      {20, {0, 1, 0, 1, 0, 1, 0, 0, 1}},  // "MP5视频"
      {5, {0, 1, 0, 1, 0}},               // "PSP视频"
  };
  for (const Case& c : cases) {
    UserChoosesCategory(c.menuIndex);
    QList<int> pictures;
    for (int i = 0; i < chooser.Count(); ++i) {
      pictures << chooser.Item(i).ImageIndex;
      EXPECT_TRUE(chooser.Item(i).Title.isEmpty());
      EXPECT_TRUE(chooser.Item(i).Enabled);
    }
    EXPECT_EQ(pictures, c.pictures) << c.menuIndex;
  }
  // Index 26 is the last of the menu's 27 items. CurrentFormat reports it as the pair (category
  // index, format index 0).
  UserChoosesCategory(26);
  EXPECT_EQ(chooser.Count(), 13);
  EXPECT_EQ(chooser.Text(), "MP3 - MPEG Layer-3音频格式(*.mp3)");
  EXPECT_EQ(job.FormatKey(), 3000);
  EXPECT_EQ(catalog->CurrentFormat(), (CategoryChoice{26, 0}));
}

// An audio-only format cuts each video selector down to a single disabled placeholder item. The
// two audio selectors keep their real lists.
TEST_F(CatalogFill, AudioOnlyFormatsLockTheFourVideoSelectors) {
  UserChoosesCategory(23);  // "MP3音频"
  for (TbsSkinComboBox* box : {&resolutionBox, &videoBitrateBox, &aspectBox, &frameRateBox}) {
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->Count(), 1);
    EXPECT_EQ(box->ItemIndex(), 0);
  }
  EXPECT_EQ(resolutionBox.Text(), "该格式无视频");
  EXPECT_EQ(videoBitrateBox.Text(), "无视频");
  EXPECT_EQ(aspectBox.Text(), "无视频");
  EXPECT_EQ(frameRateBox.Text(), "无视频");
  EXPECT_TRUE(audioBitrateBox.isEnabled());
  EXPECT_TRUE(sampleRateBox.isEnabled());
  EXPECT_GT(audioBitrateBox.Count(), 1);
  // The fill itself never marks the job settings as audio only.
  EXPECT_FALSE(job.Settings().options.DisableVideo);

  chooser.SetItemIndex(0);
  // Going back to category 0 must re-enable all six selectors, including the four the audio-only
  // fill locked.
  UserChoosesCategory(0);
  for (TbsSkinComboBox* box :
       {&resolutionBox, &videoBitrateBox, &audioBitrateBox, &aspectBox, &frameRateBox, &sampleRateBox}) {
    EXPECT_TRUE(box->isEnabled());
  }
}

// TakeSelectorTexts parses the start-up texts. "480*320" becomes {480, 320}, "768 kbps" becomes
// 768000 and "25.00" becomes {2500, 2}. The aspect box's first item gives no ratio, and fields no
// selector feeds, such as VideoCodec, keep their value.
TEST_F(CatalogFill, SelectorTextsIntoJobSettings) {
  {
    JobSettings edited = job.Settings();
    edited.options.VideoCodec = "kept";
    job.Assign(edited);
  }
  catalog->TakeSelectorTexts();
  const TOutputOptions& taken = job.Settings().options;
  EXPECT_EQ(taken.FrameSize, (PictureSize{480, 320}));
  EXPECT_EQ(taken.VideoBitrate, 768000);
  EXPECT_EQ(taken.FrameRate, (DecimalNumber{2500, 2}));
  EXPECT_EQ(taken.FrameAspectRatio, std::nullopt);
  EXPECT_EQ(taken.AudioBitrate, 128000);
  EXPECT_EQ(taken.AudioSampleRate, 48000);
  EXPECT_EQ(taken.VideoCodec, "kept");
}

// "holiday.mp4" exists on disk and another row holds "holiday_1.mp4", so the new job's name skips
// both and becomes "holiday_2.mp4". PrepareNewJob also resets the format key to the default 700.
TEST_F(CatalogFill, AnAddTakesTheFormatDefaultsAndAFreeName) {
  CreateFileInOutput("holiday.mp4");
  AddRow("/clips/other.avi", "holiday_1.mp4");
  const JobRow before = jobs.Row(0);
  SelectRow(0);
  job.SetInputFile("/clips/holiday.avi");
  catalog->PrepareNewJob();
  EXPECT_EQ(job.FormatKey(), 700);
  EXPECT_EQ(job.Settings().options.VideoCodec, "mpeg4");
  EXPECT_EQ(job.Settings().Video_OutPutFileName, outputFolder.string() + "/holiday_2.mp4");
  EXPECT_EQ(jobs.Row(0), before);  // an add writes no row
}

// This is a plain TEST without the fixture, so it calls TestApp() itself. Only categories 6 and 17
// are compared to show that the pictures differ.
TEST(CatalogPictures, OnePicturePerListKeyAndTwoItemPictures) {
  TestApp();
  const QList<QPixmap> categories = CategoryPictures(CurrentCatalog());
  ASSERT_EQ(categories.size(), 35);
  for (const QPixmap& p : categories) EXPECT_EQ(p.size(), QSize(48, 48));
  // Pictures of different categories are told apart.
  EXPECT_NE(categories[6].toImage(), categories[17].toImage());
  const QList<QPixmap> items = FormatItemPictures();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0].size(), QSize(32, 32));
  EXPECT_NE(items[0].toImage(), items[1].toImage());
}

}  // namespace
}  // namespace orbanu
