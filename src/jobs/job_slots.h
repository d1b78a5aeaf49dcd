#pragma once
// The 501 job slots: for each job, the engine's input and output records as
// the add handed them to the engine. Slot i belongs to the job row at list
// index i at all times, so with n rows slots 0 to n - 1 are in use and the
// rest are free. A slot's state is the text in its output record's
// AudioLanguage: "kong" free, "Full" in use; that marker never reaches the
// engine as a language.

#include <array>
#include <optional>

#include "media/engine_records.h"

namespace orbanu {

class JobSlots {
 public:
  static constexpr int kCount = 501;
  static constexpr const char* kFree = "kong";
  static constexpr const char* kInUse = "Full";

  // Every slot free, as `Button15Click` leaves them.
  JobSlots() { FreeAll(); }

  // Marks all 501 slots free; the records stay as they are.
  void FreeAll();

  bool IsFree(int slot) const { return Output(slot).AudioLanguage == kFree; }
  // The lowest free slot; nullopt when all 501 are in use.
  std::optional<int> FirstFree() const;

  // Puts a job's records into `slot` and marks it in use.
  void Take(int slot, const TInputOptions& input, const TOutputOptions& output);
  // Takes out `slot`: the later slots move up one place, records together,
  // and the last slot in use becomes free.
  void Remove(int slot);
  // Exchanges the records of two slots, as a move exchanges their rows.
  void Swap(int a, int b);

  const TInputOptions& Input(int slot) const { return input_.at(static_cast<size_t>(slot)); }
  const TOutputOptions& Output(int slot) const { return output_.at(static_cast<size_t>(slot)); }
  TInputOptions& Input(int slot) { return input_.at(static_cast<size_t>(slot)); }
  TOutputOptions& Output(int slot) { return output_.at(static_cast<size_t>(slot)); }

 private:
  std::array<TInputOptions, kCount> input_{};   // `IO1`
  std::array<TOutputOptions, kCount> output_{};  // `OO1`
};

}  // namespace orbanu
