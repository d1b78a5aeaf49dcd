#include "jobs/job_list_controller.h"

namespace orbanu {

JobListController::JobListController(JobListModel& rows, const JobListServices& services, RowRestore restore)
    : rows_(rows), services_(services), restore_(std::move(restore)) {
  selectItem_ = QObject::connect(&rows_, &JobListModel::selectionChanged, [this] { SelectItem(); });
}

JobListController::~JobListController() { QObject::disconnect(selectItem_); }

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

void JobListController::SelectItem() {
  const int row = rows_.SelectedRow();
  if (row < 0 || !restore_) return;
  restore_(row);
}

}  // namespace orbanu
