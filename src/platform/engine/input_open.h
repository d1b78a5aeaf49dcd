#pragma once
// Opening an input for conversion and choosing its streams.

#include <string>

#include "platform/engine/ff_handles.h"

namespace orbanu {

// Opens and analyses the input. False with `error` (which names the file).
bool OpenInput(const std::string& fileName, const std::string& formatName, ff::InputPtr& out,
               std::string& error);
// The stream of that type that a conversion uses, or -1. Attached pictures
// (cover art) are not video.
int PickStream(AVFormatContext* in, AVMediaType type);
// Frames per second of a video stream, {0,1} when unknown.
AVRational StreamFrameRate(AVFormatContext* in, const AVStream* st);

}  // namespace orbanu
