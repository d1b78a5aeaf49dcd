/*
 * A single default-built catalog generation, created on first call and shared thereafter.
 */
#include "catalog/catalog_types.h"

namespace orbanu {

const CatalogGeneration& CurrentCatalog() {
  static const CatalogGeneration catalog{};
  return catalog;
}

}  // namespace orbanu
