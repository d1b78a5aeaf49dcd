#pragma once
// Where one stream of an FLV or Ogg file ends, read backwards from the
// file's end. The FLV demuxer states the container's length only, and the
// Ogg demuxer each stream's end that it finds in the file's last 64 KB: a
// stream that ends well before the others states no end of its own.

#include <cstdint>

#include "file_end/input_bytes.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

// The stream's end in its own time base: its last FLV tag's time and the
// step from the tag before, or the granule of its last Ogg page (sound
// whose granule counts samples); AV_NOPTS_VALUE when the file's chain of
// tags or pages is broken, or the stream's last one lies too far back.
int64_t FlvStreamEnd(const InputBytes& file, const AVStream* st);
int64_t OggStreamEnd(const InputBytes& file, const AVStream* st);

}  // namespace orbanu
