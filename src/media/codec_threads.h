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
// Pictures x264 queues ahead of its lookahead thread for tasks side by side
// (its own choice is the B-frames + 1). Each holds about 3.3 MB at 720p; the
// output is the same, since the lookahead decides only once it has all the
// pictures it plans over.
inline constexpr int kX264SharedSyncLookahead = 2;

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
  int x264SyncLookahead = -1;  // -1: x264's own choice
  // The task's share of the cores.
  int share = 1;
  // Video is encoded on a thread of its own, beside the reading, decoding
  // and filtering, while cores are left over.
  bool encoderThread = false;
  // The codecs' picture planes may take huge pages (a task alone).
  bool hugePages = false;
};

inline CodecBudget CodecBudgetFor(int tasksAtOnce,
                                  int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))) {
  CodecBudget b;
  tasksAtOnce = std::max(tasksAtOnce, 1);
  b.share = std::max(1, cores / tasksAtOnce);
  b.decoderThreads = std::min(kMaxDecoderThreads, b.share);
  b.encoderThreads = std::min(kMaxEncoderThreads, b.share);
  b.x264Lookahead = tasksAtOnce == 1 ? kX264Lookahead : kX264SharedLookahead;
  if (tasksAtOnce > 1) b.x264SyncLookahead = kX264SharedSyncLookahead;
  b.encoderThread = tasksAtOnce < cores;
  b.hugePages = tasksAtOnce == 1;
  return b;
}

// The work of a video lane's two ends, in pictures' pixels per second.
struct VideoWork {
  double decodedPixels = 0;  // input pictures
  bool scaled = false;       // the pictures change size on the way
  double encodedPixels = 0;  // output pictures
  bool x264 = false;
};

// The video decoder's threads. With the encoder on a thread of its own,
// decoding only has to keep ahead of it, so the task's share of the cores
// is split by the work of each end: an x264 picture costs about ten times
// the decoding of one of the same size, other encoders about as much as the
// decoding, and scaling about as much as the decoding. Each decoder thread
// holds pictures of its own (about 6 MB per thread at 720p).
inline int VideoDecoderThreads(const CodecBudget& b, const VideoWork& w) {
  if (!b.encoderThread) return b.decoderThreads;
  const double decode = w.decodedPixels * (w.scaled ? 2.0 : 1.0);
  const double encode = w.encodedPixels * (w.x264 ? 10.0 : 1.0);
  if (decode <= 0 || encode <= 0) return b.decoderThreads;
  const int threads = static_cast<int>(b.share * decode / (decode + encode) + 0.5);
  return std::clamp(threads, 1, b.decoderThreads);
}

}  // namespace orbanu
