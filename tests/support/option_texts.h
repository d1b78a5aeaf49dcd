#pragma once
// A job's typed settings in the texts the catalog writes them in, so that a
// test compares them with the tables' cells and the selectors' items: a
// value not set reads as the empty text, a number not set as -1.

#include <optional>
#include <string>

#include "base/option_records.h"

namespace orbanu::testing {

inline std::string SizeText(const std::optional<PictureSize>& size) {
  return size ? PictureSizeText(*size) : std::string();
}

inline std::string RateText(const std::optional<DecimalNumber>& rate) {
  return rate ? DecimalText(*rate) : std::string();
}

inline std::string AspectText(const std::optional<AspectRatio>& ratio) {
  return ratio ? AspectRatioText(*ratio) : std::string();
}

inline int NumberOrNone(const std::optional<int>& number) { return number.value_or(-1); }

}  // namespace orbanu::testing
