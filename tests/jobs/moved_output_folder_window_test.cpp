// The output folder moved away or removed during a run, as a user does in
// the file manager: a moved folder takes the file converting along, which
// finishes there; a removed one fails that file naming the folder, not its
// input. Either way the files after it convert into the folder made again.

#include <QDir>

#include "jobs/job_window_fixture.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_status_panel.h"

namespace orbanu {
namespace {

// Removed, else moved.
class MovedOutputFolderTest : public JobWindowFixture, public ::testing::WithParamInterface<bool> {};

int PartFiles(const QString& folder) {
  return static_cast<int>(QDir(folder).entryList({"*.part"}, QDir::Files | QDir::Hidden).size());
}

TEST_P(MovedOutputFolderTest, TheFileConvertingGoesAlongOrFailsAndTheFilesAfterItConvertIntoTheFolderMadeAgain) {
  const bool removed = GetParam();
  const QString folder = Window().Tabs().Outputs().Folder();
  const QString moved = folder + "-moved";
  // The first is long enough to be held in its middle.
  const QString longClip = QString::fromStdString(
      test::MakeClip({.name = "run-long", .ext = ".mkv", .seconds = 30, .width = 1280, .height = 720}));
  AddFile(Copy(longClip, Folder("in"), "long.mkv"));
  AddFile(Copy(VideoClip(), Folder("in"), "a.mkv"));
  AddFile(Copy(VideoClip(), Folder("in"), "b.mkv"));
  ASSERT_EQ(Rows().Count(), 3);
  ASSERT_EQ(FileName(Cell(0, colInputFile)), "long.mkv");
  Probe().FilesAtOnceSelector()->SetItemIndex(0);  // one at a time
  Probe().AfterRunSelector()->SetItemIndex(2);     // nothing after the run
  Probe().StartButton()->click();

  // Its progress shows once it writes; held by the pause, it cannot end.
  ASSERT_TRUE(PumpUntil([&] { return !Cell(0, colProgress).isEmpty(); }));
  Probe().PauseButton()->click();
  ASSERT_TRUE(PumpUntil([&] { return engine_.TasksHeldByPause() == 1; }));
  ASSERT_EQ(PartFiles(folder), 1) << "the first file is held while it writes";
  if (removed) {
    ASSERT_TRUE(QDir(folder).removeRecursively());
  } else {
    ASSERT_TRUE(QDir().rename(folder, moved));
  }
  Probe().ResumeButton()->click();
  ASSERT_TRUE(RunToTheEnd());

  if (removed) {
    EXPECT_EQ(Probe().StatusPanel()->Caption(), "转换已结束，但有 1 个文件未能完成转换。");
    ASSERT_EQ(desktop_.boxes.size(), 1u);
    EXPECT_EQ(desktop_.boxes[0].text,
              "文件“" + Cell(0, colInputFile) + "”没有转换完成：输出文件夹“" + folder + "”不存在");
    EXPECT_EQ(Cell(0, colProgress), "失败");
  } else {
    EXPECT_TRUE(desktop_.boxes.empty());
    EXPECT_EQ(Cell(0, colProgress), "100%");
    // All of its 30 s at 25 pictures a second.
    EXPECT_EQ(StreamFrames(moved + u'/' + Cell(0, colOutputName)).value(0), "video,750");
    EXPECT_EQ(PartFiles(moved), 0);
  }
  for (int row = 1; row < 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Cell(row, colProgress), "100%");
    ExpectConvertedClip(folder + u'/' + Cell(row, colOutputName));
  }
  EXPECT_EQ(PartFiles(folder), 0);
}

INSTANTIATE_TEST_SUITE_P(Folder, MovedOutputFolderTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "removed" : "moved"); });

}  // namespace
}  // namespace orbanu
