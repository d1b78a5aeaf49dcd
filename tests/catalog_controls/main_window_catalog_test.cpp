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

TEST_F(MainWindowCatalog, StartUpShowsIPhoneAndTheFirstFormatsDefaults) {
  MainWindow& form = Create();
  const WindowProbe probe(form);
  ASSERT_EQ(probe.Find<TbsSkinMenuSpeedButton>("bsSkinMenuSpeedButton2")->SkinImagesMenu(),
            probe.Find<TbsSkinImagesMenu>("bsSkinImagesMenu1"));
  EXPECT_EQ(probe.Find<TbsSkinImagesMenu>("bsSkinImagesMenu1")->SelectedCaption(), "iPhone视频");
  EXPECT_FALSE(probe.Find<TbsSkinImagesMenu>("bsSkinImagesMenu1")->SelectedPicture().isNull());
  EXPECT_EQ(probe.Find<TbsSkinImagesMenu>("bsSkinImagesMenu1")->Count(), 27);
  EXPECT_EQ(probe.Find<TbsSkinOfficeComboBox>("bsSkinOfficeComboBox1")->Count(), 15);
  EXPECT_EQ(probe.Find<TbsSkinOfficeComboBox>("bsSkinOfficeComboBox1")->Text(),
            "iPhone - 标准iPhone MPEG-4视频(*.mp4)");
  EXPECT_EQ(probe.Job().FormatKey(), 700);
  const std::pair<TbsSkinComboBox*, const char*> shown[] = {
      {probe.Find<TbsSkinComboBox>("bsSkinComboBox1"), "480*320"},
      {probe.Find<TbsSkinComboBox>("bsSkinComboBox2"), "768 kbps"},
      {probe.Find<TbsSkinComboBox>("bsSkinComboBox9"), "25.00"},
      {probe.Find<TbsSkinComboBox>("bsSkinComboBox4"), "保持原视频模式"},
      {probe.Find<TbsSkinComboBox>("bsSkinComboBox3"), "128 kbps"},
      {probe.Find<TbsSkinComboBox>("bsSkinComboBox10"), "48000"},
  };
  for (const auto& [box, text] : shown) EXPECT_EQ(box->Text(), text);
}

TEST_F(MainWindowCatalog, FormatChangeUsesTheWindowsFolderAndOverwriteChoice) {
  MainWindow& form = Create();
  const WindowProbe probe(form);
  const QString folder = probe.Find<QLineEdit>("Video_OutPut_Folder_Edit")->text();
  {
    QFile existing(folder + "/clip.mp4");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  }
  JobRow row;
  row.caption = "/clips/clip.avi";
  row.Text(colOutputName) = "clip.avi";
  probe.Jobs().Rows().SetSelectedRow(probe.Jobs().Rows().Append(row));

  struct Case {
    int itemIndex;  // of "输出文件存在时："
    const char* name;
  };
  for (const Case c : {Case{0, "clip.mp4"}, Case{1, "clip_1.mp4"}}) {
    probe.Jobs().Rows().SetCell(0, colOutputName, "clip.avi");
    probe.Find<TbsSkinComboBox>("bsSkinComboBox6")->SetItemIndex(c.itemIndex);
    probe.Find<TbsSkinOfficeComboBox>("bsSkinOfficeComboBox1")->SetItemIndex(0);
    EXPECT_EQ(probe.Jobs().Rows().Cell(0, colOutputName), c.name);
    EXPECT_EQ(probe.Jobs().Rows().Cell(0, colVideoCodec), "mpeg4");
    EXPECT_EQ(probe.Jobs().Rows().Cell(0, colCategoryCode), "100");
  }
}

}  // namespace
}  // namespace orbanu
