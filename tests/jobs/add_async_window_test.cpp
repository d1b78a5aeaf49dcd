// An add leaves the window answering: its rows come one at a time from the
// event loop, in the files' order, and what the user does meanwhile (a
// second add, a delete, a clear, Start, closing the window) loses and
// doubles nothing.

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>
#include <set>

#include "app/main_window_fixture.h"
#include "job_window_fixture.h"
#include "support/add_wait.h"

namespace orbanu {
namespace {

// Runs `each` once at every turn of the event loop until it returns true
// or `owner` goes.
void EveryTurn(QObject& owner, std::function<bool()> each) {
  QMetaObject::invokeMethod(
      &owner, [&owner, each] { if (!each()) EveryTurn(owner, each); }, Qt::QueuedConnection);
}

QStringList BoxLines(const testing::FakeDesktop::Box& box) { return box.text.split(u'\n'); }

// The real engine: a folder of clips and files that are no media.
class AddAsyncRealWindow : public JobWindowFixture {
 protected:
  QObject turns_;
};

TEST_F(AddAsyncRealWindow, RowsComeInTheFilesOrderWithTheWindowAnsweringBeforeEach) {
  const QString dir = Folder("mixed");
  Copy(VideoClip(), dir, "a.mkv");
  Write(dir, "b.txt", "just words\n");
  Copy(SoundClip(), dir, "c.wav");
  Write(dir, "d.avi", Garbage(6000));
  Copy(VideoClip(), dir, "e.mkv");
  Copy(SoundClip(), dir, "f.wav");
  // The row counts the event loop found before the add's box came.
  std::set<int> answeredAt;
  EveryTurn(turns_, [&] {
    if (!desktop_.boxes.empty()) return true;
    answeredAt.insert(Rows().Count());
    return false;
  });
  AddFolder(dir);

  EXPECT_EQ(answeredAt, (std::set<int>{0, 1, 2, 3}));
  // The rows as a whole add makes them: last name to first, the last row selected.
  EXPECT_EQ(Captions(), (QStringList{"f.wav", "e.mkv", "c.wav", "a.mkv"}));
  EXPECT_EQ(Rows().SelectedRow(), 3);
  ASSERT_EQ(engine_.TaskCount(), 4);
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(Cell(row, colTaskNumber), QString::number(row + 1));
    EXPECT_EQ(Cell(row, colDuration), "00:00:01");
    EXPECT_EQ(Cell(row, colOutputName), QFileInfo(Cell(row, colInputFile)).completeBaseName() + ".mp4");
  }
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  const QStringList lines = BoxLines(desktop_.boxes[0]);
  ASSERT_EQ(lines.size(), 3) << desktop_.boxes[0].text.toStdString();
  EXPECT_EQ(lines[0], "以下文件没有加入转换列表：");
  EXPECT_TRUE(lines[1].startsWith("d.avi：")) << lines[1].toStdString();
  EXPECT_TRUE(lines[2].startsWith("b.txt：")) << lines[2].toStdString();
}

// The recording engine: what the user does once the add's first row is
// there, with more to come.
class AddAsyncWindow : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    folder_ = Path("folder");
    for (const char* name : {"a.mkv", "b.mkv", "c.mkv", "d.mkv"}) {
      QFile file(folder_ + u'/' + name);
      QDir().mkpath(folder_);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Create();
  }

  // "添加整个目录" of the folder; `atFirstRow` runs from the event loop once
  // the first row is there; then the adds run to their end.
  void AddFolderAnd(const std::function<void()>& atFirstRow) {
    bool done = false;
    EveryTurn(turns_, [&] {
      if (Probe().JobList().Rows().Count() == 0) return false;
      atFirstRow();
      done = true;
      return true;
    });
    desktop_.folderAnswers = {folder_};
    Probe().Press(WindowControl::AddFolderItem);
    ASSERT_TRUE(test::WaitForAdds(Probe().JobList()));
    EXPECT_TRUE(done);
  }
  QStringList Names() {
    QStringList names;
    JobListModel& rows = Probe().JobList().Rows();
    for (int row = 0; row < rows.Count(); ++row) names << QFileInfo(rows.Cell(row, colInputFile)).fileName();
    return names;
  }
  // Each row names the engine task of its own file.
  void ExpectTasksFollowRows() {
    JobListModel& rows = Probe().JobList().Rows();
    ASSERT_EQ(engine_.tasks.size(), static_cast<size_t>(rows.Count()));
    for (int row = 0; row < rows.Count(); ++row) {
      const size_t task = static_cast<size_t>(rows.Row(row).taskNumber - 1);
      ASSERT_LT(task, engine_.tasks.size());
      EXPECT_EQ(QString::fromStdString(engine_.tasks[task].input), rows.Cell(row, colInputFile)) << row;
    }
  }
  std::string File(const char* name) const { return (folder_ + u'/' + name).toStdString(); }

  QString folder_;
  QObject turns_;
};

