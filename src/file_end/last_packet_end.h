#pragma once
// Whether the last frame, page, tag or packet of a container without sized
// top-level structures fits in its file: a download cut short ends inside
// one, while a whole file ends where its last one does. Each is found from
// the file's end by following the chain of its neighbours, so that bytes
// of media that look like a header mislead none.

#include <cstdint>

#include "file_end/file_end.h"
#include "file_end/input_bytes.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

// MPEG audio: a Xing or Info frame's byte count past the file, or a last
// frame that runs past it, is a cut.
FileEnd Mp3End(const InputBytes& file);
// Ogg: a last page cut short (a whole last page without the end-of-stream
// flag shows no cut: writers leave it unset).
FileEnd OggEnd(const InputBytes& file);
// FLV: a last tag cut short, or a file size in its metadata past the file,
// or where it states none, a duration past its last tags' media.
FileEnd FlvEnd(const InputBytes& file);
// MPEG transport stream: a last packet cut short.
FileEnd TransportStreamEnd(const InputBytes& file);
// MPEG program stream: a last pack or packet cut short.
FileEnd ProgramStreamEnd(const InputBytes& file);

}  // namespace orbanu
