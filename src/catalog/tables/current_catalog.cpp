/*
 * Builds the catalog once, on first call. Each split table's 0 to 13 half is joined ahead of its
 * 14 to 34 half, and the categories and choice lists go in whole.
 */
#include <vector>

#include "catalog/tables/current_catalog_parts.h"

namespace orbanu {
namespace {

template <typename Row>
std::vector<Row> Join(std::span<const Row> first, std::span<const Row> second) {
  // Rows keep their order: all of first, then all of second.
  std::vector<Row> rows(first.begin(), first.end());
  rows.insert(rows.end(), second.begin(), second.end());
  return rows;
}

}  // namespace

const CatalogGeneration& CurrentCatalog() {
  static const std::vector<FormatList> lists =
      Join(current::FormatLists_0_13(), current::FormatLists_14_34());
  static const std::vector<FormatDefaults> defaults =
      Join(current::Defaults_0_13(), current::Defaults_14_34());
  static const std::vector<ChoiceProfile> profiles =
      Join(current::Profiles_0_13(), current::Profiles_14_34());
  // Function-local statics are set up once, in the order control reaches them, so the three joined
  // vectors exist before the catalog built from them.
  static const CatalogGeneration catalog{current::Categories(), lists, defaults,
                                         current::ChoiceLists(), profiles};
  return catalog;
}

}  // namespace orbanu
