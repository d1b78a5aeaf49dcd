// The catalog as the main window runs it: its start-up, the settings of
// the window that the catalog reads, and the picks it hands Start.

#include <QFile>
#include <QLineEdit>

#include "app/main_window_fixture.h"
#include "catalog/rules/output_name.h"
#include "catalog_controls/catalog_controller.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_office_combo_box.h"
#include "job_rows/job_list_model.h"
#include "jobs/control_group.h"
#include "support/option_texts.h"

namespace orbanu {
namespace {

using MainWindowCatalog = MainWindowFixture;

// Start-up checks the window's first state. The assert comes first so that the category checks
// below are made on the menu the category button actually opens. At start-up the category menu
// holds 27 entries, the iPhone category is selected and shows a picture, and the format chooser
// lists 15 formats with the iPhone MPEG-4 item shown. The job's format key is 700, and each of the
// six selectors shows that format's default item.
TEST_F(MainWindowCatalog, StartUpShowsIPhoneAndTheFirstFormatsDefaults) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  ASSERT_EQ(probe.CategoryButton()->SkinImagesMenu(), probe.CategoryMenu());
  EXPECT_EQ(probe.CategoryMenu()->SelectedCaption(), "iPhone视频");
  EXPECT_FALSE(probe.CategoryMenu()->SelectedPicture().isNull());
  EXPECT_EQ(probe.CategoryMenu()->Count(), 27);
  EXPECT_EQ(probe.FormatChooser()->Count(), 15);
  EXPECT_EQ(probe.FormatChooser()->Text(), "iPhone - 标准iPhone MPEG-4视频(*.mp4)");
  EXPECT_EQ(probe.Job().FormatKey(), 700);
  const std::pair<TbsSkinComboBox*, const char*> shown[] = {
      {probe.ResolutionSelector(), "480*320"},    {probe.VideoBitrateSelector(), "768 kbps"},
      {probe.FrameRateSelector(), "25.00"},       {probe.AspectSelector(), "保持原视频模式"},
      {probe.AudioBitrateSelector(), "128 kbps"}, {probe.SampleRateSelector(), "48000"},
  };
  for (const auto& [box, text] : shown) EXPECT_EQ(box->Text(), text);
}

// A file named clip.mp4 already exists in the window's output folder. A change to the first format
// then names the row from the "when output exists" choice: item 0 keeps clip.mp4 and item 1 moves
// on to clip_1.mp4. In both cases the format's codec and category code reach the row.
TEST_F(MainWindowCatalog, FormatChangeUsesTheWindowsFolderAndOverwriteChoice) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  const QString folder = probe.OutputFolderEdit()->text();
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
    // Each pass restores the row's name, so every case derives its name from clip.avi and not from
    // the previous case's result.
    probe.Jobs().Rows().SetCell(0, colOutputName, "clip.avi");
    // This is set before the format change, because the choice is read when the new name is made.
    probe.ExistingOutputSelector()->SetItemIndex(c.itemIndex);
    probe.FormatChooser()->SetItemIndex(0);
    EXPECT_EQ(probe.Jobs().Rows().Cell(0, colOutputName), c.name);
    EXPECT_EQ(probe.Jobs().Rows().Cell(0, colVideoCodec), "mpeg4");
    EXPECT_EQ(probe.Jobs().Rows().Cell(0, colCategoryCode), "100");
  }
}

