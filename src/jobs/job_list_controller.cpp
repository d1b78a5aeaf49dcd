#include "jobs/job_list_controller.h"

#include <QTableView>

#include <stdexcept>

#include "platform/desktop/desktop_services.h"
#include "platform/engine/conversion_engine.h"

namespace orbanu {

JobListController::JobListController(JobListModel& rows, const JobListServices& services, JobListSurface surface)
    : rows_(rows), services_(services), s_(std::move(surface)) {
  selectItem_ = QObject::connect(&rows_, &JobListModel::selectionChanged, [this] { SelectItem(); });
  // The rename edit stays over its job's row: rows above it go, rows are
  // exchanged (a move), the list is cleared.
  const auto follow = [this] { FollowRenameJob(); };
  rowsRemoved_ = QObject::connect(&rows_, &QAbstractItemModel::rowsRemoved, follow);
  rowsReset_ = QObject::connect(&rows_, &QAbstractItemModel::modelReset, follow);
  rowsChanged_ = QObject::connect(&rows_, &QAbstractItemModel::dataChanged, follow);
}

JobListController::~JobListController() {
  for (const QMetaObject::Connection& c : {selectItem_, rowsRemoved_, rowsReset_, rowsChanged_})
    QObject::disconnect(c);
}

std::optional<int> JobListController::AppendJob(const JobRow& row, const TInputOptions& input,
                                                const TOutputOptions& output) {
  const std::optional<int> slot = slots_.FirstFree();
  if (!slot) return std::nullopt;
  slots_.Take(*slot, input, output);
  return rows_.Append(row);
}

void JobListController::RemoveJob(int row) {
  if (row < 0 || row >= rows_.Count()) return;
  rows_.Remove(row);
  slots_.Remove(row);
}

void JobListController::SwapJobs(int a, int b) {
  if (a == b || a < 0 || b < 0 || a >= rows_.Count() || b >= rows_.Count()) return;
  rows_.Swap(a, b);
  slots_.Swap(a, b);
}

void JobListController::FreeAllSlots() { slots_.FreeAll(); }

void JobListController::FocusList() {
  if (s_.view) s_.view->setFocus();
}

void JobListController::Remove() {
  const int row = rows_.SelectedRow();
  if (row < 0) {
    services_.desktop.Information(s_.window, QStringLiteral("请先选择您需要删除的项目！"));
    return;
  }
  const int number = rows_.Cell(row, colTaskNumber).toInt();
  services_.engine.RemoveTask(number - 1);
  RemoveJob(row);
  // Each row keeps naming its own engine task.
  for (int i = 0; i < rows_.Count(); ++i) {
    const int other = rows_.Cell(i, colTaskNumber).toInt();
    if (other > number) rows_.SetCell(i, colTaskNumber, QString::number(other - 1));
  }
  const bool rowsRemain = rows_.Count() > 0;
  if (s_.switchJobGroups) s_.switchJobGroups(rowsRemain);
  FocusList();
  if (rowsRemain) {
    Select(0);
    FocusList();
    return;
  }
  if (s_.showPlaceholder) s_.showPlaceholder(true);
  if (s_.stopPlayer) s_.stopPlayer();
  if (s_.resetSlider) s_.resetSlider();
}

void JobListController::Clear() {
  try {
    services_.engine.ClearTasks();
  } catch (const std::exception&) {
    // A busy engine keeps its tasks, so the list keeps its rows.
    services_.desktop.Information(s_.window, QStringLiteral("转换正在进行，不能清空转换列表。"));
    return;
  }
  rows_.Clear();
  if (s_.switchAddOn) s_.switchAddOn();
  if (s_.switchJobGroups) s_.switchJobGroups(false);
  FreeAllSlots();
  if (s_.showPlaceholder) s_.showPlaceholder(true);
  if (s_.stopPlayer) s_.stopPlayer();
  if (s_.resetSlider) s_.resetSlider();
}

void JobListController::Move(int step) {
  const int row = rows_.SelectedRow();
  const int to = row + step;
  if (row < 0 || to < 0 || to >= rows_.Count()) return;
  if (s_.view) s_.view->setUpdatesEnabled(false);
  SwapJobs(row, to);
  if (s_.view) s_.view->setUpdatesEnabled(true);
  Select(to);
  FocusList();
}

void JobListController::MoveUp() { Move(-1); }
void JobListController::MoveDown() { Move(+1); }

void JobListController::ListClick() {
  if (!rows_.HasSelection() && s_.stopPlayer) s_.stopPlayer();
}

void JobListController::SelectItem() {
  const int row = rows_.SelectedRow();
  if (row < 0) return;
  // Both codes are read before anything changes: the handlers set off
  // below rewrite them.
  const std::optional<CategoryChoice> format = ParseCategoryCode(rows_.Cell(row, colCategoryCode).toStdString());
  const std::optional<SelectorIndexes> positions =
      ParseOptionIndexCode(rows_.Cell(row, colOptionIndexCode).toStdString());
  if (!format || !positions) return;
  const QString input = rows_.Cell(row, colInputFile);
  if (s_.restoreFormat) s_.restoreFormat(format->categoryMenuIndex, format->formatIndex);
  if (s_.restoreSelectors) s_.restoreSelectors(*positions);
  if (s_.resetSlider) s_.resetSlider();
  if (s_.setPreviewFile) s_.setPreviewFile(input);
  if (s_.openPreview) s_.openPreview();
}

}  // namespace orbanu
