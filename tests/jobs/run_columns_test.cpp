// The run's columns fitted to the font of the view they are in: the progress
// column holds its widest state whole; the columns of the time and size
// converted give it the width as far as their own texts allow.

#include <gtest/gtest.h>

#include <QHeaderView>

#include "job_rows/job_list_columns.h"
#include "job_rows/job_list_model.h"
#include "jobs/cell_width.h"
#include "jobs/run_columns.h"
#include "support/qt_app.h"

namespace orbanu {
namespace {

TEST(RunColumnsTest, TheProgressColumnHoldsItsWidestStateInEveryFont) {
  const struct {
    int pixels;    // the view's font size
    bool sumKept;  // the time and size columns can spare what it needs
  } cases[] = {{9, true}, {11, true}, {12, true}, {16, false}};
  TestApp();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pixels);
    JobListModel rows;
    rows.Append(JobRow{});
    QTableView view;
    QFont font = view.font();
    font.setPixelSize(c.pixels);
    view.setFont(font);
    view.setModel(&rows);
    ApplyJobListColumns(*view.horizontalHeader());
    FitRunColumns(view);

    for (const char* state : {"提前结束 99%", "提前结束 88%", "已停止", "100%"}) {
      rows.SetCell(0, colProgress, QString::fromUtf8(state));
      EXPECT_LE(testing::WidthWanted(view, rows.index(0, colProgress)), testing::CellWidth(view, colProgress))
          << state;
    }
    const int sum = view.columnWidth(colProgress) + view.columnWidth(colCurrentTime) +
                    view.columnWidth(colConvertedSize);
    EXPECT_EQ(sum == 230, c.sumKept) << sum;
    EXPECT_GE(view.columnWidth(colProgress), 70);
    // A donor whose widest text fit its stated 80 still holds it whole; one
    // already too narrow gives nothing.
    const struct {
      int column;
      const char* text;
    } donors[] = {{colCurrentTime, "99:59:59"}, {colConvertedSize, "9999.99MB"}};
    for (const auto& d : donors) {
      rows.SetCell(0, d.column, d.text);
      const int wanted = testing::WidthWanted(view, rows.index(0, d.column));
      if (wanted <= 80 - 1) {  // the grid line takes one
        EXPECT_LE(wanted, testing::CellWidth(view, d.column)) << d.text;
      } else {
        EXPECT_EQ(view.columnWidth(d.column), 80) << d.text;
      }
    }
  }
}

}  // namespace
}  // namespace orbanu
