#pragma once
// Decoding one stream of an input up to its first frame, reading the input
// on as far as that takes.

#include <string>

#include "platform/media/ff_handles.h"

namespace orbanu {

// The first frame of stream `index` of `in`, decoded as `par` states; null
// when the input ends, a read fails, or the input's interrupt callback
// breaks off, before one comes.
// What the decoder holds back is drained at the end. Throws EngineError,
// naming `fileName`, when the stream has no decoder that opens.
ff::FramePtr DecodeFirstFrame(AVFormatContext* in, int index, const AVCodecParameters* par,
                              const std::string& fileName);

}  // namespace orbanu
