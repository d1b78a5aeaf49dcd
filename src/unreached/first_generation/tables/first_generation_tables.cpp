/*
 * Gathers the five first-generation tables into one catalog, built on the first call and shared by
 * every later caller.
 */
#include "unreached/first_generation/tables/first_generation_parts.h"

namespace orbanu {

const CatalogGeneration& FirstGenerationTables() {
  static const CatalogGeneration catalog{
      first_generation::Categories(), first_generation::FormatLists(),
      first_generation::Defaults(), first_generation::ChoiceLists(),
      first_generation::Profiles()};
  return catalog;
}

}  // namespace orbanu
