#pragma once
// What the stages of one conversion share: the part of the input it takes,
// how a stop ends it, and how much of the log media skipped may fill.

#include <cstddef>
#include <cstdint>

namespace orbanu {

// The part of the input a conversion takes.
struct InputSpan {
  int64_t startUs = 0;  // where it starts on the input's time line
  int64_t fromUs = 0;  // the start time asked for
  int64_t lengthUs = 0;  // 0: to the end
  bool trimStart = false;  // frames before the start are dropped
};

// Ends the conversion because the run was stopped: no error.
struct RunStopped {};

// The log names this many stretches of skipped sound, or files a playlist
// names that are not converted.
inline constexpr size_t kSkippedLines = 20;

}  // namespace orbanu
