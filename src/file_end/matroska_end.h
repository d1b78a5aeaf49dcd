#pragma once
// Whether a Matroska file holds all of its first segment: a sized segment
// ends where it says; one whose writer left its size unknown (x264's own
// writer, a pipe) ends with its last element, each of which has a size,
// unless a live writer left its clusters' unknown too, and its last cluster
// holds the duration its Info states, to that figure's rounding.

#include <cstdint>

#include "file_end/file_end.h"
#include "file_end/input_bytes.h"

namespace orbanu {

FileEnd SegmentEnd(const InputBytes& file);

}  // namespace orbanu
