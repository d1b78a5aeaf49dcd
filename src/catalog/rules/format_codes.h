#pragma once
// The codes a job row keeps of its format and selector positions, and the
// job-row columns the catalog writes.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "catalog/catalog_types.h"

namespace orbanu {

// Job-row columns (0 is the input path, k is sub-item k - 1).
namespace catalog_column {
inline constexpr int kOutputName = 3;
inline constexpr int kCategoryCode = 9;
inline constexpr int kOptionIndexCode = 10;
inline constexpr int kVideoCodec = 11;
inline constexpr int kAudioCodec = 12;
inline constexpr int kChannels = 13;
inline constexpr int kVideoTag = 14;
inline constexpr int kFileExt = 15;
inline constexpr int kFrameSize = 16;
inline constexpr int kVideoBitrate = 17;
inline constexpr int kFrameRate = 18;
inline constexpr int kAudioBitrate = 19;
inline constexpr int kSampleRate = 20;
inline constexpr int kAspectRatio = 21;
inline constexpr int kVideoDisabled = 22;
inline constexpr int kTargetType = 23;
inline constexpr int kNormType = 24;
}  // namespace catalog_column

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

// The value column that each selector's change writes.
int SelectorValueColumn(Selector selector);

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
