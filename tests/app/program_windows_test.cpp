// The windows made in their order at start-up, and what that order leaves.

#include <QDir>

#include "app/dialogs/about_box.h"
#include "app/program_windows.h"
#include "jobs/options_dialog.h"
#include "main_window_fixture.h"
#include "platform/controls/skin_combo_box.h"
#include "settings_dialog/settings_dialog.h"

namespace orbanu {
namespace {

class ProgramWindowsTest : public MainWindowFixture {
 protected:
  ProgramWindows& Start() {
    settings_ = std::make_unique<SettingsFile>(ProgramFile("option.ini"), desktop_);
    windows_ = std::make_unique<ProgramWindows>(MainWindowServices{engine_, desktop_, *settings_, skins_});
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
  EXPECT_EQ(windows.Form1().Form2, static_cast<QDialog*>(&windows.Form2()));
  EXPECT_EQ(windows.Form1().Form5, static_cast<QDialog*>(&windows.Form5()));
  // The Settings dialog, made last, wrote its own first format's key over
  // the one the main window's catalog had computed.
  EXPECT_EQ(windows.Form1().All_Trant_Number, 100);
  EXPECT_FALSE(windows.Form1().Job.Video_DisableVideo);
  EXPECT_EQ(windows.Form6().windowTitle().toStdString(), "设置选项");
  EXPECT_EQ(windows.Form6().size(), QSize(958, 474));
  EXPECT_TRUE(desktop_.boxes.empty());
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
    EXPECT_EQ(windows.Form1().bsSkinComboBox7->Text().toStdString(), c.shown) << c.stored;
    EXPECT_EQ(windows.Form5().ThreadCount(), QString(c.shown).toInt()) << c.stored;
    windows_.reset();
  }
}

}  // namespace
}  // namespace orbanu
