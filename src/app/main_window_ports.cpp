#include "app/main_window_ports.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/main_window.h"
#include "catalog/catalog_controller.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_office_combo_box.h"
#include "platform/controls/skin_slider.h"
#include "platform/controls/skin_status_panel.h"
#include "preview/preview_controller.h"

namespace orbanu {

NewJobChoice WindowJobCatalog::NewJob(const std::string& inputPath) {
  NewJobChoice job;
  job.settings = form_.Catalog->NewJobSettings(inputPath);
  job.categoryCode = form_.Catalog->CurrentCategoryCode();
  job.positions = form_.Catalog->CurrentSelectorIndexes();
  return job;
}

void WindowJobCatalog::ShowJob(const CategoryChoice& format, const SelectorIndexes& positions) {
  form_.Catalog->ShowJob(format.categoryMenuIndex, format.formatIndex, positions);
}

QString WindowJobCatalog::OutputExtensionOf(const QString& categoryCode) const {
  return form_.Catalog->OutputExtensionOf(categoryCode);
}

void WindowJobPreview::SetFile(const QString& path) { form_.Preview->SetFileName(path); }
void WindowJobPreview::Open() { form_.Button31Click(); }
void WindowJobPreview::Stop() { form_.Preview->StopPlayer(); }
void WindowJobPreview::ResetSlider() { form_.bsSkinSlider1->SetValue(0); }

QWidget& WindowJobListView::Window() { return form_; }
QTableView& WindowJobListView::List() { return *form_.lvFiles; }
RenameEdit& WindowJobListView::Edit() { return *form_.edt; }

std::optional<QString> WindowJobListView::ChooseFile() {
  return form_.Desktop.OpenFileName(&form_, form_.OpenDialog1);
}

QStringList WindowJobListView::ChooseFiles() { return form_.Desktop.OpenFileNames(&form_, form_.OpenDialog2); }

std::optional<QString> WindowJobListView::ChooseFolder() {
  return form_.bsSkinSelectDirectoryDialog1.Execute(&form_);
}

void WindowJobListView::ShowFolderFiles(const QStringList& files) { form_.ListBox1 = files; }

QString WindowJobListView::OutputFolder() const { return form_.Video_OutPut_Folder_Edit->text(); }

ExistingOutput WindowJobListView::ExistingOutputMode() const {
  return ExistingOutputFromItemIndex(form_.bsSkinComboBox6->ItemIndex());
}

void WindowJobListView::SwitchJobGroups(bool on) {
  for (ControlGroup group : {ControlGroup::Delete, ControlGroup::Rename, ControlGroup::Clear, ControlGroup::Start})
    form_.Groups.Switch(group, on);
  form_.bsSkinButton2->update();
}

void WindowJobListView::SwitchAddOn() {
  form_.bsSkinMenuSpeedButton1->update();
  form_.Groups.Switch(ControlGroup::Add, true);
}

QWidget* WindowRunView::BoxParent() { return &form_; }
void WindowRunView::SwitchGroup(ControlGroup group, bool on) { form_.Groups.Switch(group, on); }
void WindowRunView::SwitchGroupKeepingSpeedButton(ControlGroup group, bool on) {
  form_.Groups.SwitchKeepingSpeedButton(group, on);
}

void WindowRunView::SetOptionsUnlocked(bool unlocked) {
  QWidget* const controls[] = {form_.bsSkinComboBox1,       form_.bsSkinComboBox2,       form_.bsSkinComboBox3,
                               form_.bsSkinComboBox4,       form_.bsSkinComboBox9,       form_.bsSkinComboBox10,
                               form_.bsSkinOfficeComboBox2, form_.bsSkinOfficeComboBox1, form_.bsSkinButton5,
                               form_.bsSkinComboBox5,       form_.bsSkinComboBox6,       form_.bsSkinComboBox7,
                               form_.bsSkinComboBox8};
  for (QWidget* control : controls) control->setEnabled(unlocked);
  form_.Catalog->SetOptionsLocked(!unlocked);
}

void WindowRunView::ShowPauseButton(bool pauseInView) {
  form_.bsSkinButton11->setVisible(pauseInView);
  form_.bsSkinButton12->setVisible(!pauseInView);
}

void WindowRunView::ShowStatus(const QString& text) { form_.bsSkinStatusPanel1->SetCaption(text); }
int WindowRunView::AfterRunIndex() const { return form_.bsSkinComboBox5->ItemIndex(); }
QString WindowRunView::ThreadCountText() const { return form_.bsSkinComboBox7->Text(); }
int WindowRunView::PriorityIndex() const { return form_.bsSkinComboBox8->ItemIndex(); }
bool WindowRunView::ThreadMode() const { return form_.chkThreadMode; }
QString WindowRunView::OutputFolder() const { return form_.FileOutPutPath; }

ExistingOutput WindowRunView::ExistingOutputMode() const {
  return ExistingOutputFromItemIndex(form_.bsSkinComboBox6->ItemIndex());
}

void WindowRunView::OpenOutputFolder() { form_.Button20Click(); }

void WindowJobListView::ShowPlaceholder(bool shown) { form_.bsSkinPanel5->setVisible(shown); }
void WindowJobListView::FocusStart() { form_.bsSkinButton2->setFocus(); }

}  // namespace orbanu
