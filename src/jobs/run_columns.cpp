#include "jobs/run_columns.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QtMath>
#include <QStyle>
#include <QTableView>

#include <algorithm>

#include "job_rows/job_columns.h"
#include "job_rows/job_text.h"
#include "jobs/run_texts.h"

namespace orbanu {
namespace {

// What column `column` of `view` needs to show each of `texts` and its
// caption whole: the text, the item's margins on both sides (as the style
// draws them) and the grid line.
int NeededWidth(const QTableView& view, int column, const QStringList& texts) {
  const int margins = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
  const int grid = view.showGrid() ? 1 : 0;
  // The style lays text out at fractions of a pixel.
  const QFontMetricsF metrics(view.font());
  qreal widest = 0;
  for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
  return std::max(qCeil(widest) + margins + grid, view.horizontalHeader()->sectionSizeHint(column));
}

}  // namespace

void FitRunColumns(QTableView& view) {
  QHeaderView& header = *view.horizontalHeader();
  const int needed = NeededWidth(view, colProgress, ProgressColumnTexts());
  int missing = needed - header.sectionSize(colProgress);
  if (missing <= 0) return;
  struct Donor {
    int column;
    int spare = 0;  // beyond its widest text and its caption
  };
  Donor donors[] = {{colCurrentTime}, {colConvertedSize}};
  for (Donor& donor : donors) {
    // The longest a run gives them: 99 hours, and just under 10 GB.
    const QString widest = donor.column == colCurrentTime ? SecToDate(99 * 3600 + 59 * 60 + 59)
                                                          : SizeToMB(10000LL * 1024 * 1024 - 1024 * 1024 / 100);
    donor.spare = std::max(0, header.sectionSize(donor.column) - NeededWidth(view, donor.column, {widest}));
  }
  // An even share each; what the one with less to spare cannot give, the other does.
  std::sort(std::begin(donors), std::end(donors), [](const Donor& a, const Donor& b) { return a.spare < b.spare; });
  int left = static_cast<int>(std::size(donors));
  for (const Donor& donor : donors) {
    const int given = std::min(donor.spare, (missing + left - 1) / left);
    header.resizeSection(donor.column, header.sectionSize(donor.column) - given);
    missing -= given;
    --left;
  }
  header.resizeSection(colProgress, needed);
}

}  // namespace orbanu
