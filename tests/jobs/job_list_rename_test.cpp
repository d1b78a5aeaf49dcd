// Renaming a job's output in place on the shown window: the edit over the
// cell, the commit when it loses the focus or on Return, Escape, and the
// names it refuses. Controls are pressed as a user presses them; keys go to
// the widget with the focus.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>

#include "job_window_fixture.h"
#include "platform/controls/skin_button.h"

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
  QTableView& List() { return *Probe().FileList(); }
  // The rename edit open now; nullptr when none.
  QLineEdit* Edit() { return Probe().Jobs().OutputNames().OpenEdit(); }
  QString OutFolder() { return Probe().OutputFolderEdit()->text(); }
  void Settle() { QApplication::processEvents(); }
  void Press(WindowControl button) {
    Probe().Find<TbsSkinButton>(button)->click();
    Settle();
  }
  // "重命名" under the list, for row `row`.
  void RenameRow(int row) {
    Rows().SetSelectedRow(row);
    Press(WindowControl::RenameButton);
    ASSERT_NE(Edit(), nullptr);
  }
  QRect CellRect(int row) { return List().visualRect(Rows().index(row, colOutputName)); }

  // A left click on row `row` of the list, as the mouse gives it: Qt gives
  // a real press's widget the focus before the widget sees the press (a sent
  // event skips that step, so it is done here).
  void ClickRow(int row) {
    QWidget* viewport = List().viewport();
    List().setFocus(Qt::MouseFocusReason);
    const QPoint at = List().visualRect(Rows().index(row, 0)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(viewport, &event);
    }
    Settle();
  }
};

TEST_F(JobListRename, TheEditLiesOverTheOutputNameCellWithoutItsExtension) {
  RenameRow(1);
  EXPECT_TRUE(Edit()->isVisible());
  EXPECT_EQ(Edit()->parentWidget(), List().viewport());
  EXPECT_EQ(Edit()->text(), "second");
  EXPECT_FALSE(Edit()->hasFrame());
  EXPECT_TRUE(Edit()->hasFocus());
  // The cell's place and height, enough for the text; the view keeps it
  // there when the columns before it change width.
  EXPECT_EQ(Edit()->geometry(), CellRect(1));
  EXPECT_GE(Edit()->height(), Edit()->minimumSizeHint().height());
  List().horizontalHeader()->resizeSection(colDuration, 130);
  Settle();
  EXPECT_EQ(Edit()->geometry(), CellRect(1));
  EXPECT_EQ(Edit()->text(), "second");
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
    RenameRow(1);
    Edit()->setText(c.typed);
    Key(c.key);
    EXPECT_EQ(Cell(1, colOutputName), c.name);
    EXPECT_EQ(Edit(), nullptr);
    EXPECT_TRUE(List().hasFocus());
    EXPECT_TRUE(desktop_.boxes.empty());
  }
}

TEST_F(JobListRename, ReturnOnARefusedNameKeepsTheEditOpen) {
  RenameRow(1);
  Edit()->setText("first");
  Key(Qt::Key_Return);
  EXPECT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(Cell(1, colOutputName), "second.mp4");
  ASSERT_NE(Edit(), nullptr);
  EXPECT_TRUE(Edit()->isVisible());
  EXPECT_TRUE(Edit()->hasFocus());
}

TEST_F(JobListRename, LeavingTheEditCommitsToTheSelectedRow) {
  const struct {
    const char* typed;
    const char* name;
  } cases[] = {{"clip", "clip.mp4"}, {"clip.avi", "clip.avi.mp4"}, {"片段 1", "片段 1.mp4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    RenameRow(0);
    Edit()->setText(c.typed);
    List().setFocus();  // as every handler that ends a rename does
    Settle();
    EXPECT_EQ(Cell(0, colOutputName), c.name);
    EXPECT_EQ(Edit(), nullptr);
    EXPECT_EQ(Cell(1, colOutputName), "second.mp4");
  }
}

TEST_F(JobListRename, ClickingAnotherRowGivesTheOldRowItsName) {
  RenameRow(0);
  Edit()->setText("renamed");
  ClickRow(1);
  EXPECT_EQ(Cell(0, colOutputName), "renamed.mp4");
  EXPECT_EQ(Cell(1, colOutputName), "second.mp4");
  EXPECT_EQ(Rows().SelectedRow(), 1);
  EXPECT_EQ(Edit(), nullptr);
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
    RenameRow(0);
    Edit()->setText(QString::fromUtf8(c.typed));
    List().setFocus();
    Settle();
    ASSERT_EQ(desktop_.boxes.size(), 1u);
    EXPECT_TRUE(desktop_.boxes[0].text.contains(QString::fromUtf8(c.because))) << desktop_.boxes[0].text.toStdString();
    EXPECT_EQ(Cell(0, colOutputName), "first.mp4");
    ASSERT_NE(Edit(), nullptr);
    EXPECT_TRUE(Edit()->isVisible());
    EXPECT_EQ(Edit()->text(), QString::fromUtf8(c.typed));
  }
}

