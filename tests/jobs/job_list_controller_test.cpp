// Rows and slots change together, and the list's one selection runs the
// selection handler as a list view would: once for the row selected after a
// removal or a move, never for a row that only stopped being selected.

#include "jobs/job_list_controller.h"

#include <gtest/gtest.h>

#include <QTableView>

#include "platform/mmo_log.h"
#include "support/fake_desktop.h"
#include "support/fake_engine.h"
#include "support/qt_app.h"

namespace orbanu {
namespace {

class JobListControllerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { TestApp(); }

  void SetUp() override {
    view_.setModel(&rows_);
    view_.setSelectionBehavior(QAbstractItemView::SelectRows);
    view_.setSelectionMode(QAbstractItemView::SingleSelection);
    QItemSelectionModel* own = view_.selectionModel();
    view_.setSelectionModel(rows_.Selection());
    delete own;
    for (const char* name : {"a", "b", "c", "d"}) {
      JobRow row;
      row.caption = name;
      TInputOptions input;
      input.FileName = name;
      ASSERT_TRUE(controller_.AppendJob(row, input, TOutputOptions{}));
    }
  }

  QString Caption(int row) const { return rows_.Cell(row, colInputFile); }

  testing::FakeEngine engine_;
  testing::FakeDesktop desktop_;
  MmoLog log_;
  JobListModel rows_;
  QStringList restored_;  // the caption of each row the handler restored
  JobListController controller_{rows_, {engine_, desktop_, log_},
                                [this](int row) { restored_ << Caption(row); }};
  QTableView view_;
};

TEST_F(JobListControllerTest, AnAddTakesTheSlotWithTheRowsIndex) {
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(controller_.Slots().Input(i).FileName, Caption(i).toStdString());
    EXPECT_EQ(controller_.Slots().Output(i).AudioLanguage, "Full");
  }
  EXPECT_EQ(controller_.Slots().FirstFree(), 4);
}

TEST_F(JobListControllerTest, TheViewsSelectionIsTheListsSelection) {
  view_.selectRow(2);
  EXPECT_EQ(rows_.SelectedRow(), 2);
  EXPECT_EQ(restored_, QStringList{"c"});
  controller_.Select(1);
  EXPECT_EQ(view_.selectionModel()->selectedRows(), QModelIndexList{rows_.index(1, 0)});
  EXPECT_EQ(restored_, (QStringList{"c", "b"}));
  controller_.Select(1);  // the selected row again: no event
  view_.clearSelection();  // nothing selected: the handler does nothing
  EXPECT_EQ(restored_, (QStringList{"c", "b"}));
}

TEST_F(JobListControllerTest, RemovingTheSelectedJobRestoresOnlyTheFirstRow) {
  for (int selected : {2, 0, 1}) {
    SCOPED_TRACE(selected);
    view_.selectRow(selected);
    restored_.clear();
    // The removal's steps on the list: the row and its slot go, then row 0
    // is selected.
    controller_.RemoveJob(selected);
    controller_.Select(0);
    EXPECT_EQ(restored_, QStringList{Caption(0)});
    EXPECT_EQ(view_.selectionModel()->selectedRows(), QModelIndexList{rows_.index(0, 0)});
    for (int i = 0; i < rows_.Count(); ++i)
      EXPECT_EQ(controller_.Slots().Input(i).FileName, Caption(i).toStdString()) << i;
    EXPECT_TRUE(controller_.Slots().IsFree(rows_.Count()));
  }
  EXPECT_EQ(rows_.Count(), 1);
}

TEST_F(JobListControllerTest, MovingTheSelectedJobRestoresItOnceAtItsNewRow) {
  view_.selectRow(2);
  restored_.clear();
  // Move up: the two rows and slots exchange, then the moved job is selected.
  controller_.SwapJobs(2, 1);
  controller_.Select(1);
  EXPECT_EQ(restored_, QStringList{"c"});
  EXPECT_EQ(Caption(1), "c");
  EXPECT_EQ(controller_.Slots().Input(1).FileName, "c");
  EXPECT_EQ(controller_.Slots().Input(2).FileName, "b");
  // Move down back.
  restored_.clear();
  controller_.SwapJobs(1, 2);
  controller_.Select(2);
  EXPECT_EQ(restored_, QStringList{"c"});
  EXPECT_EQ(view_.selectionModel()->selectedRows(), QModelIndexList{rows_.index(2, 0)});
}

TEST_F(JobListControllerTest, ClearingTheSlotsFreesAll501) {
  controller_.FreeAllSlots();
  EXPECT_EQ(controller_.Slots().FirstFree(), 0);
}

}  // namespace
}  // namespace orbanu
