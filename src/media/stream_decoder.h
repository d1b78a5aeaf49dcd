#pragma once
// The decoder of a stream: FFmpeg's own decoder of its codec, or, where that
// one refuses the stream (FFmpeg's Vorbis decoder refuses the setup headers
// of encoders of the year 2000), another decoder of the same codec in the
// libraries that opens it (libvorbis).

#include <functional>
#include <string>

#include "media/ff_handles.h"

namespace orbanu {

struct StreamDecoder {
  ff::CodecPtr context;  // open; null when no decoder opens the stream
  int error = 0;         // why FFmpeg's own decoder did not open, when none did
  // When another decoder than FFmpeg's own was opened, one line that says so.
  std::string note;
};

// Opens a decoder of the stream of `par`; `configure` sets each context up
// (threads, time base) before it is opened. Throws EngineError when there is
// no decoder of the codec at all or memory runs out.
StreamDecoder OpenStreamDecoder(const AVCodecParameters* par,
                                const std::function<void(AVCodecContext*)>& configure = {});

}  // namespace orbanu
