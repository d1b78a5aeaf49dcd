// The run on the main window over the recording engine: the tasks Start
// builds, the switches of every run button and menu item through start,
// pause, resume, stop and the end, the notices in the rows, the end of a
// run and the after-run action.

#include "jobs/run_controller.h"

#include <QAction>
#include <QPushButton>

#include "app/main_window_fixture.h"
#include "jobs/job_list_controller.h"
#include "job_rows/job_list_model.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_check_radio_box.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_office_combo_box.h"
#include "platform/controls/skin_status_panel.h"

namespace orbanu {
namespace {

class RunControllerTest : public MainWindowFixture {
 protected:
  TForm1& CreateWithJobs(const QStringList& inputs) {
    TForm1& form = Create();
    for (const QString& input : inputs) {
      JobRow row;
      row.caption = input;
      row.Column(colOutputName) = input.section('/', -1).section('.', 0, 0) + ".mp4";
      row.Column(colVideoCodec) = "libx264";
      row.Column(colFrameSize) = "320*240";
      TOutputOptions out;
      out.AudioCodec = "aac";
      EXPECT_TRUE(form.JobList->AppendJob(row, TInputOptions{}, out).has_value()) << "no slot";
    }
    // As an add leaves the groups.
    if (!inputs.isEmpty())
      for (ControlGroup g : {ControlGroup::Delete, ControlGroup::Rename, ControlGroup::Clear, ControlGroup::Start})
        form.Groups.Switch(g, true);
    engine_.calls.clear();
    return form;
  }

  // Every group as its skinned button (or Add's drop-down button) and its
  // menu items show it, then the option lock and which of pause and resume
  // is in view: "Add Delete Rename Clear Start Stop Pause Resume | options | view".
  static QString State(TForm1& form) {
    QString s;
    for (int g = 0; g < kControlGroupCount; ++g) {
      const ControlGroups::Members& m = form.Groups.MembersOf(static_cast<ControlGroup>(g));
      const QWidget* button = m.skinnedButton ? m.skinnedButton : m.dropDownButton;
      bool on = button->isEnabled();
      for (QAction* item : m.menuItems) EXPECT_EQ(item->isEnabled(), on) << item->objectName().toStdString();
      if (m.speedButton) {
        EXPECT_EQ(m.speedButton->isEnabled(), on) << g;
      }
      if (m.skinnedButton) {
        EXPECT_EQ(m.skinnedButton->Glyph().cacheKey(), (on ? m.enabledPicture : m.greyedPicture).cacheKey());
      }
      s += on ? '1' : '0';
    }
    const QWidget* options[] = {form.bsSkinComboBox1, form.bsSkinComboBox2, form.bsSkinComboBox3,
                                form.bsSkinComboBox4, form.bsSkinComboBox9, form.bsSkinComboBox10,
                                form.bsSkinOfficeComboBox1, form.bsSkinButton5, form.bsSkinComboBox5,
                                form.bsSkinComboBox6, form.bsSkinComboBox7, form.bsSkinComboBox8};
    int unlocked = 0;
    for (const QWidget* w : options) unlocked += w->isEnabled() ? 1 : 0;
    s += unlocked == 12 ? " | unlocked" : unlocked == 0 ? " | locked" : " | mixed";
    s += form.bsSkinButton11->isVisibleTo(&form) ? " | pause" : " | resume";
    if (form.bsSkinButton12->isVisibleTo(&form) == form.bsSkinButton11->isVisibleTo(&form)) s += " both";
    return s;
  }

