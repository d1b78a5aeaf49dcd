// The run without the main window: the tasks Start builds, the notices in
// the rows, the boxes, the end of a run and the after-run action, over the
// recording engine and desktop and one small fake of the run's ports. The
// switches of the window's run buttons and menus are tested on the window
// (run_window_controls_test.cpp).

#include "jobs/run_controller.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <array>

#include "run_test_jobs.h"
#include "platform/log_memo.h"
#include "platform/paths.h"
#include "platform/product_info.h"
#include "support/fake_desktop.h"
#include "support/fake_engine.h"
#include "support/qt_app.h"

namespace orbanu {
namespace {

using testing::AllDone;
using testing::End;
using testing::Progress;

class FakeRunView : public RunView, public GroupSwitches, public RunOptions {
 public:
  QWidget* BoxParent() override { return &window; }
  void Switch(ControlGroup group, bool on) override { groups[static_cast<size_t>(group)] = on; }
  void SwitchKeepingSpeedButton(ControlGroup group, bool on) override { Switch(group, on); }
  void SetOptionsUnlocked(bool on) override { unlocked = on; }
  void ShowPauseButton(bool pauseInView) override { pause = pauseInView; }
  void ShowStatus(const QString& text) override { status = text; }
  void ShowRunProblem(const QString& text) override { problem = text; }
  int AfterRunIndex() const override { return afterRun; }
  int FilesAtOnce() const override { return filesAtOnce; }
  int PriorityIndex() const override { return priority; }
  void OpenOutputFolder(const OpenReport&) override { ++opened; }

  // "Add Delete Rename Clear Start Stop Pause Resume | options | view".
  QString State() const {
    QString s;
    for (bool on : groups) s += on ? '1' : '0';
    return s + (unlocked ? " | unlocked" : " | locked") + (pause ? " | pause" : " | resume");
  }

  QWidget window;
  // As an add leaves them.
  std::array<bool, kControlGroupCount> groups{true, true, true, true, true, false, false, false};
  bool unlocked = true;
  bool pause = true;
  QString status;
  QString problem;
  int afterRun = 2;  // nothing
  int filesAtOnce = 1;
  int priority = 3;
  int opened = 0;
};

class RunControllerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { TestApp(); }

  void AddJobs(const QStringList& inputs) {
    for (const QString& input : inputs) rows_.Append(testing::RunJobRow(input));
  }
  // The engine's calls, the output folder written "/out".
  QStringList Calls() const {
    QStringList calls = engine_.calls;
    return calls.replaceInStrings(outputs_.Folder() + u'/', QStringLiteral("/out/"));
  }

