#pragma once
// The job list at work: its rows (shared with the view and the catalog),
// each one job with its settings, and the handlers that add, remove, clear,
// move, rename and select jobs.

#include <deque>
#include <memory>
#include <optional>

#include "job_rows/job_list_model.h"
#include "jobs/job_list_ports.h"
#include "jobs/pending_add.h"

namespace orbanu {

class AddProber;
class AddReport;
class DesktopServices;
class IConversionEngine;
class LogMemo;
class OutputPlace;
struct ProbedFile;

// What the job list works with; all outlive the controller.
struct JobListServices {
  IConversionEngine& engine;
  DesktopServices& desktop;
  LogMemo& log;  // the main window's log
  const OutputPlace& outputs;
};

class JobListController {
 public:
  // How one file's add ended: taken, or not taken and the add goes on
  // (passed over) or ends there (ended, or the list full), as the reason's
  // row of the add's table says.
  enum class AddOutcome { Added, PassedOver, Ended, ListFull };

  JobListController(JobListModel& rows, const JobListServices& services, const JobListPorts& ports);
  ~JobListController();
  JobListController(const JobListController&) = delete;
  JobListController& operator=(const JobListController&) = delete;

  // The most jobs the list holds.
  static constexpr int kMaxJobs = 501;

  JobListModel& Rows() { return rows_; }

  // Appends a job's row and returns its index; nullopt when the list
  // already holds kMaxJobs.
  std::optional<int> AppendJob(const JobRow& row);
  void RemoveJob(int row);
  void SwapJobs(int a, int b);
  // Selects `row` (-1: none); selecting the selected row again changes nothing.
  void Select(int row) { rows_.SetSelectedRow(row); }

  // One file through probe, engine and catalog into a new row, on the
  // calling thread; a file not taken goes into `report` with its reason.
  AddOutcome AddJob(const QString& path, AddReport& report);

  // Handlers. The three adds probe their files off the GUI thread and make
  // the rows one at a time from the event loop, in the files' order; an add
  // begun while another runs follows it, box included.
  void AddFile();    // one file
  void AddFiles();   // several files
  void AddFolder();  // every file of a folder
  void Remove();     // the selected row, with its engine task
  void Clear();      // every row, and the adds under way, unless a run is going on
  void MoveUp();
  void MoveDown();
  // The rename command (with a box when nothing is selected) and a double
  // click on the list: the rename edit over the selected row's output name.
  void Rename(bool fromGroup = true);
  // The rename edit's commit (`edtExit`): `typed` with the extension of the
  // job's format becomes row `row`'s output name. False when refused: the
  // user is told why and the row keeps its name.
  bool TakeOutputName(int row, const QString& typed);
  void ListClick();  // a click on the list: no selection stops the preview
  // The output folder or "输出文件存在时：" changed: the rows' output names
  // follow the naming rule there at once, so each shows what Start writes.
  void FollowOutputPlace();
  // The list's item-selection event, raised when a row becomes selected and
  // when one stops being selected: restores the row selected now, if any.
  void SelectItem();

  // The regular files of `folder`, sorted by name (`GetFilenames`).
  static QStringList FolderFiles(const QString& folder);

  // An add has files not taken yet or its box still to show.
  bool Adding() const { return !adds_.empty(); }
  // Ends every add under way where it stands: the loads under way break
  // off, and no further row or box comes of them (the window closes).
  void EndAdds();

 private:
  bool LoadLibraries();
  // A probed file into a new row, as AddJob after its probe.
  AddOutcome AddProbed(const QString& path, const ProbedFile& probed, AddReport& report);
  // Queues an add; its files become rows as their probes come in.
  void BeginAdd(PendingAdd add);
  // From the event loop: the next probed file of the first add, and the
  // end of each add whose files are all taken.
  void TakeProbed();
  void TakeFile(PendingAdd& add, const ProbedFile& probed);
  void EndAdd(const PendingAdd& add);
  void SelectLastRow();
  void Report(const AddReport& report, const QString& heading = {});
  void Move(int step);
  void FocusList();
  // Row `row`'s output name changed: it no longer names a file that a run
  // wrote.
  void OutputRenamed(int row);

  JobListModel& rows_;
  JobListServices services_;
  JobCatalog& catalog_;
  JobPreview& preview_;
  JobListView& view_;
  QMetaObject::Connection selectItem_;
  std::deque<PendingAdd> adds_;  // the first one runs, the others wait
  std::unique_ptr<AddCursor> cursor_;  // while adds_ holds any
  bool taking_ = false;  // TakeProbed runs (a box's event loop may call it again)
  std::unique_ptr<AddProber> prober_;  // made at the first add; its workers end first
};

}  // namespace orbanu
