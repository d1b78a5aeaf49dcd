// The windows made in their order at start-up, and what that order leaves.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include "app/dialogs/about_box.h"
#include "app/dialogs/splash_window.h"
#include "app/program_windows.h"
#include "options_dialog/options_dialog.h"
#include "main_window_fixture.h"
#include "platform/controls/skin_check_radio_box.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/skins/artwork.h"
#include "platform/skins/select_skin_dialog.h"
#include "unreached/settings_dialog/settings_dialog.h"

namespace orbanu {
namespace {

class ProgramWindowsTest : public MainWindowFixture {
 protected:
  ProgramWindows& Start() {
    settings_ = std::make_unique<SettingsFile>(ProgramFile("option.ini"));
    windows_ = std::make_unique<ProgramWindows>(MainWindowServices{engine_, desktop_, *settings_, skins_, job_});
    return *windows_;
  }
  void TearDown() override {
    windows_.reset();
    MainWindowFixture::TearDown();
  }
  std::unique_ptr<ProgramWindows> windows_;
};

TEST_F(ProgramWindowsTest, FirstStartWritesTheSettingsFileInOrder) {
  ProgramWindows& windows = Start();
  EXPECT_EQ(IniContent().toStdString(),
            ("[OutPath]\nOutPath=" + DefaultOut() +
             "\n[Skin]\nSetSkin=0\n[Options]\nThread_Count=0\nAfter_Done=0\n"
             "Thread_Priority=3\nOverwrite_File=1\nShow_Preview=0\n")
                .toStdString());
  // The Settings dialog, made last, wrote its own first format's key over
  // the one the main window's catalog had computed.
  EXPECT_EQ(WindowProbe(windows.Main()).Job().FormatKey(), 100);
  EXPECT_FALSE(WindowProbe(windows.Main()).Job().Settings().options.DisableVideo);
  EXPECT_EQ(windows.Settings().windowTitle().toStdString(), "设置选项");
  EXPECT_EQ(windows.Settings().size(), QSize(958, 474));
  EXPECT_TRUE(desktop_.boxes.empty());
}

TEST_F(ProgramWindowsTest, EveryWindowShowsTheProgramsIcon) {
  QApplication::setWindowIcon(QIcon());
  SplashWindow splash;  // shown before the windows are made
  ProgramWindows& windows = Start();
  SelectSkinDialog skins(&windows.Main());
  QMessageBox box(QMessageBox::Information, "提示", "text", QMessageBox::Ok, &windows.Main());
  QFileDialog files(&windows.Main());
  const QImage ours = Artwork::Logo(32).toImage();
  const QWidget* shown[] = {&windows.Main(), &windows.About(), &windows.Options(), &windows.Settings(),
                            &splash,         &skins,           &box,               &files};
  for (const QWidget* window : shown) {
    const QIcon icon = window->windowIcon();
    EXPECT_FALSE(icon.isNull()) << window->metaObject()->className();
    EXPECT_EQ(icon.pixmap(32).toImage(), ours) << window->metaObject()->className();
  }
}

TEST_F(ProgramWindowsTest, VisibleThreadCountStartsOnTheOptionsDialogsCount) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {{"4", "4"}, {"19", "19"}, {"0", "1"}, {"25", "1"}, {"abc", "1"}};
  for (const Case& c : cases) {
    PutIni(QByteArray("[Options]\nThread_Count=") + c.stored + "\n");
    ProgramWindows& windows = Start();
    EXPECT_EQ(WindowProbe(windows.Main()).FilesAtOnceSelector()->Text().toStdString(), c.shown) << c.stored;
    EXPECT_EQ(windows.Options().ThreadCount(), QString(c.shown).toInt()) << c.stored;
    windows_.reset();
  }
}

// Each window's frame offers only the buttons it has, at its client size.
TEST_F(ProgramWindowsTest, FramesAndClientSizes) {
  ProgramWindows& windows = Start();
  const struct {
    QWidget* window;
    QSize size;
    Qt::WindowFlags buttons;  // of close, minimize, maximize and roll-up
  } cases[] = {
      {&windows.Main(), {871, 515}, Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint},
      {&windows.About(), {384, 264}, Qt::WindowCloseButtonHint | Qt::WindowShadeButtonHint},
      {&windows.Options(), {561, 537}, Qt::WindowCloseButtonHint},
  };
  const Qt::WindowFlags frameButtons = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                       Qt::WindowMaximizeButtonHint | Qt::WindowShadeButtonHint;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window->objectName().toStdString() + " " + c.window->windowTitle().toStdString());
    // Without the customize hint the window system adds its default buttons.
    EXPECT_TRUE(c.window->windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_EQ(c.window->windowFlags() & frameButtons, c.buttons);
    EXPECT_EQ(c.window->size(), c.size);
    EXPECT_EQ(c.window->minimumSize(), c.window->maximumSize()) << "not resizable";
  }
}

