#include "app/main_window_ports.h"

#include <QFrame>
#include <QLineEdit>
#include <QTableView>

#include "app/main_window.h"
#include "catalog/ui/catalog_controller.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_slider.h"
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

void WindowJobListView::ShowPlaceholder(bool shown) { form_.bsSkinPanel5->setVisible(shown); }
void WindowJobListView::FocusStart() { form_.bsSkinButton2->setFocus(); }

}  // namespace orbanu
