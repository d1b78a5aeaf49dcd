#pragma once
// How large the pictures of a task may be: what the output's encoder can
// store, and what memory the task's pictures take against the memory that
// all tasks at once may use, so that one file cannot take the others down.

#include <cstdint>
#include <string>

#include "engine/codec_support.h"
#include "media/codec_threads.h"
#include "media/input_summary.h"

namespace orbanu {

// Throws EngineError when `encoder` cannot encode pictures of width x height.
void CheckPictureSize(const EncoderChoice& encoder, int width, int height);

// Memory that a task's pictures take while converting with the codec
// threads of `budget`, a little above what it was measured to take: the
// decoder's pictures at the input's size, the encoder's at the output's
// (every x264 thread and planned picture holds its own), and what any task
// with video holds. 0 when the task converts no video.
uint64_t PictureMemory(const VideoSummary& input, bool video, const EncoderChoice& encoder, int width, int height,
                       const CodecBudget& budget);

// The memory that all tasks at once may take together: three quarters of
// what the process may take (MemoryForProcess).
uint64_t MemoryForTasks();

// "1.5 GB", "320 MB".
std::string MemoryText(uint64_t bytes);

}  // namespace orbanu
