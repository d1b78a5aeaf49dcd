// The job list's and the run's handlers on the main window, forwarded to
// their controllers.

#include <QPushButton>
#include <QTableView>

#include "app/job_list_pane.h"
#include "app/main_window.h"
#include "app/preview_pane.h"
#include "app/run_pane.h"
#include "app/settings_tabs_pane.h"
#include "catalog_controls/catalog_controller.h"
#include "job_rows/output_place.h"
#include "jobs/job_list_controller.h"
#include "jobs/run_controller.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_check_radio_box.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_office_combo_box.h"
#include "platform/controls/skin_slider.h"

#include <QLineEdit>

namespace orbanu {

void TForm1::PlugInControllers() {
  connect(jobs_, &JobListPane::OutputNameOffered, this, [this](int row, const QString& typed) {
    if (!JobList->TakeOutputName(row, typed)) jobs_->OutputNames().KeepOpen();
  });

  JobList =
      std::make_unique<JobListController>(jobs_->Rows(), JobListServices{FFEngine, Desktop, mmoLog, tabs_->Outputs()},
                                          JobListPorts{*tabs_, *preview_, *jobs_});
  Run = std::make_unique<RunController>(jobs_->Rows(), RunServices{FFEngine, Desktop, mmoLog, tabs_->Outputs()},
                                        RunPorts{*runButtons_, Groups, *tabs_});
}

void TForm1::AddOneFile() { JobList->AddFile(); }
void TForm1::AddSeveralFiles() { JobList->AddFiles(); }
void TForm1::AddFolder() { JobList->AddFolder(); }
void TForm1::RemoveJob() { JobList->Remove(); }
void TForm1::ClearJobs() { JobList->Clear(); }
void TForm1::MoveJobUp() { JobList->MoveUp(); }
void TForm1::MoveJobDown() { JobList->MoveDown(); }
void TForm1::RenameJob() { JobList->Rename(); }
void TForm1::RenameInPlace() {
  // Renaming is over from Start on: the rows then name files being written.
  if (Groups.IsOn(ControlGroup::Rename)) JobList->Rename(false);
}
void TForm1::ListClicked() { JobList->ListClick(); }
void TForm1::FollowOutputPlace() { JobList->FollowOutputPlace(); }

void TForm1::StartRun() {
  // The run writes the names the rows show, so an open rename ends first;
  // a name refused there keeps the edit open and the run waits for another.
  if (!jobs_->OutputNames().Finish()) return;
  Run->Start();
}
void TForm1::StopRun() { Run->Stop(); }
void TForm1::PauseRun() { Run->PauseClicked(); }
void TForm1::ResumeRun() { Run->ResumeClicked(); }
void TForm1::LivePreviewClicked(bool checked) { Run->LivePreviewClicked(checked); }

}  // namespace orbanu
