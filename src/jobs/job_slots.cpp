/*
 * Each slot's state is only the marker in its output record's AudioLanguage, so freeing touches
 * nothing else, and Remove keeps the in-use slots contiguous by shifting later records up one
 * place.
 */
#include "jobs/job_slots.h"

#include <utility>

namespace orbanu {

void JobSlots::FreeAll() {
  for (TOutputOptions& slot : output_) slot.AudioLanguage = kFree;
}

std::optional<int> JobSlots::FirstFree() const {
  for (int slot = 0; slot < kCount; ++slot)
    if (IsFree(slot)) return slot;
  return std::nullopt;
}

void JobSlots::Take(int slot, const TInputOptions& input, const TOutputOptions& output) {
  Input(slot) = input;
  Output(slot) = output;
  Output(slot).AudioLanguage = kInUse;
}

void JobSlots::Remove(int slot) {
  if (slot < 0 || slot >= kCount) return;
  // Finds the end of the in-use run after `slot`: with slots 0 to 4 in use, Remove(1) moves 2 to 4
  // into 1 to 3 and frees 4.
  int last = slot;
  while (last + 1 < kCount && !IsFree(last + 1)) ++last;
  for (int i = slot; i < last; ++i) {
    input_[static_cast<size_t>(i)] = std::move(input_[static_cast<size_t>(i + 1)]);
    output_[static_cast<size_t>(i)] = std::move(output_[static_cast<size_t>(i + 1)]);
  }
  Output(last).AudioLanguage = kFree;
}

void JobSlots::Swap(int a, int b) {
  std::swap(Input(a), Input(b));
  std::swap(Output(a), Output(b));
}

}  // namespace orbanu
