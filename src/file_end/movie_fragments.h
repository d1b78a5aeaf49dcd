#pragma once
// A fragmented MP4's own account of its length: the duration its movie
// extends header (mehd) states for all its fragments, and where the
// fragments the file holds end. A download cut between two fragments ends
// on a box's boundary; only the stated duration shows what it lost.

#include <cstdint>

#include "file_end/input_bytes.h"

namespace orbanu {

struct MovieFragments {
  int64_t statedUs = -1;  // -1: no mehd, or one of no length (a live writer's)
  int64_t heldUs = -1;    // the latest end of a track's fragments; -1: none
};

// Of a MOV/MP4 file; both -1 where the file has no mehd.
MovieFragments MovieFragmentsOf(const InputBytes& file);

}  // namespace orbanu
