/*
 * Builds the option index code. Each selector's item index becomes two digits, placed at that
 * selector's field position rather than in Selector order, and the fields are joined into one
 * string.
 */
#include "catalog/rules/format_codes.h"

namespace orbanu {
namespace {

// 7 gives "07" and 12 gives "12"; a negative or three-digit index keeps its own width, so the code
// grows longer.
std::string TwoDigits(int index) {
  return index >= 0 && index < 10 ? "0" + std::to_string(index) : std::to_string(index);
}

}  // namespace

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

}  // namespace orbanu
