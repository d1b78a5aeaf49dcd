#pragma once
// One row of the job list `lvFiles`: the input path as caption and exactly
// 24 sub-item texts. Column k of the list is the caption for k = 0 and
// sub-item k - 1 otherwise.

#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/tables/job_columns.h"

namespace orbanu {

// A job's identity for as long as it stays in the list: rows move, ids do
// not, so a task can find the row of its own job. 0 names no job.
using JobId = std::uint64_t;

struct JobRow {
  // Every column but the caption.
  static constexpr int kSubItemCount = kJobColumnCount - 1;

  JobId id = 0;  // given by the list when the row is appended
  QString caption;
  std::array<QString, kSubItemCount> subItems;
  // The files its input names (a playlist's lists and segments), as the
  // file system's bytes: the job reads them too, so they are its inputs.
  std::vector<std::string> namedFiles;
  // The name the program numbered the output name from ("b.mp4" for
  // "b_1.mp4"), so that a name taken again is numbered from it ("b_2.mp4");
  // empty when the output name is its own base (typed by the user, never
  // numbered, or an input's own "_1").
  QString outputBase;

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
