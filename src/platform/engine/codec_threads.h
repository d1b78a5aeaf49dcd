#pragma once
// How many threads a codec of one task may use. Automatic threading on a
// machine with many cores gives x264 a dozen threads and a 40-picture
// lookahead, which at 720p costs over 400 MB per task; tasks already run side
// by side, so a few threads per codec keep the cores busy at a third less
// memory.

#include <algorithm>
#include <thread>

namespace orbanu {

inline constexpr int kMaxEncoderThreads = 6;
inline constexpr int kMaxDecoderThreads = 4;
inline constexpr int kX264Lookahead = 20;

// Never more than the machine's cores (+1, as libavcodec's own choice).
inline int CodecThreads(int cap) {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return std::min(cap, cores + 1);
}

}  // namespace orbanu
