// The job list as the window lays it out by default, in its own font and
// style: every text a row shows reads whole and every caption fits, without
// the user widening a column, and the visible columns still fit the list.
// Names narrowed by the user still read apart.

#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QStyle>

#include "jobs/cell_width.h"
#include "jobs/job_window_fixture.h"

namespace orbanu {
namespace {

class RowTextsWindow : public JobWindowFixture {
 protected:
  void SetUp() override {
    JobWindowFixture::SetUp();
    ShowActive();
    AddFile(VideoClip());
    ASSERT_EQ(Rows().Count(), 1);
  }
  QTableView& List() { return *Probe().FileList(); }

  // The width the view's delegate wants for cell (0, column) with `text`.
  int WidthWanted(int column, const QString& text) {
    Rows().SetCell(0, column, text);
    return testing::WidthWanted(List(), Rows().index(0, column));
  }
  int CellWidth(int column) { return testing::CellWidth(List(), column); }
};

TEST_F(RowTextsWindow, EveryStateAndFigureReadsWhole) {
  const struct {
    int column;
    const char* text;
  } cases[] = {
      {colProgress, "0%"},           {colProgress, "99%"},           {colProgress, "100%"},
      {colProgress, "N/A"},          {colProgress, "提前结束 49%"},  {colProgress, "提前结束 99%"},
      {colProgress, "提前结束 88%"}, {colProgress, "失败"},          {colProgress, "已停止"},
      {colCurrentTime, "00:00:05"},  {colCurrentTime, "99:59:59"},   {colConvertedSize, "0.25MB"},
      {colConvertedSize, "9999.99MB"}, {colDuration, "01:30:00"},    {colSize, "123.45MB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_LE(WidthWanted(c.column, QString::fromUtf8(c.text)), CellWidth(c.column))
        << "column " << c.column << " is " << List().columnWidth(c.column) << " wide";
  }
}

TEST_F(RowTextsWindow, CaptionsReadWholeAndTheColumnsFitTheList) {
  QHeaderView& header = *List().horizontalHeader();
  int sum = 0;
  for (int column = 0; column < kJobColumnCount; ++column) {
    if (header.isSectionHidden(column)) continue;
    SCOPED_TRACE(column);
    EXPECT_LE(header.sectionSizeHint(column), header.sectionSize(column));
    sum += header.sectionSize(column);
  }
  EXPECT_LE(sum, List().viewport()->width());
  EXPECT_EQ(List().horizontalScrollBar()->maximum(), 0);
}

// Names of one input differ at their end, before the extension: a column
// narrowed by the user drops their start, so the rows still read apart as
// the list draws them.
using NarrowColumnsWindow = JobWindowFixture;

TEST_F(NarrowColumnsWindow, NamesThatDifferAtTheirEndReadApart) {
  Window().show();
  QTableView& list = *Probe().FileList();
  const struct {
    int column;
    const char* name;  // %1: what tells the rows apart
  } cases[] = {{colInputFile, "/v/cut_%1.mp4"}, {colOutputName, "cut_%1.mp4"}};
  const QStringList parts{"10", "50", "90"};
  // Room for "…10.mp4" in the cell, inside the item's text margins.
  const int margins = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
  const int width = list.fontMetrics().horizontalAdvance(QStringLiteral("…10.mp4")) + margins + 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rows().Clear();
    for (const QString& part : parts) {
      JobRow row;
      row.caption = QStringLiteral("/v/cut_%1.mp4").arg(part);
      row.Text(colOutputName) = QStringLiteral("cut_%1.mp4").arg(part);
      Rows().Append(row);
    }
    Rows().SetSelectedRow(-1);
    list.setCurrentIndex({});
    list.setColumnWidth(c.column, width);
    QApplication::processEvents();
    const QImage shown = list.viewport()->grab().toImage();
    QList<QImage> cells;
    for (int row = 0; row < parts.size(); ++row) {
      const QModelIndex cell = Rows().index(row, c.column);
      ASSERT_EQ(cell.data().toString(), QString(c.name).arg(parts[row]));
      // The whole name does not fit: what shows is cut.
      ASSERT_GT(list.fontMetrics().horizontalAdvance(cell.data().toString()) + margins, width);
      cells << shown.copy(list.visualRect(cell));
    }
    for (int a = 0; a < cells.size(); ++a)
      for (int b = a + 1; b < cells.size(); ++b)
        EXPECT_FALSE(cells[a] == cells[b]) << "rows " << a << " and " << b << " read the same";
  }
}

// A name holding Chinese characters stands on the row's baseline like the
// row's other texts: the same Latin letters are drawn at the same height in
// a cell with Chinese after them as in one without.
TEST_F(NarrowColumnsWindow, ChineseNamesStandOnTheRowsBaseline) {
  Window().show();
  QTableView& list = *Probe().FileList();
  Rows().Clear();
  JobRow row;
  row.caption = QStringLiteral("HHHH汉字");
  row.Text(colOutputName) = QStringLiteral("HHHH.mp4");
  Rows().Append(row);
  Rows().SetSelectedRow(-1);
  list.setCurrentIndex({});
  QApplication::processEvents();
  const QImage shown = list.viewport()->grab().toImage();
  const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  const int letters = list.fontMetrics().horizontalAdvance(QStringLiteral("HH"));
  // The rows, from the cell's top, that the first two letters darken.
  const auto inked = [&](int column) {
    const QRect cell = list.visualRect(Rows().index(0, column));
    int top = -1, bottom = -1;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
      for (int x = cell.left() + margin; x < cell.left() + margin + letters; ++x) {
        if (qGray(shown.pixel(x, y)) >= 128) continue;
        if (top < 0) top = y - cell.top();
        bottom = y - cell.top();
      }
    }
    return std::pair{top, bottom};
  };
  const auto latin = inked(colOutputName);
  ASSERT_GE(latin.first, 0) << "no letters drawn";
  EXPECT_EQ(inked(colInputFile), latin);
}

}  // namespace
}  // namespace orbanu
