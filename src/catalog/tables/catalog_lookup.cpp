/*
 * Finds entries of one catalog generation. Categories come by menu position, and choice lists by
 * id through a linear scan. Format lists, defaults and profiles come by key through a binary
 * search. Each call returns a pointer into the generation's own tables, or nullptr when nothing
 * matches.
 */
#include "catalog/tables/catalog_types.h"

#include <algorithm>

namespace orbanu {
namespace {

// Tables keyed by number are sorted by key.
template <typename Row>
const Row* FindByKey(std::span<const Row> rows, int key) {
  // The rows must be in ascending key order; otherwise the search can step past a row that is
  // there.
  auto it = std::lower_bound(rows.begin(), rows.end(), key,
                             [](const Row& r, int k) { return r.key < k; });
  return it != rows.end() && it->key == key ? &*it : nullptr;
}

}  // namespace

const FormatCategory* FindCategory(const CatalogGeneration& g, int index) {
  // The negative check comes first, so the cast to size_t never turns a negative index into a huge
  // one.
  if (index < 0 || static_cast<size_t>(index) >= g.categories.size()) return nullptr;
  return &g.categories[index];
}

const FormatList* FindFormatList(const CatalogGeneration& g, int formatListKey) {
  return FindByKey(g.formatLists, formatListKey);
}

const FormatDefaults* FindFormatDefaults(const CatalogGeneration& g, int key) {
  return FindByKey(g.defaults, key);
}

const ChoiceProfile* FindChoiceProfile(const CatalogGeneration& g, int key) {
  return FindByKey(g.profiles, key);
}

const ChoiceList* FindChoiceList(const CatalogGeneration& g, std::string_view id) {
  auto it = std::find_if(g.choiceLists.begin(), g.choiceLists.end(),
                         [id](const ChoiceList& l) { return l.id == id; });
  return it != g.choiceLists.end() ? &*it : nullptr;
}

}  // namespace orbanu
