#pragma once
// Opening an input for conversion and choosing its streams.

#include <chrono>
#include <string>

#include "platform/engine/ff_handles.h"

namespace orbanu {

class RunControl;

// Breaks off blocking reads: opening that takes too long (a pipe without a
// writer, a file that is not media and never ends), or a stopped run. Must
// outlive the input it is given to.
struct TInputInterrupt {
  std::chrono::steady_clock::time_point openDeadline = std::chrono::steady_clock::time_point::max();
  const RunControl* control = nullptr;
  static int Callback(void* opaque);
};

inline constexpr std::chrono::seconds kOpenTimeout{10};

// Opens and analyses the input within kOpenTimeout. False with `error`
// (which names the file).
bool OpenInput(const std::string& fileName, const std::string& formatName, ff::InputPtr& out, std::string& error,
               TInputInterrupt& interrupt);
// The stream of that type that a conversion uses, or -1. Attached pictures
// (cover art) are not video.
int PickStream(AVFormatContext* in, AVMediaType type);
// Frames per second of a video stream, {0,1} when unknown.
AVRational StreamFrameRate(AVFormatContext* in, const AVStream* st);

}  // namespace orbanu
