// The first-generation catalog on the real main window: its hidden category
// chooser and the procedure members that forward to it.

#include <QFile>
#include <QLineEdit>

#include "app/main_window_fixture.h"
#include "catalog/rules/output_name.h"
#include "unreached/first_generation/first_generation_catalog.h"
#include "job_rows/job_list_model.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_office_combo_box.h"

namespace orbanu {
namespace {

using MainWindowFirstGeneration = MainWindowFixture;

// The hidden first-generation category chooser belongs to the format panel, but its geometry lies
// wholly outside the panel's rectangle, which keeps it out of view.
TEST_F(MainWindowFirstGeneration, CategoryChooserLiesOutsideItsPanel) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  TbsSkinOfficeComboBox& chooser = *probe.FirstGenerationCategories();
  EXPECT_EQ(chooser.Count(), 17);
  EXPECT_EQ(chooser.ItemIndex(), 0);
  EXPECT_EQ(chooser.Item(0).Caption, "常用视频");
  EXPECT_EQ(chooser.parentWidget(), probe.FormatPanel());
  EXPECT_EQ(chooser.geometry(), QRect(521, 126, 119, 51));
  EXPECT_FALSE(probe.FormatPanel()->rect().intersects(chooser.geometry()));
  // Start-up left the current catalog in place.
  EXPECT_EQ(probe.Job().FormatKey(), 700);
  // The format chooser still holds the current catalog's list.
  EXPECT_EQ(probe.FormatChooser()->Count(), 15);
}

// Drives the three procedures through the window's tab member on the real controls, in the order
// fill, selectors, apply.
TEST_F(MainWindowFirstGeneration, ProceduresWorkOnTheWindowsControls) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  JobRow row;
  row.caption = "/clips/clip.mkv";
  row.Text(colOutputName) = "clip.mp4";
  probe.Jobs().Rows().Append(row);

  probe.FirstGenerationCategories()->SetItemIndex(1);  // "常用音频"
  probe.Tabs().FirstGeneration().ShowCategoryFormats();
  EXPECT_EQ(probe.FormatChooser()->Count(), 13);
  EXPECT_EQ(probe.FormatChooser()->Item(0).Title, "MP3 - MPEG Layer-3音频格式(*.mp3)");
  // Filling picks format 0 of category 1, and the key is (1 + 1) * 100 + 0 = 200.
  EXPECT_EQ(probe.Job().FormatKey(), 200);
  EXPECT_FALSE(probe.ResolutionSelector()->isEnabled()) << "audio-only profile";

  probe.FirstGenerationCategories()->SetItemIndex(0);
  // FillSelectors reads only the two indexes, so category 0 with format 0 gives key 100's 28
  // resolutions even though the chooser still lists audio formats.
  probe.Tabs().FirstGeneration().FillSelectors();  // key 100 with the audio list still shown
  EXPECT_EQ(probe.ResolutionSelector()->Count(), 28);
  EXPECT_TRUE(probe.ResolutionSelector()->isEnabled());

  // With the row selected, ApplyChosenFormat writes the format's name and columns into it as well
  // as into the job.
  probe.Jobs().Rows().SetSelectedRow(0);
  probe.Job().SetInputFile("/clips/clip.mkv");
  probe.Tabs().FirstGeneration().ApplyChosenFormat();
  // The output path is the folder edit's text, a slash, and the input's base name with key 100's
  // .avi extension.
  EXPECT_EQ(QString::fromStdString(probe.Job().Settings().Video_OutPutFileName),
            probe.OutputFolderEdit()->text() + "/clip.avi");
  EXPECT_EQ(probe.Jobs().Rows().Cell(0, colOutputName), "clip.avi");
  EXPECT_EQ(probe.Jobs().Rows().Cell(0, colVideoTag), "XVID");
}

TEST_F(MainWindowFirstGeneration, NoFreeNameIsShownAsAWarning) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  const QString folder = probe.OutputFolderEdit()->text();
  // clip.avi and clip_1 through clip_kMaxNameNumber all exist, so renaming finds no free number.
  for (int k = 0; k <= kMaxNameNumber; ++k) {
    QFile file(folder + (k == 0 ? QString("/clip.avi") : QString("/clip_%1.avi").arg(k)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // Index 1 selects the mode that numbers existing names.
  probe.ExistingOutputSelector()->SetItemIndex(1);  // 自动重命名
  probe.FirstGenerationCategories()->SetItemIndex(0);
  probe.Tabs().FirstGeneration().ShowCategoryFormats();
  probe.Job().SetInputFile("/clips/clip.mkv");
  probe.Tabs().FirstGeneration().ApplyChosenFormat();
  // Exactly one warning box is recorded, and it names the taken file.
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].kind, "warning");
  EXPECT_TRUE(desktop_.boxes[0].text.contains("clip.avi"));
  // With no free name, the job's output stays empty.
  EXPECT_EQ(probe.Job().Settings().Video_OutPutFileName, "");
}

}  // namespace
}  // namespace orbanu
