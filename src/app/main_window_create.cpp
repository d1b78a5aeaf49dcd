// The state the window starts in: output folder, open-dialog filters, skin
// and the first category; and the skin command.

#include "app/job_list_pane.h"
#include "app/main_window.h"
#include "app/preview_pane.h"
#include "app/settings_tabs_pane.h"
#include "app/window_controls.h"
#include "platform/skins/select_skin_dialog.h"
#include "platform/skins/skin_sample_panel.h"
#include "platform/skins/skin_store.h"
#include "settings/skin_setting.h"

namespace orbanu {

void MainWindow::ShowStartingState() {
  tabs_->ShowStoredOutputFolder();
  jobs_->SetOpenDialogFilters();
  ReadSkin();
  tabs_->ShowFirstCategory();
  preview_->Controller().ReleaseSlider();
}

void MainWindow::ReadSkin() {
  if (const std::optional<int> index = ReadSkinIndex(settings_))
    skins_.SelectSkin(*index);
  else
    skins_.Apply();  // the skin on screen stays
}

void MainWindow::StoreSkin() { StoreSkinIndex(settings_, skins_.SkinIndex()); }

void MainWindow::ChooseSkin() {
  SelectSkinDialog dialog(this);
  Name(*dialog.Preview(), WindowControl::SkinSample);
  int index = skins_.SkinIndex();
  if (dialog.Execute(index)) skins_.SelectSkin(index);
  // Confirmed or not, the skin on screen is stored.
  StoreSkin();
}

}  // namespace orbanu
