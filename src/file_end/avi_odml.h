#pragma once
// Whether an OpenDML AVI (one of several RIFF lists, as a writer makes
// past 1 GB) holds the pictures its dmlh header counts. A file cut at the
// start of a following RIFF list ends where a whole one would, and the
// demuxer takes no length from dmlh: only that count shows what was lost.

#include <cstdint>

#include "file_end/file_end.h"
#include "file_end/input_bytes.h"

namespace orbanu {

// Cut where dmlh counts more than the file's RIFF lists hold: pictures
// (the super index's entries within the file, or in a file of one RIFF list
// its main header's count), and MPEG sound chunks, which ffmpeg's writer
// counts there too. Unknown without a dmlh count, or where what the later
// lists hold is not stated; else Whole.
FileEnd OpenDmlEnd(const InputBytes& file);

}  // namespace orbanu
