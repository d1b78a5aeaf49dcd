#pragma once
// The header of the job list: 25 columns with their captions and widths.
// Columns 0 to 4, 6 and 7 are shown; the others hold a job's options and
// can neither be seen nor widened.

#include <QString>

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

}  // namespace orbanu