  static TTerminateInfo End(int task, bool finished, bool exception = false, std::string msg = {},
                            ErrorKind kind = ErrorKind::Other) {
    TTerminateInfo t;
    t.TaskIndex = task;
    t.Finished = finished;
    t.Exception = exception;
    t.ExceptionMsg = std::move(msg);
    t.ExceptionKind = kind;
    return t;
  }
  static TTerminateInfo AllDone() { return End(-1, true); }
};

TEST_F(RunControllerTest, SwitchesThroughStartPauseResumeStopAndEnd) {
  TForm1& form = CreateWithJobs({"/in/a.mkv", "/in/b.mkv"});
  struct Step {
    const char* name;
    std::function<void()> act;
    const char* state;
  };
  // Columns: Add Delete Rename Clear Start Stop Pause Resume.
  const Step stopped[] = {
      {"jobs waiting", [] {}, "11111000 | unlocked | pause"},
      {"start", [&] { form.bsSkinButton2->click(); }, "00000110 | locked | pause"},
      {"pause", [&] { form.bsSkinButton11->click(); }, "00000101 | locked | resume"},
      {"resume", [&] { form.bsSkinButton12->click(); }, "00000110 | locked | pause"},
      {"pause from the menu", [&] { form.N10->trigger(); }, "00000101 | locked | resume"},
      {"stop while paused", [&] { form.N8->trigger(); }, "00001001 | unlocked | resume"},
      {"all done after the stop", [&] { form.FFEngineTerminate(AllDone()); }, "00011000 | unlocked | resume"},
      // The pause button comes back into view with the run it can pause.
      {"start again", [&] { form.N7->trigger(); }, "00000110 | locked | pause"},
      {"resume is greyed", [&] { form.N11->trigger(); }, "00000110 | locked | pause"},
      {"pause again from the menu", [&] { form.N10->trigger(); }, "00000101 | locked | resume"},
      {"resume from the menu", [&] { form.N11->trigger(); }, "00000110 | locked | pause"},
      {"ends by itself", [&] { form.FFEngineTerminate(AllDone()); }, "00010000 | unlocked | pause"},
  };
  for (const Step& step : stopped) {
    step.act();
    EXPECT_EQ(State(form).toStdString(), step.state) << step.name;
  }
  EXPECT_EQ(engine_.calls.filter("Start").size(), 2);
  EXPECT_TRUE(engine_.calls.contains("Pause"));
  EXPECT_TRUE(engine_.calls.contains("Resume"));
  EXPECT_TRUE(engine_.calls.contains("Stop wait=1 progress=1 terminate=1"));
}

TEST_F(RunControllerTest, StartBuildsOneTaskPerRowWithTheVisibleSettings) {
  TForm1& form = CreateWithJobs({"/in/a.mkv", "/in/b.mkv", "/in/c.mkv"});
  form.bsSkinComboBox7->SetItemIndex(1);  // two at once
  form.bsSkinComboBox8->SetItemIndex(0);  // idle
  form.btnStartClick();
  EXPECT_EQ(engine_.calls, (QStringList{"ClearTasks", "AddTask /in/a.mkv",
                                        "SetOutputFile 0 " + form.FileOutPutPath + "/a.mp4", "AddTask /in/b.mkv",
                                        "SetOutputFile 1 " + form.FileOutPutPath + "/b.mp4", "AddTask /in/c.mkv",
                                        "SetOutputFile 2 " + form.FileOutPutPath + "/c.mp4",
                                        "SetThreadPriority 0", "Start 2"}));
  ASSERT_EQ(engine_.tasks.size(), 3u);
  EXPECT_EQ(engine_.tasks[1].out.VideoPreset, "libx264-default");
  EXPECT_EQ(engine_.tasks[1].out.FrameSize, "320*240");
  EXPECT_EQ(engine_.tasks[1].out.AudioCodec, "aac");
  EXPECT_EQ(engine_.tasks[1].out.AudioLanguage, "");
  EXPECT_EQ(form.JobList->Slots().Output(1).AudioLanguage, "Full");
}

TEST_F(RunControllerTest, ARowThatCannotBeBuiltIsReportedAndNothingStarts) {
  TForm1& form = CreateWithJobs({"/in/a.mkv", "/in/b.mkv", "/in/gone.mkv", "/in/d.mkv", "/in/e.mkv"});
  engine_.refusedInput = "/in/gone.mkv";
  engine_.lastError = "No such file";
  engine_.lastKind = ErrorKind::NotFound;
  const QString before = State(form);
  form.bsSkinButton2->click();
  EXPECT_EQ(State(form), before);
  EXPECT_FALSE(engine_.calls.contains("Start 1"));
  EXPECT_EQ(engine_.tasks.size(), 2u);
  const QStringList& log = form.mmoLog.Lines();
  ASSERT_GE(log.size(), 3);
  EXPECT_EQ(log.mid(log.size() - 3), (QStringList{"", "***File open error: No such file", ""}));
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].caption, form.windowTitle());
  EXPECT_TRUE(desktop_.boxes[0].text.contains("第 3 个文件“/in/gone.mkv”"));
  // The box says why in Chinese; the log keeps the engine's line.
  EXPECT_TRUE(desktop_.boxes[0].text.contains("：文件或文件夹不存在\n"))
      << desktop_.boxes[0].text.toStdString();

  engine_.refusedInput.clear();
  engine_.outputResult = false;
  engine_.lastError = "no encoder fits";
  engine_.lastKind = ErrorKind::CannotConvert;
  form.bsSkinButton2->click();
  EXPECT_EQ(State(form), before);
  EXPECT_TRUE(form.mmoLog.Contains("***Cannot do convert, error: no encoder fits"));
  ASSERT_EQ(desktop_.boxes.size(), 2u);
  EXPECT_TRUE(desktop_.boxes[1].text.contains("：无法转换为所选的输出格式\n"))
      << desktop_.boxes[1].text.toStdString();
}

TEST_F(RunControllerTest, StartWhileTheEngineWindsDownShowsItsTextAndChangesNothing) {
  TForm1& form = CreateWithJobs({"/in/a.mkv"});
  form.bsSkinButton2->click();
  form.bsSkinButton10->click();
  const QString stopped = State(form);
  engine_.working = true;
  engine_.calls.clear();
  form.bsSkinButton2->click();
  EXPECT_EQ(State(form), stopped);
  EXPECT_EQ(engine_.calls, QStringList{"ClearTasks"});
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].text, "上一次转换还没有完全结束，请稍后再开始转换。");
}

