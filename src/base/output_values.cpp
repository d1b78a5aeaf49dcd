/*
 * Reads and writes the text forms of picture sizes, aspect ratios and decimal numbers. PairOf
 * splits a size or ratio at its first separator and hands each side to PositiveWhole.
 * DecimalFromText gathers the digits on both sides of the point into one integer and keeps how
 * many followed the point, which DecimalText uses to put the point back.
 */
#include "base/output_values.h"

#include <limits>

namespace orbanu {
namespace {

constexpr int kMaxDecimals = 6;

// Only digits, at least one, within an int; 0 is no size or ratio.
std::optional<int> PositiveWhole(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked after each digit, so the 64-bit value stays small: "2147483648" stops here.
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
  }
  if (value == 0) return std::nullopt;
  return static_cast<int>(value);
}

template <typename T>
std::optional<T> PairOf(std::string_view text, std::string_view separators) {
  // Only the first separator splits: "1280*720*2" leaves "720*2", which PositiveWhole rejects.
  const size_t sep = text.find_first_of(separators);
  if (sep == std::string_view::npos) return std::nullopt;
  const auto first = PositiveWhole(text.substr(0, sep));
  const auto second = PositiveWhole(text.substr(sep + 1));
  if (!first || !second) return std::nullopt;
  return T{*first, *second};
}

}  // namespace

std::optional<PictureSize> PictureSizeFromText(std::string_view text) {
  return PairOf<PictureSize>(text, "*xX");
}

std::optional<AspectRatio> AspectRatioFromText(std::string_view text) {
  return PairOf<AspectRatio>(text, ":");
}

std::optional<DecimalNumber> DecimalFromText(std::string_view text) {
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  // "25." and ".5" are rejected, as is a seventh decimal.
  if (whole.empty() || (point != std::string_view::npos && fraction.empty()) ||
      fraction.size() > static_cast<size_t>(kMaxDecimals))
    return std::nullopt;
  DecimalNumber number;
  // Whole and fraction digits join into one number: "29.97" gives 29, then 2997.
  for (const std::string_view part : {whole, fraction}) {
    for (const char c : part) {
      if (c < '0' || c > '9') return std::nullopt;
      number.digits = number.digits * 10 + (c - '0');
      if (number.digits > std::numeric_limits<int>::max()) return std::nullopt;
    }
  }
  if (number.digits == 0) return std::nullopt;
  number.decimals = static_cast<int>(fraction.size());
  return number;
}

std::string PictureSizeText(const PictureSize& size) {
  return std::to_string(size.width) + "*" + std::to_string(size.height);
}

std::string AspectRatioText(const AspectRatio& ratio) {
  return std::to_string(ratio.num) + ":" + std::to_string(ratio.den);
}

std::string DecimalText(const DecimalNumber& number) {
  std::string digits = std::to_string(number.digits);
  if (number.decimals == 0) return digits;
  // Pads so that a digit stays before the point: {5, 2} becomes "005", then "0.05".
  if (digits.size() <= static_cast<size_t>(number.decimals))
    digits.insert(0, static_cast<size_t>(number.decimals) + 1 - digits.size(), '0');
  digits.insert(digits.size() - static_cast<size_t>(number.decimals), ".");
  return digits;
}

}  // namespace orbanu
