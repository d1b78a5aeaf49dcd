#pragma once
// The `ffmpeg` tool's arguments that ask for the same conversion as a
// TOutputOptions record, for side-by-side timing.

#include <string>
#include <vector>

#include "media/engine_records.h"

namespace orbanu::bench {

// argv for `ffmpeg`, starting with "ffmpeg". Encoders that the libraries
// lack, or that the container cannot carry, are left to ffmpeg's default for
// the container, as our engine does; each such choice adds a line to `notes`.
// The codecs get the threads and lookahead our engine gives a task while
// `tasksAtOnce` run.
std::vector<std::string> FfmpegCommand(const std::string& input, const std::string& output,
                                       const TOutputOptions& o, int tasksAtOnce,
                                       std::vector<std::string>* notes = nullptr);

}  // namespace orbanu::bench