TEST_F(JobListRename, ARefusedNameLeftByAClickGetsTheFocusBackForReturnAndEscape) {
  const struct {
    Qt::Key key;
    const char* retyped;  // nullptr: the refused text stays
    const char* name;     // row 1's name afterwards
  } cases[] = {{Qt::Key_Escape, nullptr, "second.mp4"}, {Qt::Key_Return, "fixed", "fixed.mp4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    desktop_.boxes.clear();
    RenameRow(1);
    Edit()->setText("a/b");
    ClickRow(0);  // refused, told, and row 0 is selected
    ASSERT_EQ(desktop_.boxes.size(), 1u);
    ASSERT_NE(Edit(), nullptr);
    EXPECT_TRUE(Edit()->hasFocus());
    if (c.retyped) Edit()->setText(c.retyped);
    Key(c.key);
    EXPECT_EQ(Edit(), nullptr);
    EXPECT_EQ(Cell(1, colOutputName), c.name);
    EXPECT_EQ(Cell(0, colOutputName), "first.mp4");
    EXPECT_EQ(desktop_.boxes.size(), 1u);
  }
}

TEST_F(JobListRename, TheInputFileItselfIsRefused) {
  // MKV outputs into the inputs' own folder: "first" names the input.
  Press(WindowControl::ClearButton);  // 清空
  Probe().OutputFolderEdit()->setText(Folder("in"));
  ChooseFormat(1000);
  AddFile(Folder("in") + "/first.mkv");
  ASSERT_EQ(Cell(0, colOutputName), "first_1.mkv");
  RenameRow(0);
  Edit()->setText("first");
  List().setFocus();
  Settle();
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_TRUE(desktop_.boxes[0].text.contains("是输入文件本身")) << desktop_.boxes[0].text.toStdString();
  EXPECT_EQ(Cell(0, colOutputName), "first_1.mkv");
  ASSERT_NE(Edit(), nullptr);
  EXPECT_TRUE(Edit()->isVisible());
}

TEST_F(JobListRename, WithoutASelectionTheGroupAsksAndTheDoubleClickDoesNothing) {
  Rows().SetSelectedRow(-1);
  // Below the rows, where a double click selects nothing.
  const QPoint below(5, List().viewport()->height() - 5);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, below, List().viewport()->mapToGlobal(below), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(List().viewport(), &dbl);
  Settle();
  EXPECT_TRUE(desktop_.boxes.empty());
  EXPECT_EQ(Edit(), nullptr);
  Press(WindowControl::RenameButton);
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].text, "请先选中您需要重命名的项目！");
  EXPECT_EQ(Edit(), nullptr);
}

TEST_F(JobListRename, ARemovalWhileEditingClosesTheEditAndRenamesNothing) {
  RenameRow(1);
  Edit()->setText("gone");
  Probe().RemoveItem()->trigger();  // 删除选择: the menu takes no focus
  Settle();
  EXPECT_EQ(Edit(), nullptr);
  EXPECT_EQ(Captions(), QStringList{"first.mkv"});
  EXPECT_EQ(Cell(0, colOutputName), "first.mp4");
}

