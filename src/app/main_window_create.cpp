// The creation handler and the procedures it runs: output folder,
// open-dialog filters, skin, screens and the save-picture dialog.

#include <QDir>
#include <QLineEdit>
#include <QTableView>

#include "app/job_list_pane.h"
#include "app/main_window.h"
#include "app/preview_pane.h"
#include "app/settings_tabs_pane.h"
#include "job_rows/output_place.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/skins/select_skin_dialog.h"
#include "platform/skins/skin_store.h"
#include "settings/output_folder.h"
#include "settings/skin_setting.h"

namespace orbanu {

void TForm1::FormCreate() {
  tabs_->ShowStoredOutputFolder();
  jobs_->SetOpenDialogFilters();
  ReadSkin();
  tabs_->ShowFirstCategory();
  preview_->Controller().ReleaseSlider();
}

const OutputPlace& TForm1::Outputs() const { return tabs_->Outputs(); }

void TForm1::ReadSkin() {
  if (const std::optional<int> index = ReadSkinIndex(Settings))
    SelectSkin(*index);
  else
    bsSkinData1.Apply();  // the skin on screen stays
}

void TForm1::StoreSkin() { StoreSkinIndex(Settings, bsSkinData1.SkinIndex()); }

void TForm1::SelectSkin(int index) { bsSkinData1.SelectSkin(index); }

std::optional<int> TForm1::RunSkinDialog() {
  SelectSkinDialog dialog(this);
  int index = bsSkinData1.SkinIndex();
  if (!dialog.Execute(index)) return std::nullopt;
  return index;
}

void TForm1::ShowThreadCount(int count) { tabs_->ShowThreadCount(count); }

}  // namespace orbanu
