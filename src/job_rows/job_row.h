#pragma once
// One job of the job list: what it converts, what it shows of its
// run, its engine task and catalog choice, and its settings, typed, as the
// engine takes them. Column k of the list is read from it: the input path
// for k = 0, the texts of columns 1 to 7, and columns 8 to 24 shown from the
// typed values.

#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/option_records.h"
#include "catalog/rules/format_codes.h"
#include "job_rows/job_columns.h"

namespace orbanu {

// A job's identity for as long as it stays in the list: rows move, ids do
// not, so a task can find the row of its own job. 0 names no job.
using JobId = std::uint64_t;

// Whether column `column` is a text of its own rather than shown from a value.
constexpr bool IsTextColumn(int column) { return column >= colInputFile && column < colTaskNumber; }

struct JobRow {
  JobId id = 0;  // given by the list when the row is appended
  QString caption;
  // Columns 1 (duration) to 7 (converted size), as shown.
  std::array<QString, colTaskNumber - 1> texts;
  // The number of the engine task the add made for the job (its index + 1).
  int taskNumber = 0;
  // The format and the selectors' item positions the catalog showed for the
  // job, shown again when its row is selected.
  CategoryChoice format;
  SelectorIndexes positions{};
  // The job's settings as the engine takes them. The output path and the
  // naming fields are the row's own (its name, outputBase) and are joined in
  // when a run hands the job over.
  TOutputOptions options;
  // The files its input names (a playlist's lists and segments), as the
  // file system's bytes: the job reads them too, so they are its inputs.
  std::vector<std::string> namedFiles;
  // What its conversion leaves out of the input (a stream that cannot be
  // read beside one that can), one line a stream; empty when nothing.
  QString leftOut;
  // The name the program numbered the output name from ("b.mp4" for
  // "b_1.mp4"), so that a name taken again is numbered from it ("b_2.mp4");
  // empty when the output name is its own base (typed by the user, never
  // numbered, or an input's own "_1").
  QString outputBase;

  // The text of list column `column` (0 to 24).
  const QString Column(int column) const;
  // A text column (0 to 7).
  const QString& Text(int column) const {
    return column == colInputFile ? caption : texts.at(static_cast<size_t>(column - 1));
  }
  QString& Text(int column) {
    return column == colInputFile ? caption : texts.at(static_cast<size_t>(column - 1));
  }

  bool operator==(const JobRow&) const = default;
};

}  // namespace orbanu
