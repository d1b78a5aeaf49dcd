// The run on the main window over the recording engine: the switches of
// every run button and menu item through start, pause, resume, stop and the
// end, the status bar, the after-run action, the file count and the
// priority from the window's controls, and the live-preview box. The run's own behaviour is tested without the
// window in run_controller_test.cpp.

#include "jobs/run_controller.h"

#include <QAction>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>

#include "app/main_window_fixture.h"
#include "run_test_jobs.h"
#include "jobs/job_list_controller.h"
#include "job_rows/job_list_model.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_check_radio_box.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_office_combo_box.h"
#include "platform/controls/skin_status_panel.h"
#include "platform/desktop/qt_desktop_services.h"

namespace orbanu {
namespace {

using testing::AllDone;
using testing::End;

void MoveMouseOver(QWidget* widget) {
  const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
  QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &move);
}

void MouseLeaves(QWidget* widget) {
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(widget, &leave);
}

class RunWindowControls : public MainWindowFixture {
 protected:
  MainWindow& CreateWithJobs(const QStringList& inputs) {
    MainWindow& window = Create();
    for (const QString& input : inputs) {
      EXPECT_TRUE(WindowProbe(window)
                      .JobList()
                      .AppendJob(testing::RunJobRow(input))
                      .has_value())
          << "list full";
    }
    // As an add leaves the groups.
    if (!inputs.isEmpty())
      for (ControlGroup g : {ControlGroup::Delete, ControlGroup::Rename, ControlGroup::Clear, ControlGroup::Start})
        WindowProbe(window).Groups().Switch(g, true);
    engine_.calls.clear();
    return window;
  }

