#pragma once
// Whether a sound file whose header counts its whole length holds it all:
// a download cut short leaves a size reaching past the file's end, a last
// block cut short, or frames that end before the samples its header
// counts. A count its writer left open (one that wrote to a pipe) states
// nothing, and so shows no cut.

#include <cstdint>

#include "file_end/file_end.h"
#include "file_end/input_bytes.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

// FLAC: the last whole frame ends before STREAMINFO's total samples.
FileEnd FlacEnd(const InputBytes& file);
// AIFF and AIFC: the FORM or a chunk in it past the file's end, or COMM's
// frame count past the sound that SSND holds.
FileEnd AiffEnd(const InputBytes& file);
// Sun AU: the data size past the file's end.
FileEnd AuEnd(const InputBytes& file);
// Whether a WAV is RF64 (or BW64): its sizes are in its ds64 chunk.
bool IsRf64(const AVFormatContext* in);
// RF64: the RIFF or data size of its ds64 chunk past the file's end.
FileEnd Rf64End(const InputBytes& file);
// WavPack: a last block cut short, or blocks that end before the total
// samples that the first states.
FileEnd WavPackEnd(const InputBytes& file);

}  // namespace orbanu
