/*
 * Builds the text of one list column: the task number, category code and option index code are
 * formatted from typed fields, text columns return stored strings, and the remaining columns come
 * from the engine options.
 */
#include "job_rows/job_row.h"

#include "job_rows/option_column_text.h"

namespace orbanu {

const QString JobRow::Column(int column) const {
  switch (column) {
    case colTaskNumber: return QString::number(taskNumber);
    case colCategoryCode: return QString::number(CategoryCode(format));
    case colOptionIndexCode: return QString::fromStdString(OptionIndexCode(positions));
    default: break;
  }
  return IsTextColumn(column) ? Text(column) : QString::fromStdString(OptionColumnText(options, column));
}

}  // namespace orbanu
