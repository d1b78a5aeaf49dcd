/*
 * Keeps the job list's rows in step with the engine's tasks as jobs are appended, removed,
 * swapped, moved, cleared and selected, and drives the preview and the list's controls from those
 * changes. Each row names its engine task by a one-based number. The model's selection signal
 * reaches SelectItem through a connection held from construction to destruction.
 */
#include "jobs/job_list_controller.h"

#include <stdexcept>

#include "platform/desktop/desktop_services.h"
#include "engine/conversion_engine.h"
#include "jobs/add_prober.h"

namespace orbanu {

JobListController::JobListController(JobListModel& rows, const JobListServices& services,
                                     const JobListPorts& ports)
    : rows_(rows), services_(services), catalog_(ports.catalog), preview_(ports.preview), view_(ports.view) {
  // This fires both when a row becomes selected and when none is; SelectItem ignores the latter.
  selectItem_ = QObject::connect(&rows_, &JobListModel::selectionChanged, [this] { SelectItem(); });
}

JobListController::~JobListController() { QObject::disconnect(selectItem_); }

std::optional<int> JobListController::AppendJob(const JobRow& row) {
  // Refuses a row past kMaxJobs (501), whatever the caller already checked.
  if (rows_.Count() >= kMaxJobs) return std::nullopt;
  return rows_.Append(row);
}

void JobListController::RemoveJob(int row) {
  if (row < 0 || row >= rows_.Count()) return;
  rows_.Remove(row);
}

void JobListController::SwapJobs(int a, int b) {
  if (a == b || a < 0 || b < 0 || a >= rows_.Count() || b >= rows_.Count()) return;
  rows_.Swap(a, b);
}

void JobListController::FocusList() { view_.FocusList(); }

void JobListController::Remove() {
  const int row = rows_.SelectedRow();
  if (row < 0) {
    services_.desktop.Information(view_.BoxParent(), QStringLiteral("请先选择您需要删除的项目！"));
    return;
  }
  const int number = rows_.Row(row).taskNumber;
  // Number n is engine task n-1, so removing number 3 removes task 2, and the loop below turns
  // numbers 4 and 5 into 3 and 4.
  services_.engine.RemoveTask(number - 1);
  RemoveJob(row);
  // Each row keeps naming its own engine task.
  for (int i = 0; i < rows_.Count(); ++i) {
    const int other = rows_.Row(i).taskNumber;
    if (other > number) rows_.SetTaskNumber(i, other - 1);
  }
  const bool rowsRemain = rows_.Count() > 0;
  view_.SwitchJobGroups(rowsRemain);
  FocusList();
  if (rowsRemain) {
    Select(0);
    FocusList();
    return;
  }
  view_.ShowPlaceholder(true);
  preview_.Stop();
  preview_.ResetSlider();
}

void JobListController::Clear() {
  // The engine goes first: when it throws, the rows, the adds under way and the controls stay as
  // they are.
  try {
    services_.engine.ClearTasks();
  } catch (const std::exception&) {
    // A busy engine keeps its tasks, so the list keeps its rows.
    services_.desktop.Information(view_.BoxParent(), QStringLiteral("转换正在进行，不能清空转换列表。"));
    return;
  }
  // The list is given up whole: files of an add still to come with it.
  EndAdds();
  rows_.Clear();
  view_.SwitchAddOn();
  view_.SwitchJobGroups(false);
  view_.ShowPlaceholder(true);
  preview_.Stop();
  preview_.ResetSlider();
}

void JobListController::Move(int step) {
  const int row = rows_.SelectedRow();
  const int to = row + step;
  // A move past either end, or with nothing selected, does nothing.
  if (row < 0 || to < 0 || to >= rows_.Count()) return;
  SwapJobs(row, to);
  // The selection went with the moved job; it is shown again at its row.
  SelectItem();
  FocusList();
}

void JobListController::MoveUp() { Move(-1); }
void JobListController::MoveDown() { Move(+1); }

void JobListController::ListClick() {
  // A click that left nothing selected stops the player.
  if (!rows_.HasSelection()) preview_.Stop();
}

void JobListController::SelectItem() {
  const int row = rows_.SelectedRow();
  if (row < 0) return;
  const JobRow& job = rows_.Row(row);
  // The row's caption is the file the preview opens.
  const QString input = job.caption;
  catalog_.ShowJob(job.format, job.positions);
  preview_.ResetSlider();
  preview_.SetFile(input);
  preview_.Open();
}

}  // namespace orbanu
