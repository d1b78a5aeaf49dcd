#include "jobs/run_task.h"

#include "catalog/tables/job_options.h"
#include "platform/paths.h"

namespace orbanu {

void WriteRowIntoSlot(const JobRow& row, TInputOptions& input, TOutputOptions& output) {
  input.FileName = PathBytes(row.caption);
  ApplyOptionTexts(
      OptionSource::Row, [&row](const JobOption& option) { return row.Column(option.column).toStdString(); },
      output);
}

TOutputOptions EngineOutputOf(const TOutputOptions& slot) {
  TOutputOptions output = slot;
  output.AudioLanguage.clear();
  return output;
}

QString OutputPathOf(const QString& folder, const JobRow& row) {
  return folder + QLatin1Char('/') + row.Column(colOutputName);
}

}  // namespace orbanu