TEST_F(AddAsyncWindow, ASecondAddDuringTheFirstFollowsItWithItsOwnBox) {
  engine_.probe.unloadable = File("b.mkv");
  engine_.probe.lastKind = ErrorKind::NotMedia;
  QDir().mkpath(Path("other"));
  const QString x = Path("other") + "/x.mkv";
  ASSERT_TRUE(QFile(x).open(QIODevice::WriteOnly));
  AddFolderAnd([&] {
    desktop_.filesAnswers.push_back({x, Path("other") + "/gone.mkv"});
    Probe().Press(WindowControl::AddFilesItem);
  });
  EXPECT_EQ(Names(), (QStringList{"d.mkv", "c.mkv", "a.mkv", "x.mkv"}));
  ExpectTasksFollowRows();
  ASSERT_EQ(desktop_.boxes.size(), 2u);
  EXPECT_EQ(BoxLines(desktop_.boxes[0]).mid(1), QStringList{"b.mkv：不是视频或音频文件"});
  EXPECT_EQ(BoxLines(desktop_.boxes[1]).mid(1), QStringList{"gone.mkv：文件不存在"});
}

TEST_F(AddAsyncWindow, ADeleteDuringAnAddLosesNoOtherRow) {
  AddFolderAnd([&] {
    Probe().JobList().Select(0);
    Probe().Press(WindowControl::RemoveItem);
  });
  EXPECT_EQ(Names(), (QStringList{"c.mkv", "b.mkv", "a.mkv"}));
  ExpectTasksFollowRows();
  EXPECT_TRUE(desktop_.boxes.empty());
}

TEST_F(AddAsyncWindow, AClearDuringAnAddEndsItThereWithoutABox) {
  AddFolderAnd([&] { Probe().Press(WindowControl::ClearItem); });
  EXPECT_TRUE(Names().isEmpty());
  EXPECT_TRUE(engine_.tasks.empty());
  EXPECT_TRUE(desktop_.boxes.empty());
  // The next add is whole.
  desktop_.folderAnswers = {folder_};
  Probe().Press(WindowControl::AddFolderItem);
  ASSERT_TRUE(test::WaitForAdds(Probe().JobList()));
  EXPECT_EQ(Names(), (QStringList{"d.mkv", "c.mkv", "b.mkv", "a.mkv"}));
  ExpectTasksFollowRows();
}

TEST_F(AddAsyncWindow, StartDuringAnAddIsToldAndStartsNothing) {
  AddFolderAnd([&] { Probe().Press(WindowControl::StartItem); });
  EXPECT_TRUE(engine_.calls.filter(QRegularExpression("^Start ")).isEmpty());
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].text, "正在添加文件，请在添加完成后再开始转换。");
  EXPECT_EQ(Names(), (QStringList{"d.mkv", "c.mkv", "b.mkv", "a.mkv"}));
  // Once the add is done, Start runs the whole list.
  Probe().Press(WindowControl::StartItem);
  EXPECT_EQ(engine_.calls.filter(QRegularExpression("^Start ")).size(), 1);
}

TEST_F(AddAsyncWindow, AFileStillLoadingWhenTheRowBeforeItIsMadeKeepsItsPlace) {
  // The first two files taken load until they are let go: the first row
  // is made while the second file still loads.
  engine_.heldFiles = {File("d.mkv"), File("c.mkv")};
  desktop_.folderAnswers = {folder_};
  Probe().Press(WindowControl::AddFolderItem);
  engine_.LetGo(File("d.mkv"));
  // No event has run yet: d.mkv's row is not made before c.mkv's load begins.
  ASSERT_TRUE(engine_.WaitForHolds(2));
  ASSERT_TRUE(test::ProcessUntil([&] { return Names().size() == 1; }, 120000));
  engine_.LetGo(File("c.mkv"));
  ASSERT_TRUE(test::WaitForAdds(Probe().JobList()));
  EXPECT_EQ(Names(), (QStringList{"d.mkv", "c.mkv", "b.mkv", "a.mkv"}));
  ExpectTasksFollowRows();
  EXPECT_TRUE(desktop_.boxes.empty());
}

TEST_F(AddAsyncWindow, ClosingDuringAnAddBreaksOffTheLoadUnderWayAndAddsNothingMore) {
  // The second file taken loads until it is broken off: the window closes
  // with the first row there and that load under way.
  engine_.heldFiles = {File("c.mkv")};
  bool closed = false;
  EveryTurn(turns_, [&] {
    if (engine_.holding == 0 || Probe().JobList().Rows().Count() == 0) return false;
    window_->close();
    closed = true;
    return true;
  });
  desktop_.folderAnswers = {folder_};
  Probe().Press(WindowControl::AddFolderItem);
  ASSERT_TRUE(test::WaitForAdds(Probe().JobList()));
  ASSERT_TRUE(closed);
  // Whatever the add still had queued comes to nothing, and no box.
  for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
  EXPECT_EQ(Names(), (QStringList{"d.mkv"}));
  EXPECT_TRUE(desktop_.boxes.empty());
  window_.reset();  // joins the probes
  EXPECT_EQ(engine_.breakOffs, 1);
}

}  // namespace
}  // namespace orbanu
