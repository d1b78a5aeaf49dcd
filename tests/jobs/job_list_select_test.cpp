// Selecting a job puts its category, format and selector positions back on
// the controls, hands its file to the preview, and leaves the job as it was.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "catalog_controls/catalog_controller.h"
#include "catalog/rules/selector_text.h"
#include "catalog_controls/catalog_controller.h"
#include "job_window_fixture.h"
#include "output_record_text.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_slider.h"
#include "preview/preview_controller.h"
#include "support/event_wait.h"

namespace orbanu {
namespace {

class JobListSelect : public JobWindowFixture {
 protected:
  // Row 0 made under key 101 (AVI), row 1 under key 709 (iPhone MOV).
  void SetUp() override {
    JobWindowFixture::SetUp();
    ChooseFormat(101);
    AddFile(Copy(VideoClip(), Folder("in"), "avi-job.mkv"));
    ChooseFormat(709);
    AddFile(Copy(VideoClip(), Folder("in"), "mov-job.mkv"));
    ASSERT_EQ(Captions(), (QStringList{"avi-job.mkv", "mov-job.mkv"}));
  }
  CatalogController& Catalog() { return Probe().Tabs().Catalog(); }
  QString ShownCode() { return QString::fromStdString(OptionIndexCode(Catalog().CurrentSelectorIndexes())); }
  // A left click into the empty part of the list, below the rows.
  void ClickEmptyPart() {
    QWidget* viewport = Probe().FileList()->viewport();
    const QPoint empty(10, viewport->height() - 5);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, empty, viewport->mapToGlobal(empty), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(viewport, &event);
    }
  }
};

TEST_F(JobListSelect, EachRowBringsBackItsOwnFormatAndPositions) {
  const struct {
    int row;
    int menuIndex;
    int formatIndex;
    int key;
    const char* categoryCode;
  } cases[] = {{0, 6, 1, 101, "701"}, {1, 0, 9, 709, "109"}, {0, 6, 1, 101, "701"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    Rows().SetSelectedRow(c.row);
    EXPECT_EQ(Probe().CategoryMenu()->ItemIndex(), c.menuIndex);
    EXPECT_EQ(Probe().FormatChooser()->ItemIndex(), c.formatIndex);
    EXPECT_EQ(Probe().Job().FormatKey(), c.key);
    EXPECT_EQ(Cell(c.row, colCategoryCode), c.categoryCode);
    // The row's code is the positions shown.
    EXPECT_EQ(Cell(c.row, colOptionIndexCode), ShownCode());
    EXPECT_EQ(Probe().Preview().Controller().FileName(), Cell(c.row, colInputFile));
    EXPECT_EQ(Probe().PositionSlider()->Value(), 0);
  }
}

TEST_F(JobListSelect, ARestoredJobStaysExactlyAsItWas) {
  Rows().SetSelectedRow(1);
  const JobRow mov = Rows().Row(1);
  const JobRow avi = Rows().Row(0);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Rows().SetSelectedRow(0);
    EXPECT_EQ(Rows().Row(0), avi);
    Rows().SetSelectedRow(1);
    EXPECT_EQ(Rows().Row(1), mov);
  }
}

TEST_F(JobListSelect, APositionTheUserChoseComesBackAfterAnotherCategory) {
  Rows().SetSelectedRow(0);
  TbsSkinComboBox& resolution = *Probe().ResolutionSelector();
  const int chosen = resolution.ItemIndex() == 1 ? 2 : 1;
  resolution.SetItemIndex(chosen);
  const QString text = resolution.Text();
  const JobRow avi = Rows().Row(0);
  Rows().SetSelectedRow(1);
  Rows().SetSelectedRow(0);
  EXPECT_EQ(resolution.ItemIndex(), chosen);
  EXPECT_EQ(Cell(0, colFrameSize), text);
  EXPECT_EQ(Rows().Row(0), avi);
}

TEST_F(JobListSelect, AnAddLeavesTheSelectedRowAlone) {
  Rows().SetSelectedRow(0);
  const JobRow avi = Rows().Row(0);
  AddFile(Copy(SoundClip(), Folder("in"), "third.wav"));
  EXPECT_EQ(Rows().Row(0), avi);
  EXPECT_EQ(Rows().SelectedRow(), 2);
  EXPECT_EQ(Cell(2, colCategoryCode), "701");  // made under the format shown
}

TEST_F(JobListSelect, AClickOnAnEmptyPartOfTheListStopsThePlayer) {
  Rows().SetSelectedRow(0);
  ASSERT_TRUE(Probe().Preview().Controller().Player().IsOpen());
  const qsizetype start = Probe().Log().Lines().size();
  ClickEmptyPart();
  EXPECT_EQ(Rows().SelectedRow(), -1);
  EXPECT_FALSE(Probe().Preview().Controller().Player().IsOpen());
  EXPECT_TRUE(test::ProcessUntil([&] { return Probe().Log().Lines().mid(start).contains("Stop"); }, 60000));
}

TEST_F(JobListSelect, DeselectingChangesNothingOnTheControls) {
  Rows().SetSelectedRow(0);
  Probe().Preview().Controller().SetFileName({});
  ClickEmptyPart();
  EXPECT_EQ(Rows().SelectedRow(), -1);
  EXPECT_EQ(Probe().CategoryMenu()->ItemIndex(), 6);
  EXPECT_EQ(Probe().FormatChooser()->ItemIndex(), 1);
  EXPECT_EQ(Probe().Preview().Controller().FileName(), QString());
  // Selecting the selected row again is no selection either.
  Rows().SetSelectedRow(1);
  Probe().Preview().Controller().SetFileName({});
  Rows().SetSelectedRow(1);
  EXPECT_EQ(Probe().Preview().Controller().FileName(), QString());
}


// A format change of the selected job where a selector's text stands at
// another position in the new list: the selector fires nothing, yet the
// job's code must hold the position shown, or the next selection restores
// the item at the old position.
class JobFormatChange : public JobWindowFixture {
 protected:
  CatalogController& Catalog() { return Probe().Tabs().Catalog(); }
  QStringList SelectorTexts() {
    QStringList texts;
    for (const Selector s : kAllSelectors) texts << Catalog().SelectorControl(s).Text();
    return texts;
  }
  // The settings Start hands the engine for `row`.
  TOutputOptions StartRecord(int row) { return Rows().Row(row).options; }
};

// Three files added together under the start-up format make one record
// whichever of them is selected, a selection writes nothing into a row, and
// a job moved to MP3 is made at the audio bitrate its tab shows.
TEST_F(JobFormatChange, TheTabShowsWhatTheJobMakes) {
  const QString clip = VideoClip();
  AddFiles({Copy(clip, Folder("in"), "a.mkv"), Copy(clip, Folder("in"), "b.mkv"), Copy(clip, Folder("in"), "c.mkv")});
  ASSERT_EQ(Rows().Count(), 3);
  int writes = 0;
  QObject::connect(&Rows(), &QAbstractItemModel::dataChanged, [&writes] { ++writes; });
  for (const int row : {0, 1, 2, 0}) {
    SCOPED_TRACE(row);
    writes = 0;
    Rows().SetSelectedRow(row);
    EXPECT_EQ(writes, 0);
    for (const int other : {0, 1, 2})
      EXPECT_EQ(testing::Describe(StartRecord(other)), testing::Describe(StartRecord(row))) << other;
  }
  TbsSkinImagesMenu& menu = *Probe().CategoryMenu();
  menu.Popup(QRect(0, 0, 10, 10));
  menu.ChooseItem(23);  // "MP3音频"
  ASSERT_TRUE(Cell(0, colOutputName).endsWith(".mp3"));
  const QString shown = Catalog().SelectorControl(Selector::AudioBitrate).Text();
  const auto reading = SelectedAudioBitrate(shown.toStdString());
  ASSERT_TRUE(reading) << shown.toStdString();
  EXPECT_EQ(StartRecord(0).AudioBitrate, reading->value) << shown.toStdString();
  writes = 0;
  Rows().SetSelectedRow(1);
  Rows().SetSelectedRow(0);
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(Catalog().SelectorControl(Selector::AudioBitrate).Text(), shown);
}

TEST_F(JobFormatChange, ReselectingLeavesTheJobAsTheUserSawIt) {
  const struct {
    const char* what;
    int key;        // the format the job is added under
    int menuIndex;  // a category the user picks, or -1
    int format;     // else a format the user picks in the chooser
    Selector same;  // a selector whose text stays at another position
  } cases[] = {
      {"iPhone to the MP3 category: 48000 from 3 to 5", 700, 23, -1, Selector::SampleRate},
      {"iPhone to the AVI category: 25.00 from 7 to 9", 700, 6, -1, Selector::FrameRate},
      {"iPhone format 8: 480*320 from 7 to 6", 700, -1, 8, Selector::Resolution},
      {"AVI format 5: 1200 kbps from 6 to 5", 101, -1, 5, Selector::VideoBitrate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Probe().Press(WindowControl::ClearToolButton);
    ChooseFormat(c.key);
    AddFile(Copy(VideoClip(), Folder("in"), "job.mkv"));
    ASSERT_EQ(Rows().SelectedRow(), 0);
    const QString text = Catalog().SelectorControl(c.same).Text();
    const int before = Catalog().SelectorControl(c.same).ItemIndex();
    if (c.menuIndex >= 0)
      Probe().CategoryMenu()->ChooseItem(c.menuIndex);
    else
      Probe().FormatChooser()->SetItemIndex(c.format);
    ASSERT_EQ(Catalog().SelectorControl(c.same).Text(), text);
    ASSERT_NE(Catalog().SelectorControl(c.same).ItemIndex(), before);
    const JobRow seen = Rows().Row(0);
    const QStringList texts = SelectorTexts();
    EXPECT_EQ(seen.Column(colOptionIndexCode),
              QString::fromStdString(OptionIndexCode(Catalog().CurrentSelectorIndexes())));
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      Rows().SetSelectedRow(-1);
      Rows().SetSelectedRow(0);
      EXPECT_EQ(SelectorTexts(), texts);
      EXPECT_EQ(Rows().Row(0), seen);
    }
  }
}

}  // namespace
}  // namespace orbanu
