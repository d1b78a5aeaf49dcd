#include "jobs/new_job.h"

#include <QStringList>

#include "catalog/rules/output_name.h"
#include "job_rows/job_text.h"
#include "base/file_paths.h"
#include "platform/paths.h"
#include "platform/reason_texts.h"

namespace orbanu {

JobRow NewJobRow(const NewJobFacts& facts, const TOutputOptions& o) {
  JobRow row;
  row.caption = facts.inputPath;
  row.namedFiles = facts.namedFiles;
  QStringList leftOut;
  for (const LeftOutStream& stream : facts.leftOut) leftOut << LeftOutText(stream);
  row.leftOut = leftOut.join(u'\n');
  const auto set = [&row](int column, const QString& text) { row.Text(column) = text; };
  set(colDuration, facts.durationMicroseconds > 0 ? SecToDate(facts.durationMicroseconds / 1000000)
                                                  : QStringLiteral("N/A"));
  set(colSize, SizeToMB(facts.sizeBytes));
  const std::string name = FileNamePart(o.FileName);
  set(colOutputName, PathText(name));
  // The add numbers the input's own name when it is taken.
  const std::string own = ReplaceExtension(FileNamePart(PathBytes(facts.inputPath)), ExtensionOf(name));
  if (NumberOfName(own, name).value_or(0) > 0) row.outputBase = PathText(own);
  row.taskNumber = facts.taskIndex + 1;
  row.format = facts.format;
  row.positions = facts.positions;
  // The path is the row's output name, joined to the folder when a run starts.
  row.options = o;
  row.options.FileName.clear();
  return row;
}

}  // namespace orbanu