// Every name up to _9999 of the new container is taken: the format change
// says so once and leaves the row as it was, the controls show the row's
// format again, and Start hands the engine the row's own name and settings.
TEST_F(MainWindowCatalog, FormatChangeWithNoFreeNameKeepsTheRow) {
  auto& window = Create();
  const WindowProbe probe(window);
  const QString folder = probe.OutputFolderEdit()->text();
  probe.ExistingOutputSelector()->SetItemIndex(1);  // 自动重命名
  auto& chooser = *probe.FormatChooser();
  JobListModel& rows = probe.Jobs().Rows();
  JobRow added;
  added.caption = "/clips/clip.mkv";
  added.Text(colOutputName) = "clip.mkv";
  rows.SetSelectedRow(rows.Append(added));
  chooser.SetItemIndex(9);  // "iPhone - 标准MOV视频(*.mov)"
  // A user pick off the format's default puts a changed option into the snapshot, so the
  // comparison after the failed change also covers user picks.
  probe.VideoBitrateSelector()->SetItemIndex(1);
  ASSERT_EQ(rows.Cell(0, colOutputName), "clip.mov");
  // This snapshot is taken after the MOV format and the bitrate pick; the refused change must
  // leave the row equal to it.
  const JobRow before = rows.Row(0);
  const int keyBefore = probe.Job().FormatKey();

  // With k = 0 the loop makes the bare clip.mp4, and every other pass makes one numbered name. No
  // candidate name for the new container is left free.
  for (int k = 0; k <= kMaxNameNumber; ++k) {
    QFile file(folder + (k == 0 ? QString("/clip.mp4") : QString("/clip_%1.mp4").arg(k)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  chooser.SetItemIndex(0);  // "iPhone - 标准iPhone MPEG-4视频(*.mp4)"

  // Exactly one message box, a warning naming the wanted clip.mp4, shows that the refusal is
  // reported a single time.
  EXPECT_EQ(desktop_.boxes.size(), 1u);
  for (const auto& box : desktop_.boxes) {
    EXPECT_EQ(box.kind, "warning");
    EXPECT_TRUE(box.text.contains("clip.mp4")) << box.text.toStdString();
  }
  EXPECT_TRUE(rows.Row(0) == before) << "format, positions, options and name as they were";
  // The catalog, the chooser text and the selector indexes all fall back to the MOV format and the
  // row's own positions.
  EXPECT_EQ(probe.Tabs().Catalog().CurrentFormat().formatIndex, 9);
  EXPECT_EQ(chooser.Text(), "iPhone - 标准MOV视频(*.mov)");
  EXPECT_EQ(probe.Tabs().Catalog().CurrentSelectorIndexes(), before.positions);
  EXPECT_EQ(probe.Job().FormatKey(), keyBefore);

  // Calls are cleared so that the failure text at the assert below lists only what this Start did.
  engine_.calls.clear();
  // The press below has a start to run only while the Start group is switched on.
  probe.Groups().Switch(ControlGroup::Start, true);
  probe.Press(WindowControl::StartButton);
  ASSERT_EQ(engine_.tasks.size(), 1u) << engine_.calls.join(", ").toStdString();
  // The output path keeps the row's name clip.mov in the window's folder, not a numbered mp4.
  EXPECT_EQ(engine_.tasks[0].output, (folder + "/clip.mov").toStdString());
  EXPECT_EQ(engine_.tasks[0].out.FileExt, before.options.FileExt);
  EXPECT_EQ(engine_.tasks[0].out.FileFormat, before.options.FileFormat);
  EXPECT_EQ(engine_.tasks[0].out.VideoCodec, before.options.VideoCodec);
  EXPECT_EQ(engine_.tasks[0].out.AudioCodec, before.options.AudioCodec);
  EXPECT_EQ(engine_.tasks[0].out.VideoBitrate, before.options.VideoBitrate);
  // The box count is still one, so Start adds no further message.
  EXPECT_EQ(desktop_.boxes.size(), 1u);
}

// The user's picks on a job's row reach the engine as the values their
// items name, and the row's columns show them as the items read.
TEST_F(MainWindowCatalog, PicksOnARowReachTheEngineAsTheyRead) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  JobListModel& rows = probe.Jobs().Rows();
  JobRow added;
  added.caption = "/clips/clip.mkv";
  added.Text(colOutputName) = "clip.mkv";
  rows.SetSelectedRow(rows.Append(added));
  probe.FormatChooser()->SetItemIndex(9);  // "iPhone - 标准MOV视频(*.mov)"
  ASSERT_EQ(rows.Cell(0, colOutputName), "clip.mov");
  const struct {
    WindowControl box;
    const char* item;
    int column;
  } picks[] = {{WindowControl::ResolutionSelector, "640*480", colFrameSize},
               {WindowControl::SampleRateSelector, "22050", colSampleRate}};
  for (const auto& pick : picks) {
    TbsSkinComboBox& box = *probe.Find<TbsSkinComboBox>(pick.box);
    // The item is found by its text, so item order does not matter; indexOf gives -1 when the text
    // is absent, which trips the assert.
    const int item = static_cast<int>(box.Items().indexOf(pick.item));
    ASSERT_GE(item, 0) << pick.item;
    // The cell must differ before the pick; otherwise a selector with no binding would still pass.
    ASSERT_NE(rows.Cell(0, pick.column), pick.item) << "the format's own value";
    box.SetItemIndex(item);
    EXPECT_EQ(rows.Cell(0, pick.column), pick.item);
  }
  // This snapshot is taken after both picks and serves as the reference for the four fields the
  // picks do not touch.
  const TOutputOptions before = rows.Row(0).options;

  probe.Groups().Switch(ControlGroup::Start, true);
  probe.Press(WindowControl::StartButton);
  ASSERT_EQ(engine_.tasks.size(), 1u) << engine_.calls.join(", ").toStdString();
  const TOutputOptions& started = engine_.tasks[0].out;
  // The item text "640*480" must reach the engine as a width of 640 and a height of 480; SizeText
  // prints the actual size on failure.
  EXPECT_EQ(started.FrameSize, (PictureSize{640, 480})) << testing::SizeText(started.FrameSize);
  EXPECT_EQ(started.AudioSampleRate, 22050);
  // The other four as the format's items left them.
  EXPECT_EQ(started.FrameRate, before.FrameRate);
  EXPECT_EQ(started.FrameAspectRatio, before.FrameAspectRatio);
  EXPECT_EQ(started.VideoBitrate, before.VideoBitrate);
  EXPECT_EQ(started.AudioBitrate, before.AudioBitrate);
  // After Start the columns still read as the picked items.
  EXPECT_EQ(rows.Cell(0, colFrameSize), "640*480");
  EXPECT_EQ(rows.Cell(0, colSampleRate), "22050");
}

}  // namespace
}  // namespace orbanu
