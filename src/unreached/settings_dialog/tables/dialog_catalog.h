#pragma once
// The Settings dialog's own catalog, an earlier generation of the main
// window's: 12 categories, 109 formats, 50 choice lists. Each category opens
// the format list of its own index, so a format's key is
// (category index + 1) * 100 + format index.

#include "catalog/tables/catalog_types.h"

namespace orbanu {

const CatalogGeneration& SettingsDialogCatalog();

}  // namespace orbanu
