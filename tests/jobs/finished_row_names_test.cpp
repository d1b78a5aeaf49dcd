// A row that shows a figure of success names the file the run wrote: no
// rename and no format change makes a row claim a file that is not there,
// during a run or after it. Driven as a user drives the window, on the real
// engine.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <functional>

#include "job_window_fixture.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_images_menu.h"

namespace orbanu {
namespace {

class FinishedRowNames : public JobWindowFixture {
 protected:
  void SetUp() override {
    JobWindowFixture::SetUp();
    ShowActive();
  }
  QTableView& List() { return *Probe().FileList(); }
  QString OutFolder() { return Probe().OutputFolderEdit()->text(); }
  void Settle() { QApplication::processEvents(); }
  void Press(WindowControl button) {
    Probe().Find<TbsSkinButton>(button)->click();
    Settle();
  }

  // Mouse events on row `row` of the list, as the mouse gives them: a real
  // press gives the list the focus first (a sent event skips that step).
  void Mouse(int row, std::initializer_list<QEvent::Type> types) {
    QWidget* viewport = List().viewport();
    List().setFocus(Qt::MouseFocusReason);
    const QPoint at = List().visualRect(Rows().index(row, colOutputName)).center();
    for (QEvent::Type type : types) {
      QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(viewport, &event);
    }
    Settle();
  }
  void ClickRow(int row) { Mouse(row, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}); }
  // A user's double click on the output cell, then `typed` and Return in
  // whatever edit it opened. Nothing must open while renaming is off.
  void DoubleClickAndType(int row, const QString& typed) {
    Mouse(row, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                QEvent::MouseButtonRelease});
    QLineEdit* edit = Probe().Jobs().OutputNames().OpenEdit();
    EXPECT_EQ(edit, nullptr) << "a rename edit opened while renaming is off";
    if (!edit) return;
    edit->setText(typed);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    Settle();
  }
  void Start() {
    Probe().StatusPanel()->SetCaption({});
    Press(WindowControl::StartButton);
  }

  // Every row whose progress claims success names a file in the output folder.
  void ExpectSuccessesNameWrittenFiles() {
    for (int row = 0; row < Rows().Count(); ++row) {
      const QString progress = Cell(row, colProgress);
      if (progress != "100%" && !progress.startsWith("提前结束")) continue;
      const QString name = Cell(row, colOutputName);
      EXPECT_TRUE(QFileInfo::exists(OutFolder() + u'/' + name))
          << "row " << row << " reads " << name.toStdString() << " " << progress.toStdString()
          << "; the folder holds " << QDir(OutFolder()).entryList(QDir::Files).join(' ').toStdString();
    }
  }
};

TEST_F(FinishedRowNames, NoRenameOrFormatChangeMakesARowClaimAFileNotWritten) {
  const std::function<void()> nothing = [] {};
  const struct {
    const char* what;
    std::function<void()> beforeStart, duringRun, afterRun;
  } cases[] = {
      {"a double click during the run", nothing, [this] { DoubleClickAndType(0, "renamed"); }, nothing},
      {"an edit open at Start",
       [this] {
         Rows().SetSelectedRow(0);
         Press(WindowControl::RenameButton);  // 重命名
         ASSERT_NE(Probe().Jobs().OutputNames().OpenEdit(), nullptr);
         Probe().Jobs().OutputNames().OpenEdit()->setText("renamed");
       },
       nothing,
       [this] {
         // Start took the name typed: the run wrote it.
         EXPECT_EQ(Cell(0, colOutputName), "renamed.mp4");
         EXPECT_EQ(Cell(0, colProgress), "100%");
       }},
      {"a double click after the run", nothing, nothing, [this] { DoubleClickAndType(1, "zzz"); }},
      {"another category after the run", nothing, nothing,
       [this] {
         ClickRow(0);
         auto* menu = Probe().CategoryMenu();
         menu->Popup(QRect(0, 0, 10, 10));
         menu->ChooseItem(23);  // "MP3音频"
         Settle();
         // The job changed: it is one still to convert.
         EXPECT_TRUE(Cell(0, colOutputName).endsWith(".mp3")) << Cell(0, colOutputName).toStdString();
         EXPECT_EQ(Cell(0, colProgress), "");
         EXPECT_EQ(Cell(0, colConvertedSize), "");
       }},
      {"another format after the run", nothing, nothing,
       [this] {
         ClickRow(1);
         Probe().FormatChooser()->SetItemIndex(9);  // MOV
         Settle();
         EXPECT_TRUE(Cell(1, colOutputName).endsWith(".mov")) << Cell(1, colOutputName).toStdString();
         EXPECT_EQ(Cell(1, colProgress), "");
         EXPECT_EQ(Cell(0, colProgress), "100%");
       }},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (Rows().Count() > 0) Press(WindowControl::ClearButton);  // 清空
    const QString out = Folder(QStringLiteral("out%1").arg(n++));
    ASSERT_TRUE(QDir().mkpath(out));
    Probe().OutputFolderEdit()->setText(out);
    ChooseFormat(700);  // iPhone MP4
    AddFiles({Copy(VideoClip(), Folder("in"), "b.mkv"), Copy(VideoClip(), Folder("in"), "a.mkv")});
    ASSERT_EQ(Rows().Count(), 2);
    Probe().AfterRunSelector()->SetItemIndex(2);  // nothing after the run
    c.beforeStart();
    Start();
    c.duringRun();
    ASSERT_TRUE(RunToTheEnd());
    ASSERT_EQ(Cell(0, colProgress), "100%");
    c.afterRun();
    // A user clicks on; an edit still open would commit here.
    ClickRow(1);
    ClickRow(0);
    ExpectSuccessesNameWrittenFiles();
    EXPECT_EQ(Probe().Jobs().OutputNames().OpenEdit(), nullptr);
  }
}

}  // namespace
}  // namespace orbanu
