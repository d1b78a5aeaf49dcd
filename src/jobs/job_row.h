#pragma once
// One row of the job list `lvFiles`: the input path as caption and exactly
// 24 sub-item texts. Column k of the list is the caption for k = 0 and
// sub-item k - 1 otherwise.

#include <QString>

#include <array>

#include "catalog/job_columns.h"

namespace orbanu {

struct JobRow {
  static constexpr int kSubItemCount = 24;

  QString caption;
  std::array<QString, kSubItemCount> subItems;

  // The text of list column `column` (0 to 24).
  const QString& Column(int column) const {
    return column == colInputFile ? caption : subItems[static_cast<size_t>(column - 1)];
  }
  QString& Column(int column) {
    return column == colInputFile ? caption : subItems[static_cast<size_t>(column - 1)];
  }

  bool operator==(const JobRow&) const = default;
};

}  // namespace orbanu
