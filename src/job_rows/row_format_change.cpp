/*
 * Applies a format change to one row. It looks for a free output name with the new extension
 * first, and only then writes the options and the name, so a failed search leaves the row as it
 * was.
 */
#include "job_rows/row_format_change.h"

#include "base/file_paths.h"
#include "catalog/rules/output_name.h"
#include "job_rows/job_list_model.h"
#include "job_rows/name_claims.h"
#include "job_rows/output_place.h"
#include "platform/paths.h"

namespace orbanu {

QString NoFreeNameMessage(const std::string& name) {
  return QString("无法为“%1”找到可用的输出文件名：编号 _1 到 _%2 都已被占用。")
      .arg(PathText(name))
      .arg(kMaxNameNumber);
}

std::optional<QString> ChangeRowFormat(JobListModel& jobs, int row, const OutputPlace& outputs,
                                       const JobSettings& settings, std::string_view newExt) {
  std::optional<std::string> renamed;
  // The base is read before the row changes, so the new base stored at the end is this base with
  // the new extension.
  const std::string base = PathBytes(OutputBaseOf(jobs.Row(row)));
  if (!newExt.empty()) {
    const OutputTarget target = outputs.TargetBeside(row, PathBytes(jobs.Cell(row, colInputFile)));
    const std::string rowName = PathBytes(jobs.Cell(row, colOutputName));
    renamed = OutputNameForFormatChange(target.folder, rowName, newExt, target.mode, target.claims, base);
    if (!renamed) return NoFreeNameMessage(ReplaceExtension(rowName, newExt));
  }
  // With an empty extension only the options change and the name stays.
  jobs.SetOptions(row, settings.options);
  if (renamed) jobs.SetOutputName(row, PathText(*renamed), PathText(ReplaceExtension(base, newExt)));
  return std::nullopt;
}

}  // namespace orbanu
