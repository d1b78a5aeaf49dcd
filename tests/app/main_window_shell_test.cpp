// The shell's commands through the recording desktop, the output folder's
// buttons, the skin dialog, and the close query with the recording engine.

#include <QTableView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "main_window_fixture.h"
#include "platform/controls/skin_office_combo_box.h"
#include "support/event_wait.h"
#include "platform/controls/skin_button.h"
#include "media/notice_queue.h"
#include "media/logger/ff_logger.h"
#include "platform/skins/select_skin_dialog.h"

namespace orbanu {
namespace {

using ShellTest = MainWindowFixture;

TEST_F(ShellTest, HelpAndWebSiteGoThroughTheDesktop) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  // Help is the help file inside the program folder the fixture prepared, opened through the same
  // desktop call as the web address.
  const QString help = "OpenFileOrAddress " + dir_.filePath("program") + "/help.chm";
  const QString web = "OpenFileOrAddress https://www.example.com/";
  struct Case {
    std::function<void()> run;
    QString call;
  };
  const Case cases[] = {
      {[&] { probe.HelpItem()->trigger(); }, help},
      {[&] { probe.WebSiteItem()->trigger(); }, web},
      {[&] { probe.WebSiteButton()->click(); }, web},
  };
  // Two triggers share one expected web call, so the list is cleared before each case, and each
  // case must produce exactly its one call.
  for (const Case& c : cases) {
    desktop_.calls.clear();
    c.run();
    EXPECT_EQ(desktop_.calls, QStringList{c.call});
  }
  EXPECT_EQ(probe.HelpItem()->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(ShellTest, BrowseTakesOnlyAConfirmedExistingFolder) {
  const QString chosen = dir_.filePath("chosen");
  ASSERT_TRUE(QDir().mkpath(chosen));
  struct Case {
    std::optional<QString> answer;
    QString folder;  // the output folder afterwards
  };
  // The cases run in order on one window, so each starts from the folder the previous case left. A
  // cancelled dialog or a folder that does not exist keeps the default, an existing folder is
  // taken and stored, and a later cancel keeps that folder.
  const Case cases[] = {
      {std::nullopt, DefaultOut()},
      {dir_.filePath("gone"), DefaultOut()},
      {chosen, chosen},
      {std::nullopt, chosen},  // the dialog now opens on the folder confirmed
  };
  MainWindow& window = Create();
  const WindowProbe probe(window);
  for (const Case& c : cases) {
    desktop_.folderAnswers = {c.answer};
    desktop_.calls.clear();
    probe.OutputFolderBrowseButton()->click();
    ASSERT_EQ(desktop_.calls.size(), 1);
    EXPECT_TRUE(desktop_.calls[0].startsWith("SelectFolder 选择输出目录")) << desktop_.calls[0].toStdString();
    EXPECT_EQ(probe.OutputFolderEdit()->text(), c.folder);
    EXPECT_EQ(window.Tabs().Outputs().Folder(), c.folder);
    // The stored folder is checked on every pass, including passes that change nothing, so the
    // file always matches the screen.
    EXPECT_TRUE(IniContent().contains(("OutPath=" + c.folder + "\n").toUtf8()));
  }
  // After the loop calls[0] holds the last case's dialog call, which must carry the previously
  // confirmed folder as its starting place.
  EXPECT_EQ(desktop_.calls[0].toStdString(), ("SelectFolder 选择输出目录 | " + chosen).toStdString());

  desktop_.calls.clear();
  probe.OutputFolderOpenButton()->click();  // "打开"
  EXPECT_EQ(desktop_.calls, QStringList{"OpenFolder " + chosen});
}

TEST_F(ShellTest, SkinDialogSelectsWhenConfirmedAndStoresEitherWay) {
  MainWindow& window = Create();
  ASSERT_EQ(skins_.SkinIndex(), 0);
  struct Case {
    bool confirm;
    int skin;  // on screen and stored afterwards
  };
  // Confirm 5, then cancel, then confirm 9. The cancel pass expects 5 both on screen and in the
  // file, since the skin is stored either way.
  const Case cases[] = {{true, 5}, {false, 5}, {true, 9}};
  for (const Case& c : cases) {
    // The skin button opens a modal dialog and the click below blocks until it closes. The queued
    // callback runs inside the dialog's loop, where the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<SelectSkinDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      // On cancel the dialog is set to 2 first, so a cancelled choice that was wrongly applied
      // would show as 2.
      dialog->SetSkinIndex(c.confirm ? c.skin : 2);
      c.confirm ? dialog->accept() : dialog->reject();
    });
    WindowProbe(window).SkinButton()->click();
    EXPECT_EQ(skins_.SkinIndex(), c.skin);
    EXPECT_TRUE(IniContent().contains(QByteArray("SetSkin=") + QByteArray::number(c.skin)));
  }
}

TEST_F(ShellTest, CloseDetachesTheEventsThenStopsAndWaits) {
  NoticeQueue notices;
  TFFLogger logger(notices);
  MainWindow& window = Create(&logger, &notices);
  const WindowProbe probe(window);
  // The window must have hooked the engine's progress and terminate callbacks and the logger's
  // callback at creation, or the later checks that they are cleared would prove nothing.
  ASSERT_TRUE(engine_.OnProgress && engine_.OnTerminate && logger.OnLog);
  // The stop logs; that line still reaches the log.
  engine_.duringStop = [&] { logger.Log(TLogLevel::llInfo, "stopping the workers"); };

  probe.ExitItem()->trigger();  // "退出"

  ASSERT_FALSE(engine_.calls.isEmpty());
  // Together with the three checks that follow, this requires the last engine call to be a waiting
  // stop with the callbacks already detached.
  EXPECT_EQ(engine_.calls.last(), "Stop wait=1 progress=0 terminate=0");
  EXPECT_FALSE(engine_.OnProgress);
  EXPECT_FALSE(engine_.OnTerminate);
  EXPECT_FALSE(logger.OnLog);
  // The line logged during the stop must still be the log's last line, so detaching the callbacks
  // must not drop lines already queued.
  ASSERT_FALSE(probe.Log().Lines().isEmpty());
  EXPECT_TRUE(probe.Log().Lines().last().endsWith("stopping the workers"))
      << probe.Log().Lines().join("\n").toStdString();
  // Closing must not run the after-run action: no folder is opened and there is no power-off.
  EXPECT_TRUE(desktop_.calls.filter("OpenFolder").isEmpty());
  EXPECT_FALSE(desktop_.calls.contains("PowerOff"));
}


// A control counts as seen when some of it lies inside every panel around it.
bool InSight(const QWidget& widget) {
  // Start from the widget's own rect and walk up to its window. Each step moves the rect into the
  // parent's coordinates and clips it to the parent's rect. For example, a 20x20 control at x =
  // -30 in a 100-wide panel clips to an empty rect and is not in sight.
  QRect shown = widget.rect();
  // The walk stops at a top-level window or a widget without a parent, so only the panels inside
  // one window clip the rect.
  for (const QWidget* w = &widget; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
    shown = shown.translated(w->pos()).intersected(w->parentWidget()->rect());
  }
  return !shown.isEmpty();
}

TEST_F(ShellTest, TheJobListElidesLongPathsInTheMiddle) {
  MainWindow& window = Create();
  // The file name at the end of a long input path stays in view.
  EXPECT_EQ(WindowProbe(window).FileList()->textElideMode(), Qt::ElideMiddle);
}

TEST_F(ShellTest, ControlsNeverSeenTakeNoFocus) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  window.show();
  window.activateWindow();
  // Activation is asynchronous, so events are processed until the window is active, for up to a
  // minute. The assertion below then fails the test if activation never came.
  test::ProcessUntil([&] { return QApplication::activeWindow() == &window; }, 60000);
  ASSERT_EQ(QApplication::activeWindow(), &window);
  // Each page is made current in turn so that the controls on it report themselves visible.
  // Controls on hidden pages are judged only while their page is shown.
  for (int page = probe.Tabs().count() - 1; page >= 0; --page) {
    probe.Tabs().setCurrentIndex(page);
    for (QWidget* w : window.findChildren<QWidget*>()) {
      // Only controls that Tab can reach are judged: visible, enabled and with a focus policy that
      // includes TabFocus.
      if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
        EXPECT_TRUE(InSight(*w)) << w->objectName().toStdString() << " " << w->metaObject()->className();
      }
    }
  }
  // Tab from the format chooser goes to a control the user sees.
  probe.FormatChooser()->setFocus(Qt::TabFocusReason);
  // A Tab key press sent straight to the chooser must move focus off it, and onto a control in
  // sight.
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(probe.FormatChooser(), &tab);
  QWidget* next = QApplication::focusWidget();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, probe.FormatChooser());
  EXPECT_TRUE(InSight(*next)) << next->objectName().toStdString();
}

}  // namespace
}  // namespace orbanu