  testing::FakeEngine engine_;
  testing::FakeDesktop desktop_;
  LogMemo log_;
  JobListModel rows_;
  FakeRunView view_;
  // Start makes the output folder when it is missing.
  QTemporaryDir place_;
  OutputPlace outputs_{rows_, place_.filePath(QStringLiteral("out"))};
  RunController run_{rows_, {engine_, desktop_, log_, outputs_}, {view_, view_, view_}};
};

TEST_F(RunControllerTest, StartBuildsOneTaskPerRowWithTheVisibleSettings) {
  AddJobs({"/in/a.mkv", "/in/b.mkv", "/in/c.mkv"});
  view_.filesAtOnce = 2;
  view_.priority = 0;  // idle
  run_.Start();
  EXPECT_EQ(Calls(), (QStringList{"ClearTasks", "AddTask /in/a.mkv", "SetOutputFile 0 /out/a.mp4",
                                        "AddTask /in/b.mkv", "SetOutputFile 1 /out/b.mp4", "AddTask /in/c.mkv",
                                        "SetOutputFile 2 /out/c.mp4", "SetThreadPriority 0", "Start 2"}));
  ASSERT_EQ(engine_.tasks.size(), 3u);
  EXPECT_EQ(engine_.tasks[1].out.VideoPreset, "libx264-default");
  EXPECT_EQ(engine_.tasks[1].out.FrameSize, (PictureSize{320, 240}));
  EXPECT_EQ(engine_.tasks[1].out.AudioCodec, "aac");
  EXPECT_EQ(engine_.tasks[1].out.AudioVolume, 300);
  EXPECT_EQ(engine_.tasks[1].out.AudioLanguage, "");
}

// A row whose file went since the add fails as a failed task does: one
// warning, counted at the end; the engine runs the others, and its notices
// still reach their own rows.
TEST_F(RunControllerTest, ARowThatCannotBeBuiltFailsAloneAndTheOthersRun) {
  AddJobs({"/in/a.mkv", "/in/b.mkv", "/in/gone.mkv", "/in/d.mkv", "/in/e.mkv"});
  engine_.refusedInput = "/in/gone.mkv";
  engine_.lastError = "No such file";
  engine_.lastKind = ErrorKind::NotFound;
  run_.Start();
  EXPECT_EQ(Calls(), (QStringList{"ClearTasks", "AddTask /in/a.mkv", "SetOutputFile 0 /out/a.mp4",
                                        "AddTask /in/b.mkv", "SetOutputFile 1 /out/b.mp4", "AddTask /in/gone.mkv",
                                        "AddTask /in/d.mkv", "SetOutputFile 2 /out/d.mp4", "AddTask /in/e.mkv",
                                        "SetOutputFile 3 /out/e.mp4", "SetThreadPriority 3", "Start 1"}));
  EXPECT_EQ(view_.State().toStdString(), "00000110 | locked | pause");
  const QStringList& log = log_.Lines();
  ASSERT_GE(log.size(), 3);
  EXPECT_EQ(log.mid(log.size() - 3), (QStringList{"", "***File open error: No such file", ""}));
  // The box says why in Chinese; the log keeps the engine's line.
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].kind, "shown warning");
  EXPECT_EQ(desktop_.boxes[0].caption, product::kTitle);
  EXPECT_EQ(desktop_.boxes[0].text, "文件“/in/gone.mkv”没有转换完成：文件或文件夹不存在");

  for (int task = 0; task < 4; ++task) engine_.Notify(End(task, true));
  engine_.Notify(AllDone());
  EXPECT_NE(rows_.Cell(2, colProgress), "100%");
  for (int row : {0, 1, 3, 4}) EXPECT_EQ(rows_.Cell(row, colProgress), "100%") << row;
  EXPECT_EQ(view_.status, "转换已结束，但有 1 个文件未能完成转换。");
  EXPECT_EQ(desktop_.boxes.size(), 1u);
}

