#pragma once
// The job list at work: its rows (shared with the view and the catalog),
// the job slots paired with them, and the handlers that add, remove, clear,
// move, rename and select jobs. Rows and slots change only together, so row
// i always sits over slot i.

#include <functional>
#include <optional>

#include "jobs/job_list_model.h"
#include "jobs/job_slots.h"

namespace orbanu {

class DesktopServices;
class IConversionEngine;
class MmoLog;

// What the job list works with; all outlive the controller.
struct JobListServices {
  IConversionEngine& engine;
  DesktopServices& desktop;
  MmoLog& log;  // `mmoLog`
};

class JobListController {
 public:
  // What a selection puts back on the surface for the row that is selected
  // now: its format and selector positions, and its file in the preview.
  using RowRestore = std::function<void(int row)>;

  JobListController(JobListModel& rows, const JobListServices& services, RowRestore restore);
  ~JobListController();
  JobListController(const JobListController&) = delete;
  JobListController& operator=(const JobListController&) = delete;

  JobListModel& Rows() { return rows_; }
  JobSlots& Slots() { return slots_; }
  const JobSlots& Slots() const { return slots_; }

  // Row and slot together: an add appends the row over the first free slot,
  // which is the slot with the row's index (nullopt when all 501 are in
  // use); a removal takes out both; a move exchanges both.
  std::optional<int> AppendJob(const JobRow& row, const TInputOptions& input, const TOutputOptions& output);
  void RemoveJob(int row);
  void SwapJobs(int a, int b);
  // Selects `row` (-1: none); selecting the selected row again changes nothing.
  void Select(int row) { rows_.SetSelectedRow(row); }

  // Handlers.
  void FreeAllSlots();  // `Button15Click`
  void AddFile() {}    // one file
  void AddFiles() {}   // several files
  void AddFolder() {}  // every file of a folder
  void Remove() {}
  void Clear() {}
  void MoveUp() {}
  void MoveDown() {}
  void Rename() {}
  // The list's item-selection event, raised when a row becomes selected and
  // when one stops being selected: restores the row selected now, if any.
  void SelectItem();

 private:
  JobListModel& rows_;
  JobListServices services_;
  RowRestore restore_;
  JobSlots slots_;
  QMetaObject::Connection selectItem_;
};

}  // namespace orbanu
