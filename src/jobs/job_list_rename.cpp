// Renaming a job's output file in place: which names the job list takes,
// and the names that follow the output folder and mode. The edit itself is
// the output-name column's delegate, on the view.

#include "job_rows/output_place.h"
#include "jobs/job_list_controller.h"
#include "jobs/rename_rule.h"
#include "platform/desktop/desktop_services.h"
#include "platform/paths.h"

namespace orbanu {

void JobListController::Rename(bool fromGroup) {
  const int row = rows_.SelectedRow();
  if (row < 0) {
    if (fromGroup) services_.desktop.Information(view_.BoxParent(), QStringLiteral("请先选中您需要重命名的项目！"));
    return;
  }
  view_.EditOutputName(row);
}

void JobListController::OutputRenamed(int row) {
  rows_.ClearRunTexts(row);
}

void JobListController::FollowOutputPlace() {
  NameOutputsForPlace(rows_, services_.outputs.Folder(), services_.outputs.Mode(), [this](int row) { OutputRenamed(row); });
}

bool JobListController::TakeOutputName(int row, const QString& typed) {
  if (row < 0 || row >= rows_.Count()) return true;
  RenameRequest request;
  request.typed = typed;
  // The job's own format, which the chooser shows while the job is selected.
  request.extension = catalog_.OutputExtensionOf(rows_.Row(row).format);
  request.outputFolder = services_.outputs.Folder();
  request.inputPath = rows_.Cell(row, colInputFile);
  for (int i = 0; i < rows_.Count(); ++i)
    if (i != row) request.otherNames << rows_.Cell(i, colOutputName);
  for (int i = 0; i < rows_.Count(); ++i) {
    request.listInputs << rows_.Cell(i, colInputFile);
    for (const std::string& named : rows_.Row(i).namedFiles) request.listInputs << PathText(named);
  }
  if (const std::optional<QString> refusal = RenameRefusal(request)) {
    services_.desktop.Information(view_.BoxParent(), *refusal);
    return false;
  }
  const QString name = request.typed + request.extension;
  // A name the user gave is its own base.
  rows_.SetOutputName(row, name, name);
  return true;
}

}  // namespace orbanu
