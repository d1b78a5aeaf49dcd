#pragma once
// Whether a RIFF file (WAV, AVI) holds all of its RIFF chunks: one after
// the other, as an AVI over 1 GB has several.

#include "file_end/file_end.h"
#include "file_end/input_bytes.h"

namespace orbanu {

// Cut where a RIFF chunk reaches past the file's end; Unknown without one,
// or where its size is a placeholder a writer to a pipe left.
FileEnd RiffEnd(const InputBytes& file);

}  // namespace orbanu
