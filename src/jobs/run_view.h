#pragma once
// What a run reaches on the main window, as three narrow ports (tests pass
// small fakes): the run buttons' pane, which shows the run; the control
// groups, which it switches; and the settings tabs, which hold the run's
// options and are locked while it lasts.

#include <QString>

#include "jobs/control_group.h"
#include "platform/desktop/desktop_services.h"

class QWidget;

namespace orbanu {

class RunView {
 public:
  virtual ~RunView() = default;
  virtual QWidget* BoxParent() = 0;  // owner of the run's boxes
  // Which of the pause and resume buttons, which share a place, is in view.
  virtual void ShowPauseButton(bool pauseInView) = 0;
  virtual void ShowStatus(const QString& text) = 0;  // the status bar
  // Beside the status, until the next run: what the user should know of
  // the run (its priority refused, the after-run action failed); empty: none.
  virtual void ShowRunProblem(const QString& text) = 0;
};

class RunOptions {
 public:
  virtual ~RunOptions() = default;
  // The option controls that a run locks, in their order.
  virtual void SetOptionsUnlocked(bool unlocked) = 0;
  virtual int AfterRunIndex() const = 0;        // "转换完成后："
  virtual int FilesAtOnce() const = 0;          // "同时转换的文件数：", at least 1
  virtual int PriorityIndex() const = 0;        // "CPU利用方式："
  // `report` hears when nothing could open it.
  virtual void OpenOutputFolder(const OpenReport& report) = 0;
};

// The three ports together; all outlive the run.
struct RunPorts {
  RunView& view;
  GroupSwitches& groups;
  RunOptions& options;
};

}  // namespace orbanu
