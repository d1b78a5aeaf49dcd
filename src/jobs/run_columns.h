#pragma once
// The widths of the job list's run columns (progress, time and size
// converted), fitted to the texts they hold in the view's own font.

class QTableView;

namespace orbanu {

// Widens the progress column until every text it can hold ("提前结束 99%"
// the widest) reads whole in `view`'s font. The width comes off the columns
// of the time and size converted, as far as their own texts and captions
// stay whole, so that the visible columns keep their sum.
void FitRunColumns(QTableView& view);

}  // namespace orbanu
