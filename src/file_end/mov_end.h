#pragma once
// Whether a MOV/MP4 file holds all of its top-level boxes and, where it is
// fragmented, the duration its movie extends header states.

#include "file_end/file_end.h"
#include "file_end/input_bytes.h"

namespace orbanu {

// Cut where a top-level box reaches past the file's end, or where the
// fragments end well before the stated duration; Unknown at a box whose
// size is none (one reaching to the file's end, wherever that is).
FileEnd MovEnd(const InputBytes& file);

}  // namespace orbanu
