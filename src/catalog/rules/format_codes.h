#pragma once
// The codes a job row shows of its format and selector positions.

#include <array>
#include <string>

#include "catalog/tables/catalog_types.h"

namespace orbanu {

// The row's category code: format index + (category menu index + 1) * 100.
// Built from the menu index, never from the FormatListKey.
constexpr int CategoryCode(int categoryMenuIndex, int formatIndex) {
  return formatIndex + (categoryMenuIndex + 1) * 100;
}

// A format as the category menu and the format chooser show it.
struct CategoryChoice {
  int categoryMenuIndex = 0;
  int formatIndex = 0;

  bool operator==(const CategoryChoice&) const = default;
};
constexpr int CategoryCode(const CategoryChoice& choice) {
  return CategoryCode(choice.categoryMenuIndex, choice.formatIndex);
}

// Position of a selector's two digits in the option index code:
// resolution, video bitrate, audio bitrate, aspect, frame rate, sample rate.
int OptionIndexField(Selector selector);

// Item indexes by Selector, as the selectors show them.
using SelectorIndexes = std::array<int, kSelectorCount>;

// Six two-digit fields ("07", "12") in the order of OptionIndexField.
std::string OptionIndexCode(const SelectorIndexes& indexes);

}  // namespace orbanu
