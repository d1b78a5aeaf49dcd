#include "catalog_fixture.h"

#include <string>
#include <utility>
#include <vector>

namespace orbanu {
namespace {

// The control behaviour that the catalog's cascade relies on.
using CatalogFiring = CatalogFixture;

TEST_F(CatalogFiring, WritingTheMenuIndexFromCodeFiresNothing) {
  SelectRow(AddRow("/clips/clip.avi", "clip.avi"));
  const JobRow before = jobs.Row(0);
  menu.SetItemIndex(6);
  EXPECT_EQ(chooser.Count(), 15);
  EXPECT_EQ(job.FormatKey(), 700);
  EXPECT_EQ(jobs.Row(0), before);
  EXPECT_EQ(menu.SelectedCaption(), "AVI视频");  // what the button shows when repainted
}

TEST_F(CatalogFiring, ChoosingTheCurrentCategoryChangesNothing) {
  chooser.SetItemIndex(3);
  resolutionBox.SetItemIndex(1);
  SelectRow(AddRow("/clips/clip.avi", "clip.avi"));
  const JobRow before = jobs.Row(0);
  const int focusBefore = focusCount;
  UserChoosesCategory(0);
  EXPECT_EQ(chooser.Count(), 15);
  EXPECT_EQ(chooser.ItemIndex(), 3);
  EXPECT_EQ(resolutionBox.ItemIndex(), 1);
  EXPECT_EQ(jobs.Row(0), before);
  EXPECT_EQ(focusCount, focusBefore);
}

TEST_F(CatalogFiring, TheChooserFiresAgainForTheSameFormat) {
  resolutionBox.SetItemIndex(2);
  audioBitrateBox.SetItemIndex(0);
  chooser.SetItemIndex(0);
  EXPECT_EQ(resolutionBox.ItemIndex(), 7);  // the format's default items come back
  EXPECT_EQ(audioBitrateBox.ItemIndex(), 2);
}

TEST_F(CatalogFiring, ASelectorFiresOnlyWhenItsTextChanges) {
  SelectRow(AddRow("/clips/clip.avi", "clip.avi"));
  SelectorIndexes ones;
  ones.fill(1);
  jobs.SetPositions(0, ones);
  // "48000" is item 3 of the iPhone list and item 5 of AVI's first format.
  UserChoosesCategory(6);
  EXPECT_EQ(sampleRateBox.Text(), "44100");
  UserChoosesCategory(0);
  EXPECT_EQ(sampleRateBox.ItemIndex(), 3);
  const QString code = Cell(0, colOptionIndexCode);
  // Between AVI and iPhone the frame rate reads "25.00" both times: it
  // fires nothing, yet the row's code holds the position shown.
  EXPECT_EQ(frameRateBox.ItemIndex(), 7);
  EXPECT_EQ(code.mid(8, 2), "07");
  EXPECT_EQ(code.mid(10, 2), "03");
}

TEST_F(CatalogFiring, TheFirstFillCompletesAndFiresTheSelectorsInFillOrder) {
  // Fresh controls: every selector starts with an empty text, so the first
  // fill fires all six.
  TbsSkinImagesMenu freshMenu;
  TbsSkinMenuSpeedButton freshButton;
  TbsSkinOfficeComboBox freshChooser;
  TbsSkinComboBox r, vb, ab, asp, fps, sr;
  const OutputPlace nowhere(jobs);
  const CatalogControls controls{freshMenu, freshButton, freshChooser, r, vb, ab, asp, fps, sr, nowhere};
  CatalogController fresh(controls, jobs, job);
  fresh.SetUpControls();

  // At each firing: which selector, and the item counts of all six in the
  // order resolution, video bitrate, frame rate, audio bitrate, sample rate,
  // aspect (the fill's order).
  TbsSkinComboBox* const inFillOrder[] = {&r, &vb, &fps, &ab, &sr, &asp};
  const char* const names[] = {"resolution", "video bitrate", "frame rate",
                               "audio bitrate", "sample rate", "aspect"};
  std::vector<std::pair<std::string, QList<int>>> firings;
  for (int i = 0; i < 6; ++i) {
    TbsSkinComboBox* box = inFillOrder[i];
    QObject::connect(box, &TbsSkinComboBox::Change, [&, name = names[i]] {
      QList<int> counts;
      for (const TbsSkinComboBox* b : inFillOrder) counts << b->Count();
      firings.emplace_back(name, counts);
    });
  }
  freshMenu.SetItemIndex(0);  // as at start-up: key 700
  fresh.ShowCategoryFormats();

  const std::vector<std::pair<std::string, QList<int>>> expected = {
      {"resolution", {25, 0, 0, 0, 0, 0}},    {"video bitrate", {25, 9, 0, 0, 0, 0}},
      {"frame rate", {25, 9, 10, 0, 0, 0}},   {"audio bitrate", {25, 9, 10, 5, 0, 0}},
      {"sample rate", {25, 9, 10, 5, 4, 0}},  {"aspect", {25, 9, 10, 5, 4, 5}},
  };
  EXPECT_EQ(firings, expected);
}

}  // namespace
}  // namespace orbanu
