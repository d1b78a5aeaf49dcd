// The standard dialogs the main window opens speak Chinese, and its folder
// choosers have no tool bar.

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>

#include "main_window_fixture.h"
#include "platform/desktop/qt_desktop_services.h"
#include "platform/skins/select_skin_dialog.h"

namespace orbanu {
namespace {

// Visible label and button texts that hold a word in Latin letters.
QStringList EnglishTexts(QWidget& dialog) {
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
  QStringList found;
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->isVisibleTo(&dialog) && label->text().contains(word)) found << label->text();
  }
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    if (button->isVisibleTo(&dialog) && button->text().contains(word)) found << button->text();
  }
  return found;
}

int VisibleToolButtons(QWidget& dialog) {
  int count = 0;
  for (QToolButton* button : dialog.findChildren<QToolButton*>()) count += button->isVisibleTo(&dialog);
  return count;
}

using StandardDialogs = MainWindowFixture;

TEST_F(StandardDialogs, FileAndFolderDialogsSpeakChineseAndFolderChoosersHaveNoToolBar) {
  TForm1& form = Create();
  const WindowProbe probe(form);
  struct Case {
    const char* name;
    std::unique_ptr<QFileDialog> dialog;
    bool folder;
  };
  Case cases[] = {
      {"OpenDialog1", MakeOpenFileDialog(&form, probe.OpenDialog1(), false), false},
      {"OpenDialog2", MakeOpenFileDialog(&form, probe.OpenDialog2(), true), false},
      {"bsSkinSelectDirectoryDialog1",
       MakeFolderDialog(&form, probe.bsSkinSelectDirectoryDialog1().Title(), QDir::homePath()), true},
      {"bsSkinSelectDirectoryDialog2", MakeFolderDialog(&form, probe.bsSkinSelectDirectoryDialog2().Title(), QString()),
       true},
  };
  for (Case& c : cases) {
    QFileDialog& dialog = *c.dialog;
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(EnglishTexts(dialog), QStringList()) << c.name;
    if (c.folder) {
      EXPECT_EQ(VisibleToolButtons(dialog), 0) << c.name;
      EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory) << c.name;
    }
    dialog.hide();
  }
  EXPECT_EQ(cases[0].dialog->windowTitle(), "打开文件");
  EXPECT_EQ(cases[2].dialog->windowTitle(), "选择目录");
  EXPECT_EQ(cases[3].dialog->windowTitle(), "选择输出目录");
}

TEST_F(StandardDialogs, SkinDialogButtonsSpeakChinese) {
  Create();
  SelectSkinDialog dialog;
  dialog.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(EnglishTexts(dialog), QStringList());
  EXPECT_EQ(dialog.windowTitle(), "Select skin");  // the title the window gives it
}


TEST_F(StandardDialogs, OpenFileDialogsStartInTheHomeFolder) {
  // Not in the folder the program was started from.
  const QString started = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(ProgramFolder()));
  TForm1& form = Create();
  const WindowProbe probe(form);
  for (const bool several : {false, true}) {
    SCOPED_TRACE(several);
    OpenFileRequest& request = several ? probe.OpenDialog2() : probe.OpenDialog1();
    EXPECT_EQ(MakeOpenFileDialog(&form, request, several)->directory().absolutePath(), QDir::homePath());
  }
  QDir::setCurrent(started);
}

}  // namespace
}  // namespace orbanu