  // Every group as its skinned button (or Add's drop-down button) and its
  // menu items show it, then the option lock and which of pause and resume
  // is in view: "Add Delete Rename Clear Start Stop Pause Resume | options | view".
  static QString State(MainWindow& window) {
    QString s;
    for (int g = 0; g < kControlGroupCount; ++g) {
      const ControlGroups::Members& m = WindowProbe(window).Groups().MembersOf(static_cast<ControlGroup>(g));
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
    const QWidget* options[] = {
        WindowProbe(window).ResolutionSelector(),   WindowProbe(window).VideoBitrateSelector(),
        WindowProbe(window).AudioBitrateSelector(), WindowProbe(window).AspectSelector(),
        WindowProbe(window).FrameRateSelector(),    WindowProbe(window).SampleRateSelector(),
        WindowProbe(window).FormatChooser(),        WindowProbe(window).OutputFolderBrowseButton(),
        WindowProbe(window).AfterRunSelector(),     WindowProbe(window).ExistingOutputSelector(),
        WindowProbe(window).FilesAtOnceSelector(),  WindowProbe(window).PrioritySelector()};
    int unlocked = 0;
    for (const QWidget* w : options) unlocked += w->isEnabled() ? 1 : 0;
    s += unlocked == 12 ? " | unlocked" : unlocked == 0 ? " | locked" : " | mixed";
    s += WindowProbe(window).PauseButton()->isVisibleTo(&window) ? " | pause" : " | resume";
    if (WindowProbe(window).ResumeButton()->isVisibleTo(&window) ==
        WindowProbe(window).PauseButton()->isVisibleTo(&window))
      s += " both";
    return s;
  }

};

TEST_F(RunWindowControls, SwitchesThroughStartPauseResumeStopAndEnd) {
  MainWindow& window = CreateWithJobs({"/in/a.mkv", "/in/b.mkv"});
  const WindowProbe probe(window);
  struct Step {
    const char* name;
    std::function<void()> act;
    const char* state;
  };
  // Columns: Add Delete Rename Clear Start Stop Pause Resume.
  const Step stopped[] = {
      {"jobs waiting", [] {}, "11111000 | unlocked | pause"},
      {"start", [&] { probe.StartButton()->click(); }, "00000110 | locked | pause"},
      {"pause", [&] { probe.PauseButton()->click(); }, "00000101 | locked | resume"},
      {"resume", [&] { probe.ResumeButton()->click(); }, "00000110 | locked | pause"},
      {"pause from the menu", [&] { probe.PauseItem()->trigger(); }, "00000101 | locked | resume"},
      {"stop while paused", [&] { probe.StopItem()->trigger(); }, "00001001 | unlocked | resume"},
      {"all done after the stop", [&] { engine_.Notify(AllDone()); }, "00011000 | unlocked | resume"},
      // The pause button comes back into view with the run it can pause.
      {"start again", [&] { probe.StartItem()->trigger(); }, "00000110 | locked | pause"},
      {"resume is greyed", [&] { probe.ResumeItem()->trigger(); }, "00000110 | locked | pause"},
      {"pause again from the menu", [&] { probe.PauseItem()->trigger(); }, "00000101 | locked | resume"},
      {"resume from the menu", [&] { probe.ResumeItem()->trigger(); }, "00000110 | locked | pause"},
      {"ends by itself", [&] { engine_.Notify(AllDone()); }, "00010000 | unlocked | pause"},
  };
  for (const Step& step : stopped) {
    step.act();
    EXPECT_EQ(State(window).toStdString(), step.state) << step.name;
  }
  EXPECT_EQ(engine_.calls.filter("Start").size(), 2);
  EXPECT_TRUE(engine_.calls.contains("Pause"));
  EXPECT_TRUE(engine_.calls.contains("Resume"));
  EXPECT_TRUE(engine_.calls.contains("Stop wait=1 progress=1 terminate=1"));
}

TEST_F(RunWindowControls, AfterRunActions) {
  for (const testing::AfterRunCase& c : testing::kAfterRunCases) {
    // A list whose run ended starts again only once cleared: a fresh one each.
    MainWindow& window = CreateWithJobs({"/in/a.mkv"});
    const WindowProbe probe(window);
    // The item is picked by the caption the user reads.
    auto* afterRun = probe.AfterRunSelector();
    afterRun->SetItemIndex(afterRun->Items().indexOf(c.caption));
    ASSERT_EQ(afterRun->Text(), c.caption);
    probe.Press(WindowControl::StartButton);
    if (c.stopped) probe.Press(WindowControl::StopButton);
    desktop_.calls.clear();
    engine_.Notify(End(0, !c.stopped));
    engine_.Notify(AllDone());
    EXPECT_EQ(desktop_.calls, testing::AfterRunCalls(c.action, "OpenFolder " + DefaultOut()))
        << c.caption << " stopped=" << c.stopped;
    EXPECT_EQ(probe.StatusPanel()->Caption(), testing::RunEndStatus(c.stopped));
  }
}

TEST_F(RunWindowControls, StartTakesTheFileCountAndPriorityShownOnTheRunTab) {
  struct Case {
    int filesItem;     // "同时转换的文件数："
    int priorityItem;  // "CPU利用方式："
    const char* start;
    const char* priority;
  };
  const Case cases[] = {
      {0, 0, "Start 1", "SetThreadPriority 0"},
      {1, 1, "Start 2", "SetThreadPriority 1"},
      {3, 2, "Start 4", "SetThreadPriority 2"},
      {18, 3, "Start 19", "SetThreadPriority 3"},
  };
  for (const Case& c : cases) {
    MainWindow& window = CreateWithJobs({"/in/a.mkv"});
    const WindowProbe probe(window);
    probe.FilesAtOnceSelector()->SetItemIndex(c.filesItem);
    probe.PrioritySelector()->SetItemIndex(c.priorityItem);
    probe.Press(WindowControl::StartButton);
    EXPECT_TRUE(engine_.calls.contains(c.start)) << engine_.calls.join(", ").toStdString();
    EXPECT_TRUE(engine_.calls.contains(c.priority)) << engine_.calls.join(", ").toStdString();
  }
}

TEST_F(RunWindowControls, LivePreviewFollowsTheBox) {
  MainWindow& window = CreateWithJobs({});
  const WindowProbe probe(window);
  probe.LivePreviewBox()->click();
  probe.LivePreviewBox()->click();
  EXPECT_EQ(engine_.calls, (QStringList{"SetPreview 1", "SetPreview 0"}));
}

}  // namespace
}  // namespace orbanu

