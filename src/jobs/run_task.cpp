/*
 * Turns a job row into engine records: the input file from its caption, the output path from its
 * output-name column.
 */
#include "jobs/run_task.h"

#include "platform/paths.h"

namespace orbanu {

TInputOptions EngineInputOf(const JobRow& row) {
  TInputOptions input;
  input.FileName = PathBytes(row.caption);
  return input;
}

QString OutputPathOf(const QString& folder, const JobRow& row) {
  return folder + QLatin1Char('/') + row.Text(colOutputName);
}

}  // namespace orbanu
