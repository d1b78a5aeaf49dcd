#pragma once
// The data chunk of a Sony Wave64 or Apple CAF file: both state the bytes
// of sound they hold in 64 bits, so a download cut short leaves a chunk
// reaching past the file's end and a count of samples that counts what was
// lost. A writer to a pipe leaves the size open (all ones).

#include <cstdint>

#include "file_end/file_end.h"
#include "file_end/input_bytes.h"

namespace orbanu {

// The bytes of sound the data chunk states, or -1: no such chunk, or its
// size left open.
int64_t W64DataBytes(const InputBytes& file);
int64_t CafDataBytes(const InputBytes& file);

// A chunk (the whole RIFF of a Wave64 too) past the file's end.
FileEnd W64End(const InputBytes& file);
FileEnd CafEnd(const InputBytes& file);

}  // namespace orbanu
