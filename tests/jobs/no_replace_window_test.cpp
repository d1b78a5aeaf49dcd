// "自动重命名" as a user meets it on the real window and engine: no run
// replaces a file that holds a row's output name, whether it was there
// before the add, came after it, after a stopped run or during the run;
// the row names the file written.

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include "jobs/job_window_fixture.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_status_panel.h"

namespace orbanu {
namespace {

const QByteArray kUsersBytes = "the user's own b.mp4";

class NoReplaceWindow : public JobWindowFixture {
 protected:
  void SetMode(int index) { Probe().ExistingOutputSelector()->SetItemIndex(index); }
  void Press(WindowControl button) { Probe().Find<TbsSkinButton>(button)->click(); }
  void Start() {
    Probe().StatusPanel()->SetCaption({});
    Press(WindowControl::StartButton);
  }
  void Add(const QString& file) {
    desktop_.fileAnswers.push_back(file);
    Probe().AddFileItem()->trigger();
    ASSERT_TRUE(test::WaitForAdds(Probe().JobList()));
  }
  QString Out(const QString& name) { return Window().Tabs().Outputs().Folder() + u'/' + name; }
  void WriteUsersFile() { Write(Window().Tabs().Outputs().Folder(), "b.mp4", kUsersBytes); }
  static QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // The row reads "100%" and names the converted file: the clip's 25
  // pictures and its sound.
  void ExpectFinishedInto(int row, const QString& name) {
    EXPECT_EQ(Cell(row, colProgress), "100%");
    EXPECT_EQ(Cell(row, colOutputName), name);
    ExpectConvertedClip(Out(name));
  }
  // Which file a path reaches: a file replaced by a rename is another one.
  static ino_t Inode(const QString& path) {
    struct stat st {};
    return ::stat(path.toLocal8Bit().constData(), &st) == 0 ? st.st_ino : 0;
  }
};

struct Recipe {
  const char* label;
  int modeAtAdd;            // "输出文件存在时：" 0 直接覆盖, 1 自动重命名; 1 at Start
  bool writeBeforeAdd;      // the user's b.mp4 exists at the add
  bool writeBeforeStart;    // ... appears after the add
  bool writeDuringRun;      // ... appears while the job converts
  const char* shownAtStart;  // the row's output name once Start is pressed
};

void PrintTo(const Recipe& r, std::ostream* os) { *os << r.label; }

class UsersFile : public NoReplaceWindow, public ::testing::WithParamInterface<Recipe> {};

TEST_P(UsersFile, IsKeptAndTheRowNamesTheFileWritten) {
  const Recipe& r = GetParam();
  SetMode(r.modeAtAdd);
  ChooseFormat(700);  // iPhone MPEG-4
  if (r.writeBeforeAdd) WriteUsersFile();
  Add(Copy(VideoClip(), Folder("in"), "b.mkv"));
  ASSERT_EQ(Rows().Count(), 1);
  ASSERT_EQ(Cell(0, colOutputName), r.modeAtAdd == 1 && r.writeBeforeAdd ? "b_1.mp4" : "b.mp4");
  if (r.writeBeforeStart) WriteUsersFile();
  SetMode(1);
  Start();
  EXPECT_EQ(Cell(0, colOutputName), r.shownAtStart);
  if (r.writeDuringRun) {
    Press(WindowControl::PauseButton);  // 暂停
    ASSERT_TRUE(PumpUntil([&] { return engine_.TasksHeldByPause() == 1; }));
    WriteUsersFile();
    Press(WindowControl::ResumeButton);  // 继续
  }
  ASSERT_TRUE(RunToTheEnd());
  EXPECT_TRUE(desktop_.boxes.empty());
  EXPECT_EQ(Bytes(Out("b.mp4")), kUsersBytes);
  ExpectFinishedInto(0, "b_1.mp4");
}

INSTANTIATE_TEST_SUITE_P(
    Recipes, UsersFile,
    ::testing::Values(Recipe{"written_after_the_add", 1, false, true, false, "b_1.mp4"},
                      Recipe{"mode_switched_from_overwrite", 0, true, false, false, "b_1.mp4"},
                      Recipe{"appearing_during_the_run", 1, false, false, true, "b.mp4"}),
    [](const ::testing::TestParamInfo<Recipe>& info) { return std::string(info.param.label); });

TEST_F(NoReplaceWindow, AStartAfterStopKeepsTheFilesTheStoppedRunFinished) {
  SetMode(1);
  ChooseFormat(700);
  WriteUsersFile();
  const QString longClip =
      QString::fromStdString(test::MakeClip({.name = "run-long", .seconds = 30, .width = 1280, .height = 720}));
  Add(Copy(VideoClip(), Folder("in"), "b.mkv"));
  Add(Copy(longClip, Folder("in"), "long.mkv"));
  ASSERT_EQ(Rows().Count(), 2);
  ASSERT_EQ(Cell(0, colOutputName), "b_1.mp4");
  Probe().FilesAtOnceSelector()->SetItemIndex(0);  // one at a time
  Start();
  ASSERT_TRUE(PumpUntil([&] { return Cell(0, colProgress) == "100%"; }));
  Press(WindowControl::StopButton);  // 停止
  ASSERT_TRUE(RunToTheEnd());
  ASSERT_EQ(Cell(1, colProgress), "已停止");
  const QByteArray firstRun = Bytes(Out("b_1.mp4"));
  const ino_t firstRunFile = Inode(Out("b_1.mp4"));
  ASSERT_FALSE(firstRun.isEmpty());

  Start();
  // The name the add numbered is numbered again from its base.
  ASSERT_EQ(Cell(0, colOutputName), "b_2.mp4");
  // Start cleared the row's texts of the first run; the job is done once
  // its file is there.
  ASSERT_TRUE(PumpUntil([&] { return QFile::exists(Out("b_2.mp4")); }));
  Press(WindowControl::StopButton);  // the long job need not convert again
  ASSERT_TRUE(RunToTheEnd());
  EXPECT_EQ(Bytes(Out("b.mp4")), kUsersBytes);
  EXPECT_EQ(Bytes(Out("b_1.mp4")), firstRun);
  EXPECT_EQ(Inode(Out("b_1.mp4")), firstRunFile);
  ExpectFinishedInto(0, "b_2.mp4");
}

}  // namespace
}  // namespace orbanu
