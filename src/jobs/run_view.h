#pragma once
// What a run reads and switches on the main window; the run buttons' pane
// implements it, tests with a small fake.

#include <QString>

#include "catalog/rules/output_name.h"
#include "jobs/control_group.h"

class QWidget;

namespace orbanu {

class RunView {
 public:
  virtual ~RunView() = default;
  virtual QWidget* BoxParent() = 0;  // owner of the run's boxes
  virtual void SwitchGroup(ControlGroup group, bool on) = 0;
  // As SwitchGroup, leaving the group's speed button as it is.
  virtual void SwitchGroupKeepingSpeedButton(ControlGroup group, bool on) = 0;
  // The option controls that a run locks, in their order.
  virtual void SetOptionsUnlocked(bool unlocked) = 0;
  // Which of the pause and resume buttons, which share a place, is in view.
  virtual void ShowPauseButton(bool pauseInView) = 0;
  virtual void ShowStatus(const QString& text) = 0;  // the status bar
  virtual int AfterRunIndex() const = 0;             // "转换完成后："
  virtual QString ThreadCountText() const = 0;       // "同时转换的文件数："
  virtual int PriorityIndex() const = 0;             // "CPU利用方式："
  virtual void OpenOutputFolder() = 0;                    // `Button20Click`
};

}  // namespace orbanu