TEST_F(RunControllerTest, NoticesFollowTheJobToItsRow) {
  TForm1& form = CreateWithJobs({"/in/a.mkv", "/in/b.mkv", "/in/c.mkv"});
  form.bsSkinButton2->click();
  form.JobList->SwapJobs(0, 2);  // a moved down to the end during the run
  TProgressInfo p;
  p.TaskIndex = 0;
  p.CurrentDuration = 5'000'000;
  p.TotalDuration = 10'000'000;
  p.FPS = 30;
  p.CurrentSize = 1572864;
  form.FFEngineProgress(p);
  const JobListModel& rows = *form.jobList;
  EXPECT_EQ(rows.Cell(2, colInputFile), "/in/a.mkv");
  EXPECT_EQ(rows.Cell(2, colProgress), "50%");
  EXPECT_EQ(rows.Cell(2, colFps), "30");
  EXPECT_EQ(rows.Cell(2, colCurrentTime), "00:00:05");
  EXPECT_EQ(rows.Cell(2, colConvertedSize), "1.5MB");
  EXPECT_EQ(rows.Cell(0, colProgress), "");
  p.FPS = 0;
  p.CurrentDuration = 10'200'000;
  form.FFEngineProgress(p);
  EXPECT_EQ(rows.Cell(2, colProgress), "102%");
  EXPECT_EQ(rows.Cell(2, colFps), "30");
  form.FFEngineTerminate(End(0, true));
  EXPECT_EQ(rows.Cell(2, colProgress), "100%");
  form.FFEngineTerminate(End(2, false, true, "decoding failed", ErrorKind::Damaged));
  EXPECT_EQ(rows.Cell(0, colProgress), "");
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].kind, "shown warning");
  EXPECT_EQ(desktop_.boxes[0].text, "文件“/in/c.mkv”没有转换完成：文件已损坏或不完整");
  EXPECT_EQ(desktop_.boxes[0].caption, form.windowTitle());
  form.FFEngineTerminate(End(1, true));
  form.FFEngineTerminate(AllDone());
  EXPECT_EQ(form.bsSkinStatusPanel1->Caption(), "转换已结束，但有 1 个文件未能完成转换。");
}

TEST_F(RunControllerTest, AfterRunActions) {
  struct Case {
    int choice;
    bool stop;
    QStringList calls;
  };
  const QString open = "OpenFolder " + DefaultOut();
  const Case cases[] = {
      {0, false, {open}}, {0, true, {open}}, {1, false, {"PowerOff"}}, {1, true, {}}, {2, false, {}}, {2, true, {}},
  };
  TForm1& form = CreateWithJobs({"/in/a.mkv"});
  for (const Case& c : cases) {
    form.bsSkinComboBox5->SetItemIndex(c.choice);
    form.btnStartClick();
    if (c.stop) form.btnStopClick();
    desktop_.calls.clear();
    form.FFEngineTerminate(End(0, !c.stop));
    form.FFEngineTerminate(AllDone());
    EXPECT_EQ(desktop_.calls, c.calls) << c.choice << " stop=" << c.stop;
    EXPECT_EQ(form.bsSkinStatusPanel1->Caption(),
              c.stop ? QString("转换已结束，但有 1 个文件未能完成转换。")
                     : QString("所有视频转换完成！如需转换其他视频文件，您可以点击“清空”按钮“清空”转换列表，"
                               "然后进行添加文件。"));
  }
}

TEST_F(RunControllerTest, ANewStartIgnoresTheLastNoticesOfTheStoppedRun) {
  TForm1& form = CreateWithJobs({"/in/a.mkv"});
  form.btnStartClick();
  form.btnStopClick();
  form.btnStartClick();  // before the stopped run's notices arrive
  form.FFEngineTerminate(End(0, false));
  form.FFEngineTerminate(AllDone());
  EXPECT_EQ(State(form).toStdString(), "00000110 | locked | pause");  // still running
  TProgressInfo p;
  p.TotalDuration = 100;
  p.CurrentDuration = 40;
  form.FFEngineProgress(p);
  EXPECT_EQ(form.jobList->Cell(0, colProgress), "40%");
  form.FFEngineTerminate(End(0, true));
  form.FFEngineTerminate(AllDone());
  EXPECT_EQ(State(form).toStdString(), "00010000 | unlocked | pause");
  EXPECT_EQ(form.bsSkinStatusPanel1->Caption().left(8), "所有视频转换完成");
}

TEST_F(RunControllerTest, LivePreviewFollowsTheBox) {
  TForm1& form = CreateWithJobs({});
  form.bsSkinCheckRadioBox8->click();
  form.bsSkinCheckRadioBox8->click();
  EXPECT_EQ(engine_.calls, (QStringList{"SetPreview 1", "SetPreview 0"}));
}

TEST_F(RunControllerTest, DetachesTheEnginesNoticesBeforeItStops) {
  TForm1& form = CreateWithJobs({});
  form.Run->DetachAndStop();
  EXPECT_EQ(engine_.calls, QStringList{"Stop wait=1 progress=0 terminate=0"});
  EXPECT_FALSE(engine_.OnProgress);
  EXPECT_FALSE(engine_.OnTerminate);
}

}  // namespace
}  // namespace orbanu
