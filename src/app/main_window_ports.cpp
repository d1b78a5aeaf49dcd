/*
 * Adapters that let the job list and the run work on the main window. WindowJobCatalog passes each
 * call to the CatalogController it holds. WindowRunView reads and switches the controls, groups
 * and services gathered in its RunViewParts. Both keep only references, so what they refer to must
 * outlive them.
 */
#include "app/main_window_ports.h"

#include <QTableView>

#include "job_rows/output_place.h"
#include "catalog/catalog_controller.h"
#include "job_rows/job_list_model.h"
#include "jobs/output_name_delegate.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_status_panel.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/folder_dialog.h"
#include "settings/output_folder.h"

namespace orbanu {

// The job takes the input path's settings together with the category and selector positions the
// catalog shows right now, so a job records whatever is on screen when it is made.
NewJobChoice WindowJobCatalog::NewJob(const std::string& inputPath) {
  NewJobChoice job;
  job.settings = catalog_.NewJobSettings(inputPath);
  job.categoryCode = catalog_.CurrentCategoryCode();
  job.positions = catalog_.CurrentSelectorIndexes();
  return job;
}

void WindowJobCatalog::ShowJob(const CategoryChoice& format, const SelectorIndexes& positions) {
  catalog_.ShowJob(format.categoryMenuIndex, format.formatIndex, positions);
}

QString WindowJobCatalog::OutputExtensionOf(const QString& categoryCode) const {
  return catalog_.OutputExtensionOf(categoryCode);
}

QWidget* WindowRunView::BoxParent() { return &p_.window; }
void WindowRunView::SwitchGroup(ControlGroup group, bool on) { p_.groups.Switch(group, on); }
void WindowRunView::SwitchGroupKeepingSpeedButton(ControlGroup group, bool on) {
  p_.groups.SwitchKeepingSpeedButton(group, on);
}

// Each option control is switched one way and the catalog's category menu the opposite way, so the
// two stay in step.
void WindowRunView::SetOptionsUnlocked(bool unlocked) {
  for (QWidget* control : p_.options) control->setEnabled(unlocked);
  p_.catalog.SetOptionsLocked(!unlocked);
}

// The two buttons share one place, so exactly one of them is visible.
void WindowRunView::ShowPauseButton(bool pauseInView) {
  p_.pause.setVisible(pauseInView);
  p_.resume.setVisible(!pauseInView);
}

void WindowRunView::ShowStatus(const QString& text) { p_.status.SetCaption(text); }
int WindowRunView::AfterRunIndex() const { return p_.afterRun.ItemIndex(); }
QString WindowRunView::ThreadCountText() const { return p_.threadCount.Text(); }
int WindowRunView::PriorityIndex() const { return p_.priority.ItemIndex(); }
// threadMode is a reference even inside the copied parts, so this returns the flag's value at the
// moment of the call.
bool WindowRunView::ThreadMode() const { return p_.threadMode; }
void WindowRunView::OpenOutputFolder() { orbanu::OpenOutputFolder(p_.desktop, p_.outputs.Folder()); }

}  // namespace orbanu
