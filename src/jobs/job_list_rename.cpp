// Renaming a job's output file in place.

#include <QHeaderView>
#include <QTableView>

#include "job_rows/output_place.h"
#include "jobs/job_list_controller.h"
#include "jobs/rename_edit.h"
#include "jobs/rename_rule.h"
#include "platform/desktop/desktop_services.h"
#include "platform/paths.h"

namespace orbanu {
namespace {

// The top of `row` in the list's own coordinates, where the edit lies.
int RowTop(const QTableView& view, const QModelIndex& row) {
  return view.viewport()->mapTo(&view, view.visualRect(row).topLeft()).y();
}

}  // namespace

void JobListController::Rename(bool fromGroup) {
  const int row = rows_.SelectedRow();
  if (row < 0) {
    if (fromGroup) services_.desktop.Information(&view_.Window(), QStringLiteral("请先选中您需要重命名的项目！"));
    return;
  }
  RenameEdit* edit = &view_.Edit();
  QTableView& view = view_.List();
  edit->setParent(&view);
  const QHeaderView& header = *view.horizontalHeader();
  // Over the output-name cell: the widths of the moment, the list's own
  // place in its panel (1 pixel) and 2 pixels of margin.
  const int left = header.sectionSize(colInputFile) + 1 + header.sectionSize(colDuration) +
                   header.sectionSize(colSize) + 2;
  edit->setGeometry(left, RowTop(view, rows_.index(row, colInputFile)), header.sectionSize(colOutputName),
                    view.rowHeight(row));
  const QString name = rows_.Cell(row, colOutputName);
  const qsizetype dot = name.lastIndexOf(u'.');
  edit->setText(dot >= 0 ? name.left(dot) : name);
  renameJob_ = rows_.IdAt(row);
  edit->show();
  edit->setFocus();
}

void JobListController::FollowRenameJob() {
  if (renameJob_ == 0) return;
  const int row = rows_.RowOf(renameJob_);
  if (row < 0) {
    DropRename();
    return;
  }
  RenameEdit& edit = view_.Edit();
  edit.move(edit.x(), RowTop(view_.List(), rows_.index(row, colInputFile)));
}

void JobListController::DropRename() {
  // Forgotten first: hiding the edit takes its focus, which ends a rename.
  renameJob_ = 0;
  view_.Edit().hide();
  view_.Edit().clear();
}

void JobListController::RenameCancel() {
  DropRename();
  view_.List().setFocus();
}

void JobListController::RenameExit() {
  RenameEdit& edit = view_.Edit();
  const int row = rows_.RowOf(renameJob_);
  if (row < 0) {
    DropRename();
    return;
  }
  RenameRequest request;
  request.typed = edit.text();
  // The job's own format, which the chooser shows while the job is selected.
  request.extension = catalog_.OutputExtensionOf(rows_.Cell(row, colCategoryCode));
  request.outputFolder = services_.outputs.Folder();
  request.inputPath = rows_.Cell(row, colInputFile);
  for (int i = 0; i < rows_.Count(); ++i)
    if (i != row) request.otherNames << rows_.Cell(i, colOutputName);
  for (int i = 0; i < rows_.Count(); ++i) {
    request.listInputs << rows_.Cell(i, colInputFile);
    for (const std::string& named : rows_.Row(i).namedFiles) request.listInputs << PathText(named);
  }
  if (const std::optional<QString> refusal = RenameRefusal(request)) {
    // The edit stays over the row, so the user can type another name.
    services_.desktop.Information(&view_.Window(), *refusal);
    return;
  }
  const QString name = request.typed + request.extension;
  rows_.SetCell(row, colOutputName, name);
  renameJob_ = 0;
  edit.hide();
  slots_.Output(row).FileName = PathBytes(request.outputFolder + u'/' + name);
}

}  // namespace orbanu
