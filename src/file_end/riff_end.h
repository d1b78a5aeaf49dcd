#pragma once
// Whether a RIFF file (WAV, AVI) holds all of its RIFF chunks: one after
// the other, as an AVI over 1 GB has several.

#include "file_end/file_end.h"
#include "file_end/input_bytes.h"

namespace orbanu {

// Cut where a RIFF chunk reaches past the file's end; Unknown without one,
// or where its size is a placeholder a writer to a pipe left.
FileEnd RiffEnd(const InputBytes& file);

// WAV: an RF64's sizes in its ds64 chunk, else its RIFF chunks; Unknown
// where a piped WAV's RIFF size comes from its data chunk's placeholder.
FileEnd WavEnd(const InputBytes& file);

// AVI: its RIFF chunks, and whole RIFF lists of fewer pictures than an
// OpenDML header counts are cut at the start of the next; a RIFF size left
// open by a writer to a pipe: its chunks.
FileEnd AviEnd(const InputBytes& file);

}  // namespace orbanu