TEST_F(RunControllerTest, WhenNoRowCanBeBuiltNothingStarts) {
  struct Case {
    const char* what;
    std::string refused;
    bool output;
    ErrorKind kind;
    const char* log;
    const char* reason;
  };
  const Case cases[] = {
      {"the only file is gone", "/in/a.mkv", true, ErrorKind::NotFound, "***File open error: no file",
       "：文件或文件夹不存在\n"},
      {"no output can be made", "", false, ErrorKind::CannotConvert, "***Cannot do convert, error: no file",
       "：无法转换为所选的输出格式\n"},
  };
  AddJobs({"/in/a.mkv"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine_.refusedInput = c.refused;
    engine_.outputResult = c.output;
    engine_.lastError = "no file";
    engine_.lastKind = c.kind;
    desktop_.boxes.clear();
    const QString before = view_.State();
    run_.Start();
    EXPECT_EQ(view_.State(), before);
    EXPECT_EQ(engine_.calls.filter("Start ").size(), 0);
    EXPECT_TRUE(engine_.tasks.empty());
    EXPECT_TRUE(log_.Contains(c.log));
    ASSERT_EQ(desktop_.boxes.size(), 1u);
    EXPECT_EQ(desktop_.boxes[0].kind, "warning");
    EXPECT_TRUE(desktop_.boxes[0].text.startsWith("第 1 个文件“/in/a.mkv”无法转换")) << desktop_.boxes[0].text.toStdString();
    EXPECT_TRUE(desktop_.boxes[0].text.contains(c.reason)) << desktop_.boxes[0].text.toStdString();
    EXPECT_TRUE(desktop_.boxes[0].text.endsWith("转换没有开始。"));
  }
}

// A Start right after a Stop: the failure of a row that cannot be built
// waits for the stopped run's end, whose notices would overwrite it.
TEST_F(RunControllerTest, ARowThatCannotBeBuiltRightAfterAStopCountsInTheNewRun) {
  AddJobs({"/in/a.mkv", "/in/gone.mkv"});
  run_.Start();
  run_.Stop();
  engine_.Post(End(0, false));
  engine_.Post(End(1, false));
  engine_.Post(AllDone());
  engine_.refusedInput = "/in/gone.mkv";
  engine_.lastKind = ErrorKind::NotFound;
  run_.Start();  // before the stopped run's notices arrive
  EXPECT_TRUE(desktop_.boxes.empty());
  engine_.Deliver();
  EXPECT_EQ(rows_.Cell(1, colProgress), "失败");
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].text, "文件“/in/gone.mkv”没有转换完成：文件或文件夹不存在");
  engine_.Notify(End(0, true));
  engine_.Notify(AllDone());
  EXPECT_EQ(view_.status, "转换已结束，但有 1 个文件未能完成转换。");
}

TEST_F(RunControllerTest, StartWhileTheEngineWindsDownShowsItsTextAndChangesNothing) {
  AddJobs({"/in/a.mkv"});
  run_.Start();
  run_.Stop();
  const QString stopped = view_.State();
  engine_.working = true;
  engine_.calls.clear();
  run_.Start();
  EXPECT_EQ(view_.State(), stopped);
  EXPECT_EQ(engine_.calls, QStringList{"ClearTasks"});
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].text, "上一次转换还没有完全结束，请稍后再开始转换。");
}

TEST_F(RunControllerTest, NoticesFollowTheJobToItsRow) {
  AddJobs({"/in/a.mkv", "/in/b.mkv", "/in/c.mkv"});
  run_.Start();
  rows_.Swap(0, 2);  // a moved down to the end during the run
  engine_.Notify(Progress(0, 5'000'000, 10'000'000, 1572864, 30));
  EXPECT_EQ(rows_.Cell(2, colInputFile), "/in/a.mkv");
  EXPECT_EQ(rows_.Cell(2, colProgress), "50%");
  EXPECT_EQ(rows_.Cell(2, colFps), "30");
  EXPECT_EQ(rows_.Cell(2, colCurrentTime), "00:00:05");
  EXPECT_EQ(rows_.Cell(2, colConvertedSize), "1.5MB");
  EXPECT_EQ(rows_.Cell(0, colProgress), "");
  engine_.Notify(Progress(0, 10'200'000, 10'000'000, 1572864));
  EXPECT_EQ(rows_.Cell(2, colProgress), "99%");  // 100% only at its end
  EXPECT_EQ(rows_.Cell(2, colFps), "30");
  engine_.Notify(End(0, true));
  EXPECT_EQ(rows_.Cell(2, colProgress), "100%");
  engine_.Notify(End(2, false, true, "decoding failed", ErrorKind::Damaged));
  EXPECT_EQ(rows_.Cell(0, colProgress), "失败");
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].kind, "shown warning");
  EXPECT_EQ(desktop_.boxes[0].text, "文件“/in/c.mkv”没有转换完成：文件已损坏或不完整");
  engine_.Notify(End(1, true));
  engine_.Notify(AllDone());
  EXPECT_EQ(view_.status, "转换已结束，但有 1 个文件未能完成转换。");
}