// Each opener shows its dialog modally; closing it changes nothing.
TEST_F(ProgramWindowsTest, OpenersShowTheirDialogsModally) {
  ProgramWindows& windows = Start();
  MainWindow& mainWindow = windows.Main();
  const WindowProbe probe(mainWindow);
  QDialog* const options = &windows.Options();
  QDialog* const about = &windows.About();
  const struct {
    WindowControl opener;  // an invisible button or a menu item
    QDialog* dialog;
  } cases[] = {
      {WindowControl::OptionsToolButton, options},
      {WindowControl::FormatOptionsButton, options},
      {WindowControl::OptionsItem, options},
      {WindowControl::AboutItem, about},
  };
  const QByteArray before = IniContent();
  for (const auto& c : cases) {
    QWidget* shown = nullptr;
    QTimer::singleShot(0, [&] {
      shown = QApplication::activeModalWidget();
      if (auto* dialog = qobject_cast<QDialog*>(shown)) dialog->reject();
    });
    probe.Press(c.opener);
    EXPECT_EQ(shown, c.dialog) << ObjectName(c.opener);
    EXPECT_FALSE(c.dialog->isVisible()) << ObjectName(c.opener);
  }
  EXPECT_EQ(IniContent(), before);
}

// A settings file that cannot be written: every window starts on its
// defaults and the user hears of it once, not once per window or key.
TEST_F(ProgramWindowsTest, UnwritableSettingsFileIsReportedOnceForAllWindows) {
  ASSERT_TRUE(QDir().mkpath(ProgramFile("option.ini")));
  ProgramWindows& windows = Start();
  EXPECT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(windows.Options().Values(), (OptionsValues{1, 0, 3, 1, false}));
  EXPECT_EQ(WindowProbe(windows.Main()).FilesAtOnceSelector()->Text(), "1");
  EXPECT_EQ(windows.Main().Tabs().Outputs().Folder(), DefaultOut());
  EXPECT_EQ(skins_.SkinIndex(), 0);
}

// The Settings dialog reads the main window's output folder and job rows and
// the Options dialog's overwrite box, and writes the main window's fields.
TEST_F(ProgramWindowsTest, SettingsDialogWorksOnTheMainWindowsJob) {
  ProgramWindows& windows = Start();
  MainWindow& mainWindow = windows.Main();
  const WindowProbe probe(mainWindow);
  QFile(DefaultOut() + "/clip.avi").open(QIODevice::WriteOnly);
  probe.Job().SetInputFile("/in/clip.mov");
  const struct {
    bool overwrite;
    const char* name;
  } cases[] = {{false, "/clip_1.avi"}, {true, "/clip.avi"}};
  for (const auto& c : cases) {
    windows.Options().overwriteBox->SetChecked(c.overwrite);
    windows.Options().renameBox->SetChecked(!c.overwrite);
    probe.Job().SetFormatKey(0);
    windows.Settings().ApplyFormatDefaults();
    EXPECT_EQ(probe.Job().Settings().Video_OutPutFileName, (DefaultOut() + c.name).toStdString());
    EXPECT_EQ(probe.Job().FormatKey(), 100);
    EXPECT_EQ(probe.Job().Settings().options.VideoTag, "XVID");
  }
}

}  // namespace
}  // namespace orbanu
