#pragma once
// The run buttons "开始转换", "停止", "暂停" and "继续", and the status bar
// under the window. The pane is the run's view.

#include <QFrame>
#include <QString>

#include "jobs/run_view.h"

namespace orbanu {

class ControlGroups;
class StatusHints;
class TbsSkinButton;
class TbsSkinStatusPanel;

class RunPane : public QFrame, public RunView {
  Q_OBJECT
 public:
  // The buttons show `groups`' greyed pictures.
  RunPane(ControlGroups& groups, QWidget* window);

  TbsSkinStatusPanel& Status() { return *statusPanel_; }

  // The buttons are bound, grouped and hinted from the command table.
  void ShowHints(StatusHints& hints);

  // RunView
  QWidget* BoxParent() override { return window(); }
  void ShowPauseButton(bool pauseInView) override;
  void ShowStatus(const QString& text) override;
  void ShowRunProblem(const QString& text) override;

 private:
  void LayOutStatusBar();

  TbsSkinButton* startButton_ = nullptr;
  TbsSkinButton* stopButton_ = nullptr;
  TbsSkinButton* pauseButton_ = nullptr;
  TbsSkinButton* resumeButton_ = nullptr;
  QFrame* statusBar_ = nullptr;  // on the window
  TbsSkinStatusPanel* statusPanel_ = nullptr;
  // The run's problem, right of the status panel while there is one.
  TbsSkinStatusPanel* problemPanel_ = nullptr;
  QFrame* problemLine_ = nullptr;
  QString standing_;  // the run's summary, which the status panel keeps room for
  StatusHints* hints_ = nullptr;  // keep what the run shows
};

}  // namespace orbanu
