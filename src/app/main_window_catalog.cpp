// The catalog's procedures on the main window, forwarded to its controller.

#include <QLineEdit>
#include <QTableView>

#include "app/job_list_pane.h"
#include "app/main_window.h"
#include "platform/product_info.h"
#include "catalog/catalog_controller.h"
#include "catalog_first_generation/first_generation_catalog.h"
#include "platform/controls/skin_combo_box.h"

namespace orbanu {

void TForm1::PlugInCatalog() {
  // Both catalogs work through this one set of controls; the callback hands focus back to the job
  // list.
  const CatalogControls controls{
      *bsSkinImagesMenu1, *bsSkinMenuSpeedButton2, *bsSkinOfficeComboBox1,
      *bsSkinComboBox1,   *bsSkinComboBox2,        *bsSkinComboBox3,
      *bsSkinComboBox4,   *bsSkinComboBox9,        *bsSkinComboBox10,
      *outputs_,
      [this] { jobs_->FocusList(); },
  };
  // Catalog is built and set up first; FirstGeneration then gets the same controls, rows and job,
  // one more combo box, and a way to warn under the program title.
  Catalog = std::make_unique<CatalogController>(controls, jobs_->Rows(), Job);
  Catalog->SetUpControls();
  FirstGeneration = std::make_unique<FirstGenerationCatalog>(
      controls, *bsSkinOfficeComboBox2, jobs_->Rows(), Job,
      [this](const QString& text) { Desktop.Warning(this, product::kTitle, text); });
  FirstGeneration->SetUpCategoryChooser();
}

// Forwards to Catalog, so PlugInCatalog must have run first.
void TForm1::ShowCategoryFormats() { Catalog->ShowCategoryFormats(); }

}  // namespace orbanu
