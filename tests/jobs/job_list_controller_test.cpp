// Jobs go with their rows, and the list's one selection runs the
// selection handler as a list view would: once for the row selected after a
// removal or a move, never for a row that only stopped being selected. The
// job list reaches the catalog, the preview and the window only through
// their ports, here small fakes.

#include "jobs/job_list_controller.h"

#include <gtest/gtest.h>

#include <QTableView>

#include "job_list_fakes.h"
#include "job_rows/output_place.h"
#include "jobs/add_report.h"
#include "platform/log_memo.h"
#include "support/code_positions.h"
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
    int number = 0;
    for (const char* name : {"a", "b", "c", "d"}) {
      JobRow row;
      row.caption = name;
      row.taskNumber = ++number;
      row.options.VideoCodec = name;  // each job's own settings
      ASSERT_TRUE(controller_.AppendJob(row));
    }
  }

  QString Caption(int row) const { return rows_.Cell(row, colInputFile); }
  // The files handed to the preview, in order.
  QStringList Restored() const {
    QStringList files;
    for (const QString& call : calls_)
      if (call.startsWith("SetFile ")) files << call.mid(8);
    return files;
  }

  testing::FakeEngine engine_;
  testing::FakeDesktop desktop_;
  LogMemo log_;
  JobListModel rows_;
  QTableView view_;
  QStringList calls_;  // every port call, in order
  testing::FakeJobCatalog catalog_{calls_};
  testing::FakeJobPreview preview_{calls_};
  testing::FakeJobListView window_{calls_, view_};
  OutputPlace outputs_{rows_, QStringLiteral("/out")};
  JobListController controller_{rows_, {engine_, desktop_, log_, outputs_}, {catalog_, preview_, window_}};
};

TEST_F(JobListControllerTest, TheViewsSelectionIsTheListsSelection) {
  view_.selectRow(2);
  EXPECT_EQ(rows_.SelectedRow(), 2);
  EXPECT_EQ(Restored(), QStringList{"c"});
  controller_.Select(1);
  EXPECT_EQ(view_.selectionModel()->selectedRows(), QModelIndexList{rows_.index(1, 0)});
  EXPECT_EQ(Restored(), (QStringList{"c", "b"}));
  controller_.Select(1);  // the selected row again: no event
  view_.clearSelection();  // nothing selected: the handler does nothing
  EXPECT_EQ(Restored(), (QStringList{"c", "b"}));
}