// Whatever a task's last progress said, its end decides the row: a task
// that wrote all its media and then failed (a full disk at the last write)
// or was stopped shows no success, and the status counts it.
TEST_F(RunControllerTest, AFailedOrStoppedRowNeverKeepsAFigureOfSuccess) {
  AddJobs({"/in/a.mkv", "/in/b.mkv", "/in/c.mkv", "/in/d.mkv"});
  run_.Start();
  for (int task = 0; task < 3; ++task) {
    engine_.Notify(Progress(task, 10'040'000, 10'000'000, 9'667'870));
    EXPECT_EQ(rows_.Cell(task, colProgress), "99%");
    EXPECT_EQ(rows_.Cell(task, colConvertedSize), "9.22MB");
  }
  engine_.Notify(End(0, false, true, "No space left on device", ErrorKind::NoSpace));
  engine_.Notify(End(1, true));
  run_.Stop();
  engine_.Notify(End(2, false));
  engine_.Notify(End(3, false));  // never started
  engine_.Notify(AllDone());
  EXPECT_EQ(rows_.Cell(0, colProgress), "失败");
  EXPECT_EQ(rows_.Cell(1, colProgress), "100%");
  EXPECT_EQ(rows_.Cell(2, colProgress), "已停止");
  EXPECT_EQ(rows_.Cell(3, colProgress), "已停止");
  // Nor the size of a file that was not kept.
  EXPECT_EQ(rows_.Cell(0, colConvertedSize), "");
  EXPECT_EQ(rows_.Cell(1, colConvertedSize), "9.22MB");
  EXPECT_EQ(rows_.Cell(2, colConvertedSize), "");
  EXPECT_EQ(view_.status, "转换已结束，但有 3 个文件未能完成转换。");
}

