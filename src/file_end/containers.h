#pragma once
// The containers whose file's end this library reads, one row each: all
// that the readers of a file's end and of its stated length ask of a
// container, so that none of them picks a container by its demuxer's name.

#include <cstdint>
#include <vector>

#include "file_end/file_end.h"
#include "file_end/input_bytes.h"
#include "media/container_names.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

struct ContainerRow {
  Container container;
  // Whether its file holds all of its own structures.
  FileEnd (*end)(const InputBytes& file) = nullptr;
  // The microseconds of media its header states for the converted streams
  // where the demuxer takes less from a cut file (a data chunk's sound, an
  // ASF header's play duration), or -1; null where it states none.
  int64_t (*stated)(const InputBytes& file, const std::vector<const AVStream*>& streams) = nullptr;
  // The end on its timeline that its header states for all of a cut file
  // (a fragmented MP4's movie extends header), or -1; null where it states none.
  int64_t (*cutReach)(const InputBytes& file) = nullptr;
  // The end of one of its streams in the stream's time base, read back
  // from the file's end for a stream whose demuxer states none, or
  // AV_NOPTS_VALUE; null where it reads none.
  int64_t (*streamEnd)(const InputBytes& file, const AVStream* st) = nullptr;
  // Its duration counts from the timeline's zero, not from the first
  // timestamp: a file starting at 3600 s states 3610 s for ten seconds.
  bool durationFromZero = false;
  // A stream header counts the stream's pictures or sound blocks, each a
  // tick of the stream (AVI); the demuxer's duration is what it found of
  // them in the file.
  bool streamsCountTicks = false;
  // It states no length of its own: the demuxer measures it at the file's
  // end, and a cut file's end shows nothing of what it lost.
  bool measuredAtTheEnd = false;
  // It holds a picture with packets of no bytes, which the demuxer passes
  // by (Ogg): the last picture lasts to the end its stream states.
  bool picturesToStreamEnd = false;
};

// The row of the input's container; null for one not in the table.
const ContainerRow* ContainerRowOf(const AVFormatContext* in);

}  // namespace orbanu
