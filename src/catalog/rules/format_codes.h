#pragma once
// The codes a job row keeps of its format and selector positions.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "catalog/tables/catalog_types.h"
#include "catalog/tables/job_columns.h"

namespace orbanu {

// The row's category code: format index + (category menu index + 1) * 100.
// Built from the menu index, never from the FormatListKey.
constexpr int CategoryCode(int categoryMenuIndex, int formatIndex) {
  return formatIndex + (categoryMenuIndex + 1) * 100;
}

struct CategoryChoice {
  int categoryMenuIndex = 0;
  int formatIndex = 0;
};
// Reads a category code back; nullopt when the text is not a decimal number.
std::optional<CategoryChoice> ParseCategoryCode(std::string_view code);

// Position of a selector's two digits in the option index code:
// resolution, video bitrate, audio bitrate, aspect, frame rate, sample rate.
int OptionIndexField(Selector selector);

// Item indexes by Selector, as the selectors show them.
using SelectorIndexes = std::array<int, kSelectorCount>;

// Six two-digit fields ("07", "12") in the order of OptionIndexField.
std::string OptionIndexCode(const SelectorIndexes& indexes);
// The code with one selector's two digits replaced and the others kept. A
// code shorter than twelve characters is padded with "00" fields first.
std::string WithOptionIndex(std::string_view code, Selector selector, int index);
// Reads the six fields back; nullopt unless the code starts with twelve digits.
std::optional<SelectorIndexes> ParseOptionIndexCode(std::string_view code);

}  // namespace orbanu
