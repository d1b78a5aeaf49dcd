// Renaming a job's output in place on the shown window: the edit over the
// cell, the commit when it loses the focus, and the names it refuses.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "job_window_fixture.h"
#include "jobs/rename_edit.h"

namespace orbanu {
namespace {

class JobListRename : public JobWindowFixture {
 protected:
  void SetUp() override {
    JobWindowFixture::SetUp();
    const QString in = Folder("in");
    AddFiles({Copy(VideoClip(), in, "second.mkv"), Copy(VideoClip(), in, "first.mkv")});
    ASSERT_EQ(Captions(), (QStringList{"first.mkv", "second.mkv"}));
    ShowActive();
  }
  RenameEdit& Edit() { return *Probe().Find<RenameEdit>("edt"); }
  QString OutFolder() { return Probe().Find<QLineEdit>("Video_OutPut_Folder_Edit")->text(); }
  void Settle() { QApplication::processEvents(); }

  // A left click on row `row` of the list, as the mouse gives it: Qt gives
  // a real press's widget the focus before the widget sees the press (a sent
  // event skips that step, so it is done here).
  void ClickRow(int row) {
    QWidget* viewport = Probe().Find<QTableView>("lvFiles")->viewport();
    Probe().Find<QTableView>("lvFiles")->setFocus(Qt::MouseFocusReason);
    const QPoint at = Probe().Find<QTableView>("lvFiles")->visualRect(Rows().index(row, 0)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(viewport, &event);
    }
    Settle();
  }
  // A double click on the list's empty space below its rows.
  void DoubleClickBelowTheRows() {
    QWidget* viewport = Probe().Find<QTableView>("lvFiles")->viewport();
    const QPoint at(viewport->width() / 2, viewport->height() - 2);
    ASSERT_FALSE(Probe().Find<QTableView>("lvFiles")->indexAt(at).isValid());
    QMouseEvent event(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
    Settle();
  }
};

TEST_F(JobListRename, TheEditOpensOverTheOutputNameWithoutItsExtension) {
  Rows().SetSelectedRow(1);
  Probe().Press("N26");
  Settle();
  EXPECT_TRUE(Edit().isVisible());
  EXPECT_EQ(Edit().parentWidget(), Probe().Find<QTableView>("lvFiles"));
  EXPECT_EQ(Edit().text(), "second");
  EXPECT_EQ(Edit().geometry().left(), 223);
  EXPECT_EQ(Edit().width(), 80);
  // The row's height, enough for its text.
  const QRect cell = Probe().Find<QTableView>("lvFiles")->visualRect(Rows().index(1, 0));
  EXPECT_EQ(Edit().height(), Probe().Find<QTableView>("lvFiles")->rowHeight(1));
  EXPECT_GE(Edit().height(), Edit().minimumSizeHint().height());
  EXPECT_EQ(
      Edit().geometry().top(),
      Probe().Find<QTableView>("lvFiles")->viewport()->mapTo(Probe().Find<QTableView>("lvFiles"), cell.topLeft()).y());
  EXPECT_TRUE(Edit().hasFocus());
}

TEST_F(JobListRename, ReturnKeepsTheNameTypedAndEscapeDropsIt) {
  const struct {
    Qt::Key key;
    const char* typed;
    const char* name;
  } cases[] = {{Qt::Key_Return, "clip", "clip.mp4"},
               {Qt::Key_Enter, "film", "film.mp4"},
               {Qt::Key_Escape, "dropped", "film.mp4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Rows().SetSelectedRow(1);
    Probe().Press("N26");
    Settle();
    Edit().setText(c.typed);
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
    QApplication::sendEvent(&Edit(), &press);
    Settle();
    EXPECT_EQ(Cell(1, colOutputName), c.name);
    EXPECT_EQ(Slots().Output(1).FileName, (OutFolder() + "/" + c.name).toStdString());
    EXPECT_FALSE(Edit().isVisible());
    EXPECT_TRUE(Probe().Find<QTableView>("lvFiles")->hasFocus());
    EXPECT_TRUE(desktop_.boxes.empty());
  }
}

TEST_F(JobListRename, ReturnOnARefusedNameKeepsTheEditOpen) {
  Rows().SetSelectedRow(1);
  Probe().Press("N26");
  Settle();
  Edit().setText("first");
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&Edit(), &press);
  Settle();
  EXPECT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(Cell(1, colOutputName), "second.mp4");
  EXPECT_TRUE(Edit().isVisible());
  EXPECT_TRUE(Edit().hasFocus());
}

TEST_F(JobListRename, LeavingTheEditCommitsToTheSelectedRowAndItsSlot) {
  const struct {
    const char* typed;
    const char* name;
  } cases[] = {{"clip", "clip.mp4"}, {"clip.avi", "clip.avi.mp4"}, {"片段 1", "片段 1.mp4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Rows().SetSelectedRow(0);
    Probe().Press("bsSkinSpeedButton5");
    Edit().setText(c.typed);
    Probe().Find<QTableView>("lvFiles")->setFocus();  // as every handler that ends a rename does
    Settle();
    EXPECT_EQ(Cell(0, colOutputName), c.name);
    EXPECT_EQ(Slots().Output(0).FileName, (OutFolder() + "/" + c.name).toStdString());
    EXPECT_FALSE(Edit().isVisible());
    EXPECT_EQ(Cell(1, colOutputName), "second.mp4");
  }
}

TEST_F(JobListRename, ClickingAnotherRowGivesTheOldRowItsName) {
  Rows().SetSelectedRow(0);
  Probe().Press("N26");
  Edit().setText("renamed");
  ClickRow(1);
  EXPECT_EQ(Cell(0, colOutputName), "renamed.mp4");
  EXPECT_EQ(Cell(1, colOutputName), "second.mp4");
  EXPECT_EQ(Rows().SelectedRow(), 1);
  EXPECT_FALSE(Edit().isVisible());
}

TEST_F(JobListRename, RefusedNamesAreToldAndTheEditStays) {
  // The input files lie in the output folder here, so "first" would be
  // the input "first.mkv" under the format ".mkv".
  const struct {
    const char* typed;
    const char* because;
  } cases[] = {
      {"", "不能用作文件名"}, {".", "不能用作文件名"}, {"..", "不能用作文件名"},
      {"a/b", "不能用作文件名"}, {"second", "已被转换列表中的其他文件使用"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    desktop_.boxes.clear();
    Rows().SetSelectedRow(0);
    Probe().Press("N26");
    Edit().setText(QString::fromUtf8(c.typed));
    Probe().Find<QTableView>("lvFiles")->setFocus();
    Settle();
    ASSERT_EQ(desktop_.boxes.size(), 1u);
    EXPECT_TRUE(desktop_.boxes[0].text.contains(QString::fromUtf8(c.because))) << desktop_.boxes[0].text.toStdString();
    EXPECT_EQ(Cell(0, colOutputName), "first.mp4");
    EXPECT_TRUE(Edit().isVisible());
    EXPECT_EQ(Edit().text(), QString::fromUtf8(c.typed));
  }
}

TEST_F(JobListRename, TheInputFileItselfIsRefused) {
  // MKV outputs into the inputs' own folder: "first" names the input.
  Probe().Press("bsSkinButton8");
  Probe().Find<QLineEdit>("Video_OutPut_Folder_Edit")->setText(Folder("in"));
  ChooseFormat(1000);
  AddFile(Folder("in") + "/first.mkv");
  ASSERT_EQ(Cell(0, colOutputName), "first_1.mkv");
  Probe().Press("N26");
  Edit().setText("first");
  Probe().Find<QTableView>("lvFiles")->setFocus();
  Settle();
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_TRUE(desktop_.boxes[0].text.contains("是输入文件本身")) << desktop_.boxes[0].text.toStdString();
  EXPECT_EQ(Cell(0, colOutputName), "first_1.mkv");
  EXPECT_TRUE(Edit().isVisible());
}

TEST_F(JobListRename, WithoutASelectionTheGroupAsksAndTheDoubleClickDoesNothing) {
  Rows().SetSelectedRow(-1);
  DoubleClickBelowTheRows();
  EXPECT_TRUE(desktop_.boxes.empty());
  EXPECT_FALSE(Edit().isVisible());
  Probe().Press("bsSkinButton21");
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].text, "请先选中您需要重命名的项目！");
  EXPECT_FALSE(Edit().isVisible());
}

TEST_F(JobListRename, ARemovalWhileEditingHidesTheEditAndRenamesNothing) {
  Rows().SetSelectedRow(1);
  Probe().Press("N26");
  Edit().setText("gone");
  Probe().Press("bsSkinButton7");
  Settle();
  EXPECT_FALSE(Edit().isVisible());
  EXPECT_EQ(Captions(), QStringList{"first.mkv"});
  EXPECT_EQ(Cell(0, colOutputName), "first.mp4");
}


TEST_F(JobListRename, ARefusedEditStaysWithItsJobWhereverTheSelectionGoes) {
  // Row 0 becomes a MOV job, row 1 stays MP4.
  Rows().SetSelectedRow(0);
  Probe().Find<TbsSkinOfficeComboBox>("bsSkinOfficeComboBox1")->SetItemIndex(9);
  ASSERT_EQ(Cell(0, colOutputName), "first.mov");
  Rows().SetSelectedRow(1);
  Probe().Press("N26");
  Edit().setText("a/b");
  ClickRow(0);  // the edit loses the focus: refused, and row 0 is selected
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(Rows().SelectedRow(), 0);
  EXPECT_TRUE(Edit().isVisible());
  Edit().setFocus();
  Settle();
  Edit().setText("fixed");
  Probe().Find<QTableView>("lvFiles")->setFocus();
  Settle();
  EXPECT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(Cell(1, colOutputName), "fixed.mp4");  // its own job, its own format
  EXPECT_EQ(Slots().Output(1).FileName, (OutFolder() + "/fixed.mp4").toStdString());
  EXPECT_EQ(Cell(0, colOutputName), "first.mov");
  EXPECT_FALSE(Edit().isVisible());
}

TEST_F(JobListRename, ASelectionLeavesTheEditToItsOwnExit) {
  // Showing the selected job on the catalog moves no focus, so nothing
  // reaches the rename from there: the edit ends when it loses the focus.
  Rows().SetSelectedRow(1);
  Probe().Press("N26");
  Settle();
  Edit().setText("a/b");
  Rows().SetSelectedRow(0);
  Settle();
  EXPECT_TRUE(desktop_.boxes.empty());
  EXPECT_TRUE(Edit().isVisible());
  EXPECT_EQ(Edit().text(), "a/b");
  Probe().Find<QTableView>("lvFiles")->setFocus();
  Settle();
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_TRUE(desktop_.boxes[0].text.contains("不能用作文件名"));
  EXPECT_EQ(Cell(1, colOutputName), "second.mp4");
}

TEST_F(JobListRename, TheEditGoesWithItsRow) {
  const struct {
    const char* what;
    int removeFirst;  // rows removed before the edit opens
    const char* control;  // pressed while the edit is open
  } cases[] = {
      {"clear", 0, "bsSkinButton8"},
      {"remove the edited row", 0, "bsSkinButton7"},
      {"remove the last row", 1, "bsSkinButton7"},
  };
  const QString in = Folder("in");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Probe().Press("bsSkinButton8");
    AddFiles({Copy(VideoClip(), in, "second.mkv"), Copy(VideoClip(), in, "first.mkv")});
    for (int i = 0; i < c.removeFirst; ++i) Probe().Press("bsSkinButton7");
    Rows().SetSelectedRow(Rows().Count() - 1);
    Probe().Press("N26");
    Settle();
    ASSERT_TRUE(Edit().hasFocus());
    Edit().setText("stale");
    Probe().Press(c.control);
    Settle();
    EXPECT_FALSE(Edit().isVisible());
    EXPECT_EQ(Edit().text(), QString());
    // The next job, selected and focused by its add, keeps its own name.
    AddFile(Copy(VideoClip(), in, "next.mkv"));
    Probe().Find<QTableView>("lvFiles")->setFocus();
    Settle();
    EXPECT_EQ(Cell(Rows().Count() - 1, colOutputName), "next.mp4");
    EXPECT_FALSE(Edit().isVisible());
  }
}


TEST_F(JobListRename, ARefusedEditFollowsItsJobWhenARowAboveGoes) {
  Rows().SetSelectedRow(1);
  Probe().Press("N26");
  Edit().setText("a/b");
  ClickRow(0);  // refused; row 0 is selected
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  Probe().Press("bsSkinButton7");
  Settle();
  ASSERT_EQ(Captions(), QStringList{"second.mkv"});
  EXPECT_TRUE(Edit().isVisible());
  EXPECT_EQ(Edit().text(), "a/b");
  const QRect cell = Probe().Find<QTableView>("lvFiles")->visualRect(Rows().index(0, 0));
  EXPECT_EQ(
      Edit().geometry().top(),
      Probe().Find<QTableView>("lvFiles")->viewport()->mapTo(Probe().Find<QTableView>("lvFiles"), cell.topLeft()).y());
  Edit().setFocus();
  Settle();
  Edit().setText("fixed");
  Probe().Find<QTableView>("lvFiles")->setFocus();
  Settle();
  EXPECT_EQ(Cell(0, colOutputName), "fixed.mp4");
  EXPECT_FALSE(Edit().isVisible());
}

}  // namespace
}  // namespace orbanu