// The rows of a new run show nothing of the run before until its own
// notices arrive, also when it is paused at once.
TEST_F(RunControllerTest, StartClearsWhatTheRunBeforeWroteIntoTheRows) {
  AddJobs({"/in/a.mkv", "/in/b.mkv"});
  run_.Start();
  for (int task = 0; task < 2; ++task) engine_.Notify(Progress(task, 6'000'000, 10'000'000, 314'573, 25));
  engine_.Notify(End(0, true));
  run_.Stop();
  engine_.Notify(End(1, false));
  engine_.Notify(AllDone());
  ASSERT_EQ(rows_.Cell(1, colProgress) + ' ' + rows_.Cell(1, colCurrentTime), "已停止 00:00:06");
  run_.Start();
  run_.Pause();
  for (int row = 0; row < 2; ++row) {
    for (int column : {colProgress, colFps, colCurrentTime, colConvertedSize})
      EXPECT_EQ(rows_.Cell(row, column), "") << row << ' ' << column;
  }
}

// A name the engine numbered at the end of a task is numbered from its base
// when it is taken again at the next Start; a name that is its own base
// ("x_1", as typed or as the input's own) is numbered as it stands.
TEST_F(RunControllerTest, ANameTheEngineNumberedIsNumberedAgainFromItsBase) {
  struct Case {
    const char* input;
    const char* written;  // by the first run, which the user stops
    const char* nextStart;  // the row's name at the next Start
  };
  const Case cases[] = {
      {"/in/b.mkv", "b_1.mp4", "b_2.mp4"},
      {"/in/b.mkv", "b.mp4", "b_1.mp4"},
      {"/in/x_1.mkv", "x_1.mp4", "x_1_1.mp4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    rows_.Clear();
    AddJobs({c.input, "/in/long.mkv"});
    run_.Start();
    TTerminateInfo end = End(0, true);
    end.OutputFileName = PathBytes(outputs_.Folder() + u'/' + c.written);
    engine_.Notify(end);
    run_.Stop();
    engine_.Notify(End(1, false));
    engine_.Notify(AllDone());
    ASSERT_EQ(rows_.Cell(0, colOutputName), c.written);
    // The user's file holds the input's own name; the run wrote its own.
    for (const char* name : {"b.mp4", c.written}) {
      QFile file(outputs_.Folder() + u'/' + name);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    run_.Start();
    EXPECT_EQ(rows_.Cell(0, colOutputName), c.nextStart);
    run_.Stop();
    engine_.Notify(AllDone());
    QDir(outputs_.Folder()).removeRecursively();
  }
}

// A chosen output folder removed since: Start makes it again. One that
// cannot be made or written in refuses the Start, naming the folder and
// why, rather than failing every row as if its input were at fault.
TEST_F(RunControllerTest, StartMakesAMissingOutputFolderOrSaysWhyItCannot) {
  AddJobs({"/in/a.mkv"});
  ASSERT_FALSE(QFileInfo::exists(outputs_.Folder()));
  run_.Start();
  EXPECT_TRUE(QFileInfo(outputs_.Folder()).isDir());
  EXPECT_EQ(engine_.calls.filter("Start ").size(), 1);
  run_.Stop();
  engine_.Notify(End(0, false));
  engine_.Notify(AllDone());

  QFile blocker(place_.filePath("file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString folder = place_.filePath("file/out");
  outputs_.SetFolder(folder);
  engine_.calls.clear();
  const QString before = view_.State();
  run_.Start();
  EXPECT_EQ(view_.State(), before);
  EXPECT_TRUE(engine_.calls.isEmpty()) << engine_.calls.join(", ").toStdString();
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].kind, "warning");
  EXPECT_EQ(desktop_.boxes[0].text,
            QString("无法使用输出文件夹“%1”：路径中有一项不是文件夹\n转换没有开始。").arg(folder));
}

TEST_F(RunControllerTest, AfterRunActions) {
  AddJobs({"/in/a.mkv"});
  for (const testing::AfterRunCase& c : testing::kAfterRunCases) {
    view_.afterRun = c.choice;
    view_.opened = 0;
    run_.Start();
    if (c.stopped) run_.Stop();
    desktop_.calls.clear();
    engine_.Notify(End(0, !c.stopped));
    engine_.Notify(AllDone());
    QStringList calls = desktop_.calls;
    for (int i = 0; i < view_.opened; ++i) calls.prepend("OpenOutputFolder");
    EXPECT_EQ(calls, testing::AfterRunCalls(c.action, "OpenOutputFolder")) << c.choice << " stopped=" << c.stopped;
    EXPECT_EQ(view_.status, testing::RunEndStatus(c.stopped));
  }
}

TEST_F(RunControllerTest, TheStoppedRunsLastNoticesNeitherEndNorCountInTheNewRun) {
  AddJobs({"/in/a.mkv"});
  run_.Start();
  run_.Stop();
  engine_.Post(End(0, false));
  engine_.Post(AllDone());
  run_.Start();  // before the stopped run's notices arrive
  engine_.Deliver();
  EXPECT_EQ(view_.State().toStdString(), "00000110 | locked | pause");  // still running
  TProgressInfo p;
  p.TotalDuration = 100;
  p.CurrentDuration = 40;
  engine_.Notify(p);
  EXPECT_EQ(rows_.Cell(0, colProgress), "40%");
  engine_.Notify(End(0, true));
  engine_.Notify(AllDone());
  EXPECT_EQ(view_.State().toStdString(), "00010000 | unlocked | pause");
  EXPECT_EQ(view_.status.left(8), "所有视频转换完成");
}

// Stop and Start again before the stopped run's notices arrive: each notice
// names its run, so the stopped run's ends reach its own jobs' rows although
// the new run numbers its tasks otherwise (a row it cannot build goes last),
// the new run's reach theirs, and a notice of a run that has ended reaches
// none.
TEST_F(RunControllerTest, NoticesOfTwoRunsQueuedReachTheirOwnJobs) {
  AddJobs({"/in/a.mkv", "/in/b.mkv", "/in/c.mkv"});
  run_.Start();
  TProgressInfo half;
  half.TotalDuration = 100;
  half.CurrentDuration = 50;
  for (int task : {0, 1}) {
    half.TaskIndex = task;
    engine_.Notify(half);
  }
  run_.Stop();
  for (int task : {0, 1, 2}) engine_.Post(End(task, false));  // two stopped, one never started
  engine_.Post(AllDone());
  engine_.refusedInput = "/in/b.mkv";  // gone since: the new run's task 1 is c
  engine_.lastKind = ErrorKind::NotFound;
  run_.Start();
  engine_.Deliver();
  EXPECT_EQ(rows_.Cell(0, colProgress), "已停止");
  EXPECT_EQ(rows_.Cell(1, colProgress), "失败");  // the new run's, after the stopped run's end
  EXPECT_EQ(rows_.Cell(2, colProgress), "已停止");
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].text, "文件“/in/b.mkv”没有转换完成：文件或文件夹不存在");

  TProgressInfo quarter;
  quarter.TaskIndex = 1;
  quarter.TotalDuration = 100;
  quarter.CurrentDuration = 25;
  engine_.Notify(quarter);
  EXPECT_EQ(rows_.Cell(2, colProgress), "25%");
  EXPECT_EQ(rows_.Cell(1, colProgress), "失败");
  engine_.Notify(End(0, true));
  engine_.Notify(End(1, true));
  EXPECT_EQ(rows_.Cell(0, colProgress), "100%");
  EXPECT_EQ(rows_.Cell(2, colProgress), "100%");
  EXPECT_EQ(view_.State().toStdString(), "00000110 | locked | pause");
  engine_.Notify(AllDone());
  EXPECT_EQ(view_.State().toStdString(), "00010000 | unlocked | pause");
  EXPECT_EQ(view_.status, "转换已结束，但有 1 个文件未能完成转换。");

  // A late notice of the first run, after both have ended.
  TTerminateInfo late = End(0, false, true, "late", ErrorKind::Damaged);
  late.RunSerial = 1;
  run_.Terminate(late);
  EXPECT_EQ(rows_.Cell(0, colProgress), "100%");
  EXPECT_EQ(desktop_.boxes.size(), 1u);
}

// A refused priority is said beside the status, during the run and after
// its end, until the next run; one of a run already ended is not.
TEST_F(RunControllerTest, ARefusedPriorityIsSaidBesideTheStatusUntilTheNextRun) {
  AddJobs({"/in/a.mkv", "/in/b.mkv"});
  view_.priority = 2;  // lower
  run_.Start();
  engine_.OnPriorityRefused(engine_.runSerial, EPERM);
  const QString refused = "无法按所选的CPU利用方式调整优先级：没有权限";
  EXPECT_EQ(view_.problem, refused);
  engine_.Notify(End(0, true));
  engine_.Notify(End(1, true));
  engine_.Notify(AllDone());
  EXPECT_EQ(view_.status.left(8), "所有视频转换完成");
  EXPECT_EQ(view_.problem, refused);
  EXPECT_TRUE(desktop_.boxes.empty());
  run_.Start();
  EXPECT_EQ(view_.problem, "");
  engine_.OnPriorityRefused(engine_.runSerial - 1, EACCES);
  EXPECT_EQ(view_.problem, "");
}

TEST_F(RunControllerTest, DetachesTheEnginesNoticesBeforeItStops) {
  engine_.OnProgress = [](const TProgressInfo&) {};
  engine_.OnTerminate = [](const TTerminateInfo&) {};
  run_.DetachAndStop();
  EXPECT_EQ(engine_.calls, QStringList{"Stop wait=1 progress=0 terminate=0"});
  EXPECT_FALSE(engine_.OnProgress);
  EXPECT_FALSE(engine_.OnTerminate);
  EXPECT_FALSE(engine_.OnPriorityRefused);
}

}  // namespace
}  // namespace orbanu
