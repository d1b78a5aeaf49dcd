#include "catalog/rules/format_codes.h"

#include <charconv>

namespace orbanu {
namespace {

std::string TwoDigits(int index) {
  return index >= 0 && index < 10 ? "0" + std::to_string(index) : std::to_string(index);
}

}  // namespace

std::optional<CategoryChoice> ParseCategoryCode(std::string_view code) {
  int value = 0;
  const auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), value);
  if (ec != std::errc() || end != code.data() + code.size()) return std::nullopt;
  return CategoryChoice{value / 100 - 1, value - (value / 100) * 100};
}

int OptionIndexField(Selector selector) {
  switch (selector) {
    case Selector::Resolution: return 0;
    case Selector::VideoBitrate: return 1;
    case Selector::AudioBitrate: return 2;
    case Selector::Aspect: return 3;
    case Selector::FrameRate: return 4;
    case Selector::SampleRate: break;
  }
  return 5;
}

std::string OptionIndexCode(const SelectorIndexes& indexes) {
  std::array<std::string, kSelectorCount> fields;
  for (int s = 0; s < kSelectorCount; ++s) {
    fields[OptionIndexField(static_cast<Selector>(s))] = TwoDigits(indexes[s]);
  }
  std::string code;
  for (const auto& f : fields) code += f;
  return code;
}

std::string WithOptionIndex(std::string_view code, Selector selector, int index) {
  std::string result(code);
  if (result.size() < 2 * kSelectorCount) result.resize(2 * kSelectorCount, '0');
  result.replace(2 * OptionIndexField(selector), 2, TwoDigits(index));
  return result;
}

std::optional<SelectorIndexes> ParseOptionIndexCode(std::string_view code) {
  if (code.size() < 2 * kSelectorCount) return std::nullopt;
  SelectorIndexes indexes{};
  for (int s = 0; s < kSelectorCount; ++s) {
    const char* first = code.data() + 2 * OptionIndexField(static_cast<Selector>(s));
    int value = 0;
    const auto [end, ec] = std::from_chars(first, first + 2, value);
    if (ec != std::errc() || end != first + 2) return std::nullopt;
    indexes[s] = value;
  }
  return indexes;
}

}  // namespace orbanu
