#pragma once
// The conversion run: Start, Stop, Pause and Resume, and the engine's
// progress and end notices, over the job rows and the settings they hold.
// Each task is tied to its job when the run starts, and each notice names
// its run, so a notice reaches its own job's row wherever it stands by then,
// also when it arrives after a newer Start.

#include <QString>

#include <deque>
#include <vector>

#include "job_rows/job_list_model.h"
#include "job_rows/output_place.h"
#include "jobs/run_view.h"
#include "media/engine_records.h"

namespace orbanu {

class DesktopServices;
class IConversionEngine;
class LogMemo;

struct RunServices {
  IConversionEngine& engine;
  DesktopServices& desktop;
  LogMemo& log;  // the main window's log
  const OutputPlace& outputs;
};

class RunController {
 public:
  // Attaches the engine's progress and end notices, until DetachAndStop or
  // the controller goes.
  RunController(JobListModel& rows, const RunServices& services, const RunPorts& ports);
  ~RunController();
  RunController(const RunController&) = delete;
  RunController& operator=(const RunController&) = delete;

  // Handlers.
  void Start();
  void Stop();
  void Pause();
  void Resume();
  // The visible pause and resume controls: they also swap which of the two
  // buttons is in view.
  void PauseClicked();
  void ResumeClicked();
  void Progress(const TProgressInfo& info);
  void Terminate(const TTerminateInfo& info);
  void PriorityRefused(int serial, int error);
  // Locks the option controls as a run starts (false) and frees them as
  // it ends (true).
  void SetOptionsUnlocked(bool unlocked);
  void ShutDown();  // powers the machine off
  void LivePreviewClicked(bool checked);

  // The main window closes: the engine's notices are detached first, so a
  // run ended by the close reaches no handler and changes no row, then the
  // engine stops its tasks and waits for them.
  void DetachAndStop();

 private:
  // The engine's tasks from the rows, in list order, then the jobs whose
  // task could not be made, with their failures in `unbuilt`; false when
  // no task could be made or the names clash (reported, nothing started).
  bool BuildTasks(std::vector<JobId>& jobs, std::vector<TTerminateInfo>& unbuilt);
  // Makes the output folder again when it went missing; why it cannot
  // take files, or empty when it can.
  QString PrepareOutputFolder();
  // The progress, rate, time and size texts of every row, emptied.
  void ClearRunTexts();
  // The failures of rows Start could not make a task of, as end notices of
  // the run, once the runs before it have ended.
  void ReportUnbuiltRows();
  void SetPriority();
  // A started run whose all-done notice has not been handled: the jobs its
  // tasks were built from, in task order, and how many did not finish.
  struct Run {
    int serial = 0;
    std::vector<JobId> jobs;
    QString folder;  // where its outputs go
    int unfinished = 0;
  };
  Run* RunOf(int serial);
  // The row of the job that task `taskIndex` of `run` was built from; -1
  // when the job is gone.
  int RowOfTask(const Run& run, int taskIndex) const;
  void EndRun(int unfinished);
  void Detach();

  JobListModel& rows_;
  RunServices services_;
  RunView& view_;
  GroupSwitches& groups_;
  RunOptions& options_;
  // Oldest first: a Start right after a Stop may come before the stopped
  // run's last notices.
  std::deque<Run> runs_;
  std::vector<TTerminateInfo> unbuilt_;
  bool stopped_ = false;
  int ends_ = 0;  // runs ended, so that a late report knows its own
};

}  // namespace orbanu
