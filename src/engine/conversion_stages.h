#pragma once
// What the stages of one conversion share: the part of the input it takes,
// and how a stop ends it.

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

}  // namespace orbanu