TEST_F(JobListControllerTest, RemovingTheSelectedJobRestoresOnlyTheFirstRow) {
  const struct {
    int selected;
    QStringList captions;  // left after the removal
    QStringList numbers;
    QString task;  // the engine task removed
  } cases[] = {
      {2, {"a", "b", "d"}, {"1", "2", "3"}, "RemoveTask 2"},
      {0, {"b", "d"}, {"1", "2"}, "RemoveTask 0"},
      {1, {"b"}, {"1"}, "RemoveTask 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    view_.selectRow(c.selected);
    calls_.clear();
    engine_.calls.clear();
    controller_.Remove();
    EXPECT_EQ(engine_.calls, QStringList{c.task});
    QStringList captions, numbers;
    for (int i = 0; i < rows_.Count(); ++i) {
      captions << Caption(i);
      numbers << rows_.Cell(i, colTaskNumber);
      EXPECT_EQ(QString::fromStdString(rows_.Row(i).options.VideoCodec), Caption(i)) << i;
    }
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(numbers, c.numbers);
    // Row 0 is selected afterwards and restored once.
    EXPECT_EQ(Restored(), QStringList{Caption(0)});
    EXPECT_EQ(view_.selectionModel()->selectedRows(), QModelIndexList{rows_.index(0, 0)});
  }
}

TEST_F(JobListControllerTest, MovingTheSelectedJobRestoresItOnceAtItsNewRow) {
  view_.selectRow(2);
  calls_.clear();
  // Up: the two jobs exchange rows, and the moved job is selected.
  controller_.MoveUp();
  EXPECT_EQ(Restored(), QStringList{"c"});
  EXPECT_EQ(Caption(1), "c");
  EXPECT_EQ(Caption(2), "b");
  EXPECT_EQ(rows_.Row(1).options.VideoCodec, "c");
  EXPECT_EQ(rows_.Row(2).options.VideoCodec, "b");
  EXPECT_EQ(view_.selectionModel()->selectedRows(), QModelIndexList{rows_.index(1, 0)});
  // Down, back where it was.
  calls_.clear();
  controller_.MoveDown();
  EXPECT_EQ(Restored(), QStringList{"c"});
  EXPECT_EQ(Caption(2), "c");
  EXPECT_EQ(rows_.Row(2).options.VideoCodec, "c");
  EXPECT_EQ(view_.selectionModel()->selectedRows(), QModelIndexList{rows_.index(2, 0)});
  // At the ends nothing moves and nothing is restored.
  view_.selectRow(0);
  calls_.clear();
  controller_.MoveUp();
  view_.selectRow(3);
  controller_.MoveDown();
  EXPECT_EQ(Restored(), QStringList{"d"});
  EXPECT_EQ(Caption(0), "a");
  EXPECT_EQ(Caption(3), "d");
}

TEST_F(JobListControllerTest, ASelectionShowsTheJobOnTheCatalogThenOpensItsFile) {
  rows_.SetFormat(2, {26, 2});
  rows_.SetPositions(2, testing::PositionsInCodeOrder({4, 4, 10, 0, 10, 4}));
  EXPECT_EQ(rows_.Cell(2, colCategoryCode), "2702");
  EXPECT_EQ(rows_.Cell(2, colOptionIndexCode), "040410001004");
  calls_.clear();
  controller_.Select(2);
  EXPECT_EQ(calls_, (QStringList{"ShowJob 26 2 040410001004", "ResetSlider", "SetFile c", "Open"}));
  // The other rows keep their own format and positions.
  calls_.clear();
  controller_.Select(1);
  EXPECT_EQ(calls_, (QStringList{"ShowJob 0 0 000000000000", "ResetSlider", "SetFile b", "Open"}));
}

TEST_F(JobListControllerTest, AnAddTakesTheNewJobAsTheCatalogGivesIt) {
  catalog_.next.settings.Video_OutPutFileName = "/out/clip.mov";
  catalog_.next.settings.options.VideoCodec = "mpeg4";
  catalog_.next.settings.options.FileExt = ".mov";
  catalog_.next.settings.options.FrameRate = DecimalNumber{2997, 2};
  catalog_.next.format = {0, 9};
  catalog_.next.positions[static_cast<size_t>(Selector::Resolution)] = 7;
  engine_.probe.size = 3 * 1024 * 1024;
  calls_.clear();
  AddReport report;
  ASSERT_EQ(controller_.AddJob("/in/clip.mkv", report), JobListController::AddOutcome::Added);
  EXPECT_TRUE(report.Empty());
  EXPECT_EQ(calls_, (QStringList{"NewJob /in/clip.mkv", "ShowPlaceholder 0", "SwitchJobGroups 1",
                                 "SetFile /in/clip.mkv", "FocusStart"}));
  ASSERT_EQ(rows_.Count(), 5);
  EXPECT_EQ(rows_.Cell(4, colOutputName), "clip.mov");
  EXPECT_EQ(rows_.Row(4).format, (CategoryChoice{0, 9}));
  EXPECT_EQ(rows_.Row(4).positions, catalog_.next.positions);
  EXPECT_EQ(rows_.Cell(4, colCategoryCode), "109");
  EXPECT_EQ(rows_.Cell(4, colOptionIndexCode), "070000000000");
  EXPECT_EQ(rows_.Cell(4, colVideoCodec), "mpeg4");
  ASSERT_EQ(engine_.tasks.size(), 1u);
  EXPECT_EQ(engine_.tasks[0].output, "/out/clip.mov");
  EXPECT_EQ(rows_.Row(4).options.VideoCodec, "mpeg4");
  EXPECT_EQ(engine_.tasks[0].out.VideoCodec, "mpeg4");
  EXPECT_EQ(engine_.tasks[0].out.FrameRate, (DecimalNumber{2997, 2}));
  EXPECT_EQ(rows_.Cell(4, colFrameRate), "29.97");
}

TEST_F(JobListControllerTest, AClearEmptiesTheListAndStopsThePreview) {
  controller_.Clear();
  EXPECT_EQ(rows_.Count(), 0);
  EXPECT_TRUE(engine_.calls.contains("ClearTasks"));
  // What the window and the preview are left with, in whatever order.
  QStringList ports = calls_;
  ports.sort();
  EXPECT_EQ(ports, (QStringList{"ResetSlider", "ShowPlaceholder 1", "Stop", "SwitchAddOn", "SwitchJobGroups 0"}));
}

TEST_F(JobListControllerTest, TheListHolds501JobsAndAgainAfterAClear) {
  JobRow row;
  row.caption = "more";
  for (int round = 0; round < 2; ++round) {
    // A few past the limit at most: a lost limit fails here, it does not hang.
    for (int tries = 0; tries < 510 && controller_.AppendJob(row); ++tries) {
    }
    ASSERT_EQ(rows_.Count(), 501) << "round " << round;
    controller_.Clear();
    EXPECT_EQ(rows_.Count(), 0);
  }
}

}  // namespace
}  // namespace orbanu
