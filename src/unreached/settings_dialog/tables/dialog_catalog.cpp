/*
 * Builds the Settings dialog's catalog from its five part tables on the first call, then hands
 * every caller that same instance.
 */
#include "unreached/settings_dialog/tables/dialog_catalog.h"

#include "unreached/settings_dialog/tables/dialog_catalog_parts.h"

namespace orbanu {

const CatalogGeneration& SettingsDialogCatalog() {
  static const CatalogGeneration catalog{dialog::Categories(), dialog::FormatLists(),
                                         dialog::Defaults(), dialog::ChoiceLists(),
                                         dialog::Profiles()};
  return catalog;
}

}  // namespace orbanu
