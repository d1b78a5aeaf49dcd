// The job list's and the run's controllers over the panes, and the panes'
// own signals bound to them.

#include "app/job_list_pane.h"
#include "app/main_window.h"
#include "app/preview_pane.h"
#include "app/run_pane.h"
#include "app/settings_tabs_pane.h"
#include "job_rows/output_place.h"
#include "jobs/job_list_controller.h"
#include "jobs/run_controller.h"
#include "platform/desktop/desktop_services.h"

namespace orbanu {

void MainWindow::PlugInControllers() {
  jobList_ = std::make_unique<JobListController>(
      jobs_->Rows(), JobListServices{engine_, desktop_, log_, tabs_->Outputs()}, JobListPorts{*tabs_, *preview_, *jobs_});
  run_ = std::make_unique<RunController>(jobs_->Rows(), RunServices{engine_, desktop_, log_, tabs_->Outputs()},
                                         RunPorts{*runButtons_, groups_, *tabs_});
}

void MainWindow::BindPanes() {
  JobListController& jobs = *jobList_;
  connect(jobs_, &JobListPane::OutputNameOffered, this, [this, &jobs](int row, const QString& typed) {
    if (!jobs.TakeOutputName(row, typed)) jobs_->OutputNames().KeepOpen();
  });
  connect(jobs_, &JobListPane::ListClicked, this, [&jobs] { jobs.ListClick(); });
  connect(jobs_, &JobListPane::ListDoubleClicked, this, &MainWindow::RenameInPlace);
  // The rows' names follow the place at once.
  connect(tabs_, &SettingsTabsPane::OutputPlaceChanged, this, [&jobs] { jobs.FollowOutputPlace(); });
  connect(tabs_, &SettingsTabsPane::LivePreviewClicked, this,
          [&run = *run_](bool checked) { run.LivePreviewClicked(checked); });
}

void MainWindow::RenameInPlace() {
  // Renaming is over from Start on: the rows then name files being written.
  if (groups_.IsOn(ControlGroup::Rename)) jobList_->Rename(false);
}

void MainWindow::StartRun() {
  // The run takes the list as it stands, and rows an add has not made yet
  // would be left out of it: the user starts once the add is done.
  if (jobList_->Adding()) {
    desktop_.Information(this, QStringLiteral("正在添加文件，请在添加完成后再开始转换。"));
    return;
  }
  // The run writes the names the rows show, so an open rename ends first;
  // a name refused there keeps the edit open and the run waits for another.
  if (!jobs_->OutputNames().Finish()) return;
  run_->Start();
}

}  // namespace orbanu
