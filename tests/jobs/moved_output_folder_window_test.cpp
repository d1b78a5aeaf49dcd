// The output folder moved away during a run, as a user does in the file
// manager: the file converting then fails naming the folder, not its input,
// and the files after it convert into the folder made again.

#include <QDir>

#include "jobs/job_window_fixture.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_status_panel.h"

namespace orbanu {
namespace {

using MovedOutputFolderTest = JobWindowFixture;

int PartFiles(const QString& folder) {
  return static_cast<int>(QDir(folder).entryList({"*.part"}, QDir::Files | QDir::Hidden).size());
}

TEST_F(MovedOutputFolderTest, TheFileConvertingFailsNamingTheFolderAndTheFilesAfterItConvertIntoItMadeAgain) {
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
  ASSERT_TRUE(QDir().rename(folder, moved));
  Probe().ResumeButton()->click();
  ASSERT_TRUE(RunToTheEnd());

  EXPECT_EQ(Probe().StatusPanel()->Caption(), "转换已结束，但有 1 个文件未能完成转换。");
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].text, "文件“" + Cell(0, colInputFile) + "”没有转换完成：输出文件夹“" + folder + "”不存在");
  EXPECT_EQ(Cell(0, colProgress), "失败");
  for (int row = 1; row < 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Cell(row, colProgress), "100%");
    ExpectConvertedClip(folder + u'/' + Cell(row, colOutputName));
  }
  EXPECT_EQ(PartFiles(folder), 0);
  EXPECT_TRUE(QDir(moved).isEmpty()) << "the failed file leaves nothing where the folder went";
}

}  // namespace
}  // namespace orbanu
