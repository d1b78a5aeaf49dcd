#pragma once
// The main window's first-generation catalog: 17 categories (their list key
// is their item index), 147 formats with titles, 148 job-default entries
// (key 506 belongs to no format), 53 choice lists and 147 profiles.

#include "catalog/tables/catalog_types.h"

namespace orbanu {

const CatalogGeneration& FirstGenerationTables();

}  // namespace orbanu
