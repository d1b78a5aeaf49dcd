// The catalog as the main window runs it: its start-up and the settings of
// the window that the catalog reads.

#include <QFile>
#include <QLineEdit>

#include "app/main_window_fixture.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_office_combo_box.h"
#include "job_rows/job_list_model.h"

namespace orbanu {
namespace {

using MainWindowCatalog = MainWindowFixture;

// Create builds the whole window, so each check below reads start-up state after the catalog has
// loaded into the controls.
TEST_F(MainWindowCatalog, StartUpShowsIPhoneAndTheFirstFormatsDefaults) {
  TForm1& form = Create();
  // Asserted first: if the category button shows another menu, the checks on bsSkinImagesMenu1 say
  // nothing about what the user sees.
  ASSERT_EQ(form.bsSkinMenuSpeedButton2->SkinImagesMenu(), form.bsSkinImagesMenu1);
  EXPECT_EQ(form.bsSkinImagesMenu1->SelectedCaption(), "iPhone视频");
  EXPECT_FALSE(form.bsSkinImagesMenu1->SelectedPicture().isNull());
  // The category menu's size and the chosen category's format list size are pinned, so a catalog
  // with rows added or dropped fails here.
  EXPECT_EQ(form.bsSkinImagesMenu1->Count(), 27);
  EXPECT_EQ(form.bsSkinOfficeComboBox1->Count(), 15);
  EXPECT_EQ(form.bsSkinOfficeComboBox1->Text(), "iPhone - 标准iPhone MPEG-4视频(*.mp4)");
  EXPECT_EQ(form.Job.FormatKey(), 700);
  // The first format's defaults as each selector shows them after start-up, one pair per selector.
  const std::pair<TbsSkinComboBox*, const char*> shown[] = {
      {form.bsSkinComboBox1, "480*320"}, {form.bsSkinComboBox2, "768 kbps"},
      {form.bsSkinComboBox9, "25.00"},   {form.bsSkinComboBox4, "保持原视频模式"},
      {form.bsSkinComboBox3, "128 kbps"}, {form.bsSkinComboBox10, "48000"},
  };
  for (const auto& [box, text] : shown) EXPECT_EQ(box->Text(), text);
}

TEST_F(MainWindowCatalog, FormatChangeUsesTheWindowsFolderAndOverwriteChoice) {
  TForm1& form = Create();
  const QString folder = form.Video_OutPut_Folder_Edit->text();
  {
    // An empty file of the name the format change would produce, made in the window's own output
    // folder so the overwrite choice has something to act on; the block closes it before the cases
    // run.
    QFile existing(folder + "/clip.mp4");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  }
  JobRow row;
  row.caption = "/clips/clip.avi";
  row.Column(colOutputName) = "clip.avi";
  row.Column(colOptionIndexCode) = "000000000000";
  form.jobList->SetSelectedRow(form.jobList->Append(row));

  struct Case {
    int itemIndex;  // of "输出文件存在时："
    const char* name;
  };
  // With choice 0 the name stays clip.mp4 although the file exists; with choice 1 it becomes
  // clip_1.mp4.
  for (const Case c : {Case{0, "clip.mp4"}, Case{1, "clip_1.mp4"}}) {
    // Reset on each pass, so the second case renames clip.avi and not the clip.mp4 the first pass
    // left.
    form.jobList->SetCell(0, colOutputName, "clip.avi");
    form.bsSkinComboBox6->SetItemIndex(c.itemIndex);
    // Choosing a format is the change under test: it reads the overwrite choice just set and
    // rewrites the selected row's cells.
    form.bsSkinOfficeComboBox1->SetItemIndex(0);
    EXPECT_EQ(form.jobList->Cell(0, colOutputName), c.name);
    EXPECT_EQ(form.jobList->Cell(0, colVideoCodec), "mpeg4");
    EXPECT_EQ(form.jobList->Cell(0, colCategoryCode), "100");
  }
}

}  // namespace
}  // namespace orbanu
