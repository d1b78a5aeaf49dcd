#pragma once
// The shape a picture is shown at, decided as the ffmpeg tool decides it:
// the sample aspect that the stream or its container states, else the
// picture's (the codec's). VP8, VP9 and Sorenson pictures carry none, and a
// Matroska track's display size may differ from what the codec says.

extern "C" {
#include <libavutil/rational.h>
}

struct AVFormatContext;
struct AVFrame;
struct AVStream;

namespace orbanu {

// Never unknown: {1,1} where nothing states one. `frame` may be null: then
// the codec's as the stream's parameters give it.
AVRational SampleAspectOf(const AVFormatContext* format, const AVStream* stream, const AVFrame* frame);

}  // namespace orbanu
