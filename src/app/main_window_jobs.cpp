// The job list's, the run's and the preview's handlers on the main window,
// forwarded to their controllers.

#include <QPushButton>
#include <QTableView>

#include "app/main_window.h"
#include "app/main_window_ports.h"
#include "catalog/catalog_controller.h"
#include "job_rows/output_place.h"
#include "jobs/job_list_controller.h"
#include "jobs/output_name_delegate.h"
#include "jobs/run_controller.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_check_radio_box.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_office_combo_box.h"
#include "platform/controls/skin_slider.h"
#include "preview/preview_controller.h"

#include <QLineEdit>

namespace orbanu {

void TForm1::PlugInControllers() {
  outputNames_ = new OutputNameDelegate(*lvFiles, colOutputName, [this](int row, const QString& typed) {
    return JobList->TakeOutputName(row, typed);
  });

  previewOptions_ = std::make_unique<WindowPreviewOptions>(*this, *jobRows);
  PreviewServices preview;
  preview.desktop = &Desktop;
  preview.settings = &Settings;
  preview.folderDialog = &bsSkinSelectDirectoryDialog2;
  preview.window = previewOptions_.get();
  Preview = std::make_unique<PreviewController>(
      PreviewControls{*bsSkinSlider1, bsSkinLinkImage, Panel6, lvFiles, this}, mmoLog, preview);

  jobCatalog_ = std::make_unique<WindowJobCatalog>(*Catalog);
  jobPreview_ = std::make_unique<WindowJobPreview>(*Preview);
  jobListView_ = std::make_unique<WindowJobListView>(JobListViewParts{
      *this, *lvFiles, *outputNames_, Desktop, OpenDialog1, OpenDialog2, bsSkinSelectDirectoryDialog1, ListBox1, Groups,
      *bsSkinMenuSpeedButton1, *bsSkinButton2, *bsSkinPanel5});
  JobList = std::make_unique<JobListController>(*jobRows, JobListServices{FFEngine, Desktop, mmoLog, *outputs_},
                                                JobListPorts{*jobCatalog_, *jobPreview_, *jobListView_});
  runView_ = std::make_unique<WindowRunView>(
      RunViewParts{*this,
                   Groups,
                   {bsSkinComboBox1, bsSkinComboBox2, bsSkinComboBox3, bsSkinComboBox4, bsSkinComboBox9,
                    bsSkinComboBox10, bsSkinOfficeComboBox2, bsSkinOfficeComboBox1, bsSkinButton5, bsSkinComboBox5,
                    bsSkinComboBox6, bsSkinComboBox7, bsSkinComboBox8},
                   *Catalog,
                   *bsSkinButton11,
                   *bsSkinButton12,
                   *bsSkinStatusPanel1,
                   *bsSkinComboBox5,
                   *bsSkinComboBox7,
                   *bsSkinComboBox8,
                   chkThreadMode,
                   Desktop,
                   *outputs_});
  Run = std::make_unique<RunController>(*jobRows, JobList->Slots(),
                                        RunServices{FFEngine, Desktop, mmoLog, *outputs_}, *runView_);
  lvFiles->viewport()->installEventFilter(this);
}

void TForm1::Button15Click() { JobList->FreeAllSlots(); }
void TForm1::btnAddClick() { JobList->AddFile(); }
void TForm1::Button8Click() { JobList->AddFiles(); }
void TForm1::Button12Click() { JobList->AddFolder(); }
void TForm1::btnRemoveClick() { JobList->Remove(); }
void TForm1::btnClearClick() { JobList->Clear(); }
void TForm1::bsSkinButton3Click() { JobList->MoveUp(); }
void TForm1::bsSkinButton4Click() { JobList->MoveDown(); }
void TForm1::N26Click() { JobList->Rename(); }
void TForm1::lvFilesDblClick() {
  // Renaming is over from Start on: the rows then name files being written.
  if (Groups.IsOn(ControlGroup::Rename)) JobList->Rename(false);
}
void TForm1::lvFilesClick() { JobList->ListClick(); }

void TForm1::btnStartClick() {
  // The run writes the names the rows show, so an open rename ends first;
  // a name refused there keeps the edit open and the run waits for another.
  if (!outputNames_->Finish()) return;
  Run->Start();
}
void TForm1::btnStopClick() { Run->Stop(); }
void TForm1::bsSkinButton11Click() { Run->PauseClicked(); }
void TForm1::bsSkinButton12Click() { Run->ResumeClicked(); }
void TForm1::bsSkinCheckRadioBox8Click() { Run->LivePreviewClicked(bsSkinCheckRadioBox8->Checked()); }

void TForm1::bsSkinButton13Click() { Preview->Play(); }
void TForm1::bsSkinButton14Click() { Preview->Pause(); }
void TForm1::bsSkinButton15Click() { Preview->Rewind(); }
void TForm1::bsSkinButton16Click() { Preview->Mute(); }
void TForm1::bsSkinButton20Click() { Preview->Unmute(); }
void TForm1::bsSkinButton22Click() { Preview->Snapshot(); }
void TForm1::bsSkinButton23Click() { Preview->ReadSnapshotType(); }

}  // namespace orbanu