namespace orbanu {
namespace {

// The run's summary stays readable until the next run: a hint shows while
// the mouse is over its control, then the summary comes back.
TEST_F(RunWindowControls, TheSummaryOfARunOutlastsTheHintsUntilTheNextRun) {
  MainWindow& window = CreateWithJobs({"/in/a.mkv", "/in/b.mkv", "/in/c.mkv"});
  const WindowProbe probe(window);
  const auto* status = probe.StatusPanel();
  probe.AfterRunSelector()->SetItemIndex(2);  // nothing after the run
  probe.Press(WindowControl::StartButton);
  probe.Press(WindowControl::StopButton);  // stopped: Start converts again
  for (int task = 0; task < 3; ++task) engine_.Notify(End(task, false));
  engine_.Notify(AllDone());
  const QString summary = "转换已结束，但有 3 个文件未能完成转换。";
  ASSERT_EQ(status->Caption(), summary);

  QWidget* skinButton = probe.SkinButton();
  MoveMouseOver(skinButton);
  EXPECT_EQ(status->Caption(), "软件皮肤设置");
  MouseLeaves(skinButton);
  EXPECT_EQ(status->Caption(), summary);
  MoveMouseOver(skinButton);
  MoveMouseOver(&window);  // what empties the panel otherwise
  EXPECT_EQ(status->Caption(), summary);
  MoveMouseOver(probe.JobListFrame());
  EXPECT_EQ(status->Caption(), summary);

  probe.Press(WindowControl::StartButton);  // the next run
  EXPECT_EQ(status->Caption(), "");
  MoveMouseOver(skinButton);
  MoveMouseOver(&window);
  EXPECT_EQ(status->Caption(), "");
}

// Nothing could open the target: what the user pressed says so in a box,
// the end of the run in the status bar, beside its summary and as lasting.
TEST_F(RunWindowControls, AnOpeningThatNothingCanDoIsReportedWhereTheUserLooks) {
  const QString why = "没有可以打开它的程序";
  desktop_.openFailure = why;
  MainWindow& window = CreateWithJobs({"/in/a.mkv"});
  const WindowProbe probe(window);
  const QString web = "无法打开网站“https://www.example.com/”：" + why;
  struct Case {
    const char* name;
    std::function<void()> press;
    QString text;
  };
  const Case cases[] = {
      {"打开", [&] { probe.OutputFolderOpenButton()->click(); }, "无法打开输出文件夹“" + DefaultOut() + "”：" + why},
      {"F1", [&] { probe.HelpItem()->trigger(); }, "无法打开帮助文件“" + ProgramFile("help.chm") + "”：" + why},
      {"官方网站", [&] { probe.WebSiteItem()->trigger(); }, web},
      {"the web-site button", [&] { probe.WebSiteButton()->click(); }, web},
  };
  EXPECT_EQ(probe.HelpItem()->shortcut(), QKeySequence(Qt::Key_F1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desktop_.boxes.clear();
    // Pressed again while the box is up, as a second press whose failure
    // comes after the first's box: no second box on top of it.
    desktop_.whileBoxOpen = [&] {
      c.press();
      QCoreApplication::processEvents();
    };
    c.press();
    QCoreApplication::processEvents();
    EXPECT_FALSE(desktop_.whileBoxOpen) << "no box came";
    ASSERT_EQ(desktop_.boxes.size(), 1u);
    EXPECT_EQ(desktop_.boxes[0].kind, "warning");  // modal
    EXPECT_EQ(desktop_.boxes[0].text, c.text);
    // Once closed, a new press gives its box again.
    c.press();
    QCoreApplication::processEvents();
    EXPECT_EQ(desktop_.boxes.size(), 2u);
  }

  desktop_.boxes.clear();
  probe.AfterRunSelector()->SetItemIndex(0);  // open the output folder
  probe.Press(WindowControl::StartButton);
  engine_.Notify(End(0, true));
  engine_.Notify(AllDone());
  QCoreApplication::processEvents();
  const QString status = testing::RunEndStatus(false);
  const QString problem = "无法打开输出文件夹：" + why;
  const auto* panel = probe.StatusPanel();
  const auto* problemPanel = probe.AfterRunProblemPanel();
  EXPECT_EQ(panel->Caption(), status);
  EXPECT_EQ(problemPanel->Caption(), problem);
  EXPECT_TRUE(desktop_.boxes.empty());
  MoveMouseOver(probe.SkinButton());
  MoveMouseOver(&window);
  EXPECT_EQ(panel->Caption(), status);
  EXPECT_EQ(problemPanel->Caption(), problem);
  probe.Groups().Switch(ControlGroup::Start, true);  // a finished run leaves it off
  probe.Press(WindowControl::StartButton);           // the next run
  EXPECT_EQ(problemPanel->Caption(), "");
  EXPECT_FALSE(problemPanel->isVisibleTo(&window));
}

// At the window's size, the run's summary and the after-run failure both
// read whole, each in a panel of the status bar; a failure too long for its
// panel ends in an ellipsis and shows whole as the panel's tool tip.
TEST_F(RunWindowControls, TheSummaryAndTheAfterRunFailureReadWhole) {
  MainWindow& window = CreateWithJobs({"/in/a.mkv", "/in/b.mkv"});
  const WindowProbe probe(window);
  probe.AfterRunSelector()->SetItemIndex(0);  // open the output folder
  const auto* panel = probe.StatusPanel();
  const auto* problemPanel = probe.AfterRunProblemPanel();
  // Whole: the caption is what the panel draws, within its bar.
  const auto readsWhole = [&](const TbsSkinStatusPanel* p) {
    const int room = p->contentsRect().width();
    return p->text() == p->Caption() && p->fontMetrics().horizontalAdvance(p->Caption()) <= room &&
           p->toolTip().isEmpty() && p->geometry().right() < p->parentWidget()->width() &&
           p->isVisibleTo(&window);
  };
  const QString whys[] = {OpenerFailureText(3), OpenerFailureText(2), OpenerFailureText(4), OpenerFailureText(-1),
                          OpenerFailureText(1)};
  for (const bool unfinished : {false, true}) {
    for (const QString& why : whys) {
      SCOPED_TRACE((why + (unfinished ? " unfinished" : " all done")).toStdString());
      desktop_.openFailure = why;
      probe.Groups().Switch(ControlGroup::Start, true);  // a finished run leaves it off
      probe.Press(WindowControl::StartButton);
      engine_.Notify(End(0, true));
      engine_.Notify(End(1, !unfinished));
      engine_.Notify(AllDone());
      QCoreApplication::processEvents();
      EXPECT_EQ(panel->Caption(), unfinished ? "转换已结束，但有 1 个文件未能完成转换。" : testing::RunEndStatus(false));
      EXPECT_EQ(problemPanel->Caption(), "无法打开输出文件夹：" + why);
      EXPECT_TRUE(readsWhole(panel)) << panel->text().toStdString();
      EXPECT_TRUE(readsWhole(problemPanel)) << problemPanel->text().toStdString();
      EXPECT_LE(panel->geometry().right(), problemPanel->geometry().left());
    }
  }
  // A reason nobody wrote for the bar: cut, and whole as the tool tip.
  desktop_.openFailure = "未知错误（" + QString(60, u'x') + "）";
  probe.Groups().Switch(ControlGroup::Start, true);
  probe.Press(WindowControl::StartButton);
  engine_.Notify(End(0, true));
  engine_.Notify(End(1, true));
  engine_.Notify(AllDone());
  QCoreApplication::processEvents();
  EXPECT_TRUE(readsWhole(panel));
  EXPECT_TRUE(problemPanel->text().endsWith(u'…')) << problemPanel->text().toStdString();
  EXPECT_EQ(problemPanel->toolTip(), "无法打开输出文件夹：" + desktop_.openFailure);
}

}  // namespace
}  // namespace orbanu
