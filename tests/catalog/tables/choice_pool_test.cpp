// The catalogs take their choice lists from one pool: two lists of the same
// items, in one catalog or in two, are one array, so that a list mended once
// is mended in every catalog that shows it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "catalog/tables/catalog_types.h"
#include "unreached/first_generation/tables/first_generation_tables.h"
#include "unreached/settings_dialog/tables/dialog_catalog.h"

namespace orbanu {
namespace {

struct NamedCatalog {
  std::string_view name;
  const CatalogGeneration& (*catalog)();
};

const NamedCatalog kCatalogs[] = {
    {"main window", &CurrentCatalog},
    {"Settings dialog", &SettingsDialogCatalog},
    {"first generation", &FirstGenerationTables},
};

struct CatalogList {
  std::string_view catalog;
  const ChoiceList* list;
};

TEST(ChoicePool, ListsOfTheSameItemsAreOneArray) {
  std::vector<CatalogList> lists;
  for (const NamedCatalog& c : kCatalogs)
    for (const ChoiceList& l : c.catalog().choiceLists) lists.push_back({c.name, &l});
  int alike = 0;
  for (size_t i = 0; i < lists.size(); ++i) {
    for (size_t j = i + 1; j < lists.size(); ++j) {
      const CatalogList& a = lists[i];
      const CatalogList& b = lists[j];
      if (!std::ranges::equal(a.list->items, b.list->items)) continue;
      ++alike;
      EXPECT_EQ(a.list->items.data(), b.list->items.data())
          << a.list->id << " (" << a.catalog << ") and " << b.list->id << " (" << b.catalog
          << ") hold the same items in two arrays";
    }
  }
  // The catalogs share most of their lists; none alike would mean the
  // comparison saw no items.
  EXPECT_GT(alike, 0);
}

}  // namespace
}  // namespace orbanu
