#pragma once
// Whether the last frame of a stream that states no length of the whole
// fits in its file: each frame's (or packet's) header states its own size,
// so a download cut short ends inside one that claims more bytes than are
// left. The frames are followed from within the file's tail up to its end,
// so that bytes of media that look like a header mislead none.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "file_end/file_end.h"
#include "file_end/input_bytes.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

// Units that follow one another, each sized by its own header.
struct ChainedUnits {
  // The bytes of the unit at `at` of `b` (its header counted) that its
  // header states, 0 where the bytes there are none.
  std::function<size_t(const std::string& b, size_t at)> bytes;
  // The first byte of every header, and a header's bytes: fewer left after
  // that byte at the end is a header cut short. -1: no such byte.
  int sync = -1;
  size_t headerBytes = 8;
};

// Of the units of `tail` that end where the file (or its media) does:
// Whole when a chain of a few of them from near its start ends with it,
// Cut when that chain runs past it, Unknown when no chain is found.
FileEnd UnitsChainEnd(const std::string& tail, const ChainedUnits& units);

// ADTS AAC, AC-3 and E-AC-3, DTS, and AMR of the storage format ("#!AMR\n"
// or "#!AMR-WB\n": each frame's first byte names its mode, so its size).
FileEnd AdtsEnd(const InputBytes& file);
FileEnd Ac3End(const InputBytes& file);
FileEnd DtsEnd(const InputBytes& file);
FileEnd AmrEnd(const InputBytes& file);

}  // namespace orbanu
