#pragma once
// Selector positions written as the option index code column shows them:
// resolution, video bitrate, audio bitrate, aspect, frame rate, sample rate.

#include <array>

#include "catalog/rules/format_codes.h"

namespace orbanu::testing {

inline SelectorIndexes PositionsInCodeOrder(const std::array<int, kSelectorCount>& fields) {
  SelectorIndexes positions{};
  for (int s = 0; s < kSelectorCount; ++s)
    positions[static_cast<size_t>(s)] = fields[static_cast<size_t>(OptionIndexField(static_cast<Selector>(s)))];
  return positions;
}

}  // namespace orbanu::testing