TEST_F(JobListRename, ARefusedEditStaysWithItsJobWhereverTheSelectionGoes) {
  // Row 0 becomes a MOV job, row 1 stays MP4.
  Rows().SetSelectedRow(0);
  Probe().FormatChooser()->SetItemIndex(9);
  ASSERT_EQ(Cell(0, colOutputName), "first.mov");
  RenameRow(1);
  Edit()->setText("a/b");
  ClickRow(0);  // the edit loses the focus: refused
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  // With the focus back in the edit its row is the current one again; a
  // handler may select another.
  EXPECT_EQ(Rows().SelectedRow(), 1);
  Rows().SetSelectedRow(0);
  Settle();
  ASSERT_NE(Edit(), nullptr);
  EXPECT_EQ(Edit()->geometry(), CellRect(1));
  Edit()->setText("fixed");
  List().setFocus();
  Settle();
  EXPECT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(Cell(1, colOutputName), "fixed.mp4");  // its own job, its own format
  EXPECT_EQ(Cell(0, colOutputName), "first.mov");
  EXPECT_EQ(Edit(), nullptr);
}

TEST_F(JobListRename, ASelectionLeavesTheEditToItsOwnExit) {
  // Showing the selected job on the catalog moves no focus, so nothing
  // reaches the rename from there: the edit ends when it loses the focus.
  RenameRow(1);
  Edit()->setText("a/b");
  Rows().SetSelectedRow(0);
  Settle();
  EXPECT_TRUE(desktop_.boxes.empty());
  ASSERT_NE(Edit(), nullptr);
  EXPECT_TRUE(Edit()->isVisible());
  EXPECT_EQ(Edit()->text(), "a/b");
  List().setFocus();
  Settle();
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_TRUE(desktop_.boxes[0].text.contains("不能用作文件名"));
  EXPECT_EQ(Cell(1, colOutputName), "second.mp4");
}

TEST_F(JobListRename, TheEditGoesWithItsRow) {
  const struct {
    const char* what;
    int removeFirst;      // rows removed before the edit opens
    WindowControl button;  // under the list; none takes the focus
  } cases[] = {
      {"clear", 0, WindowControl::ClearButton},
      {"remove the edited row", 0, WindowControl::RemoveButton},
      {"remove the last row", 1, WindowControl::RemoveButton},
  };
  const QString in = Folder("in");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Press(WindowControl::ClearButton);
    AddFiles({Copy(VideoClip(), in, "second.mkv"), Copy(VideoClip(), in, "first.mkv")});
    for (int i = 0; i < c.removeFirst; ++i) Press(WindowControl::RemoveButton);
    RenameRow(Rows().Count() - 1);
    ASSERT_TRUE(Edit()->hasFocus());
    Edit()->setText("stale");
    Press(c.button);
    EXPECT_EQ(Edit(), nullptr);
    // The next job, selected and focused by its add, keeps its own name.
    AddFile(Copy(VideoClip(), in, "next.mkv"));
    List().setFocus();
    Settle();
    EXPECT_EQ(Cell(Rows().Count() - 1, colOutputName), "next.mp4");
    EXPECT_EQ(Edit(), nullptr);
  }
}

TEST_F(JobListRename, ARefusedEditFollowsItsJobWhenRowsGoOrMove) {
  const struct {
    const char* what;
    WindowControl button;  // pressed with row 0 ("first") selected
  } cases[] = {{"the row above goes", WindowControl::RemoveButton},
               {"the row above moves down", WindowControl::MoveDownButton}};
  const QString in = Folder("in");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Press(WindowControl::ClearButton);
    AddFiles({Copy(VideoClip(), in, "second.mkv"), Copy(VideoClip(), in, "first.mkv")});
    desktop_.boxes.clear();
    RenameRow(1);
    Edit()->setText("a/b");
    ClickRow(0);  // refused
    ASSERT_EQ(desktop_.boxes.size(), 1u);
    Rows().SetSelectedRow(0);
    Press(c.button);
    ASSERT_EQ(Captions().at(0), "second.mkv");  // the job being renamed
    ASSERT_NE(Edit(), nullptr);
    // Both give the list the focus, which the refused name is told again.
    EXPECT_EQ(desktop_.boxes.size(), 2u);
    EXPECT_EQ(Edit()->text(), "a/b");
    EXPECT_EQ(Edit()->geometry(), CellRect(0));
    EXPECT_TRUE(Edit()->hasFocus());
    Edit()->setText("fixed");
    Key(Qt::Key_Return);
    EXPECT_EQ(Cell(0, colOutputName), "fixed.mp4");
    EXPECT_EQ(Edit(), nullptr);
  }
}

}  // namespace
}  // namespace orbanu
