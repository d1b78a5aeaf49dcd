#pragma once
// The header of the job list: 25 columns with their captions and widths.
// Columns 0 to 4, 6 and 7 are shown; the others hold a job's options and
// can neither be seen nor widened.

#include <QString>

class QAbstractItemView;
class QHeaderView;

namespace orbanu {

struct JobListColumn {
  QString caption;  // empty for the two columns without one
  int width;
  bool visible;
};

// Column `column` (0 to 24) of the job list.
const JobListColumn& JobListColumnAt(int column);

// Gives a view's header the columns' widths and hides the option columns.
void ApplyJobListColumns(QHeaderView& header);

// The input column of a view of the rows, too narrow for a whole path,
// drops the path's start rather than its middle: rows of one folder then
// differ by the end of their file names (the whole path is the tool tip).
// Every cell's text stands on the row's one baseline.
void ShowInputFileEnds(QAbstractItemView& view);

}  // namespace orbanu
