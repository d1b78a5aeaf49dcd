// Renaming a job's output file in place.

#include <QHeaderView>
#include <QTableView>

#include "jobs/job_list_controller.h"
#include "jobs/rename_edit.h"
#include "jobs/rename_rule.h"
#include "platform/desktop/desktop_services.h"
#include "platform/paths.h"

namespace orbanu {

void JobListController::Rename(bool fromGroup) {
  const int row = rows_.SelectedRow();
  if (row < 0) {
    if (fromGroup) services_.desktop.Information(s_.window, QStringLiteral("请先选中您需要重命名的项目！"));
    return;
  }
  RenameEdit* edit = s_.edt;
  if (!edit || !s_.view) return;
  QTableView& view = *s_.view;
  edit->setParent(&view);
  const QHeaderView& header = *view.horizontalHeader();
  // Over the output-name cell: the widths of the moment, the list's own
  // place in its panel (1 pixel) and 2 pixels of margin.
  const int left = header.sectionSize(colInputFile) + 1 + header.sectionSize(colDuration) +
                   header.sectionSize(colSize) + 2;
  const QRect cell = view.visualRect(rows_.index(row, colInputFile));
  const int top = view.viewport()->mapTo(&view, cell.topLeft()).y();
  edit->setGeometry(left, top, header.sectionSize(colOutputName), edit->height());
  const QString name = rows_.Cell(row, colOutputName);
  const qsizetype dot = name.lastIndexOf(u'.');
  edit->setText(dot >= 0 ? name.left(dot) : name);
  edit->show();
  edit->setFocus();
}

void JobListController::RenameExit() {
  RenameEdit* edit = s_.edt;
  if (!edit) return;
  const int row = rows_.SelectedRow();
  if (row < 0) {
    edit->hide();
    return;
  }
  RenameRequest request;
  request.typed = edit->text();
  request.extension = s_.formatExtension ? s_.formatExtension() : QString();
  request.outputFolder = s_.outputFolder ? s_.outputFolder() : QString();
  request.inputPath = rows_.Cell(row, colInputFile);
  for (int i = 0; i < rows_.Count(); ++i)
    if (i != row) request.otherNames << rows_.Cell(i, colOutputName);
  for (int i = 0; i < rows_.Count(); ++i) request.listInputs << rows_.Cell(i, colInputFile);
  if (const std::optional<QString> refusal = RenameRefusal(request)) {
    // The edit stays over the row, so the user can type another name.
    services_.desktop.Information(s_.window, *refusal);
    return;
  }
  const QString name = request.typed + request.extension;
  rows_.SetCell(row, colOutputName, name);
  edit->hide();
  slots_.Output(row).FileName = PathBytes(request.outputFolder + u'/' + name);
}

}  // namespace orbanu
