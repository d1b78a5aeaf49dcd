#pragma once
// How many threads a codec of one task may use. Tasks already run side by
// side, so the cores are shared out among the tasks running at once: a task
// alone gets a few threads per codec, many tasks one each. Every codec
// thread of x264 holds about 14 MB at 720p and every lookahead picture
// 3.3 MB, so threads beyond the cores only cost memory and switching.

#include <algorithm>
#include <thread>

namespace orbanu {

inline constexpr int kMaxEncoderThreads = 6;
inline constexpr int kMaxDecoderThreads = 4;
// x264's lookahead for a task alone, and for tasks side by side (the same
// preset, profile and bit rate; the rate control plans over fewer pictures).
inline constexpr int kX264Lookahead = 20;
inline constexpr int kX264SharedLookahead = 10;

// Never more than the machine's cores (+1, as libavcodec's own choice).
inline int CodecThreads(int cap) {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return std::min(cap, cores + 1);
}

// The codec settings of one task while `tasksAtOnce` tasks run.
struct CodecBudget {
  int decoderThreads = 1;
  int encoderThreads = 1;
  int x264Lookahead = kX264Lookahead;
  // Video is encoded on a thread of its own, beside the reading, decoding
  // and filtering, while cores are left over.
  bool encoderThread = false;
};

inline CodecBudget CodecBudgetFor(int tasksAtOnce,
                                  int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))) {
  CodecBudget b;
  tasksAtOnce = std::max(tasksAtOnce, 1);
  const int share = std::max(1, cores / tasksAtOnce);
  b.decoderThreads = std::min(kMaxDecoderThreads, share);
  b.encoderThreads = std::min(kMaxEncoderThreads, share);
  b.x264Lookahead = tasksAtOnce == 1 ? kX264Lookahead : kX264SharedLookahead;
  b.encoderThread = tasksAtOnce < cores;
  return b;
}

}  // namespace orbanu
