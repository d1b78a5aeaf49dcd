#include "engine/picture_limits.h"

#include <cstdio>

#include "engine/memory_limit.h"
#include "media/engine_error.h"

namespace orbanu {
namespace {

// The largest width and height that the encoder's bitstream can state.
// Others store them in 16 bits, as most containers do.
int LargestSide(const EncoderChoice& encoder) {
  switch (encoder.id) {
    case AV_CODEC_ID_MPEG1VIDEO: return 4095;
    case AV_CODEC_ID_MPEG2VIDEO: return 16383;
    case AV_CODEC_ID_MPEG4: return 8191;  // also XviD
    case AV_CODEC_ID_H264: return 16384;  // x264
    case AV_CODEC_ID_VP8: return 16383;
    default: return 65535;
  }
}

// Bytes per pixel that a task alone holds (the most threads; for x264 see
// below), measured as
// the peak resident memory of the conversion driver on 8 cores, less the
// same run with a 320x240 output for the decoder's part, over 40-75
// pictures (x264 fills its look-ahead):
//
//   decoder, per input pixel      1920x1080  3840x2160  4000x4000  7680x4320
//     H.264 (3 references)             20         13          -          -
//     MJPEG (each picture alone)        -          -        2.2        2.6
//   encoder, per output pixel
//     x264                            176        157        170        164
//     VP8                              42         46         46         46
//     MPEG-4 / MPEG-2                  29 / 26    32 / 29    33 / 30    33 / 30
//     MPEG-1                           26          -         15          -
//     XviD                             37          -         41          -
//     WMV 8, FLV, MS MPEG-4 (1 thread) 10         14         16         13
//
// The estimate below is 1.1 to 1.9 times these peaks at every size.
// A 16000x16000 MJPEG input made 320x240 by x264 peaked at 0.83 GB. An
// H.264 decoder may keep up to 16 reference pictures, so it counts 16, as
// does a decoder with a picture per thread.
constexpr uint64_t kDecoderBytesPerPixel = 24;
constexpr uint64_t kOneByOneDecoderBytesPerPixel = 4;
// What a task with video holds whatever its size: codec state, thread
// stacks, queues, and the codec libraries' pages a first task brings in
// (15-20 MB measured at 1280x720).
constexpr uint64_t kTaskBytes = 32ull * 1024 * 1024;

// x264 holds, per output pixel, some pictures whatever its threads, more
// for every frame thread, one for every picture it plans over (its
// lookahead and the pictures queued ahead of that), the pictures queued for
// its own thread, and, with huge pages, planes rounded up to 2 MB. Tasks
// side by side get fewer threads each (CodecBudgetFor), so each holds less.
// Measured with the conversion driver on 8 cores, H.264 to x264 at the
// same size, the peak less the driver's own, per task and per pixel
// (decoder and encoder together):
//
//   tasks at once (x264 threads)     1 (6)   2 (4)   4 (2)   8 (1)
//     1280x720 and 1920x1080 apart     196     127     106      85
//     what each task holds besides    17 MB   13 MB   11 MB    9 MB
//
// The estimate below (decoder's part included) is 1.2 to 1.3 times these.
constexpr uint64_t kX264Bytes = 24;
constexpr uint64_t kX264ThreadBytes = 12;
constexpr uint64_t kX264PlannedPictureBytes = 4;
constexpr uint64_t kX264QueuedBytes = 8;
constexpr uint64_t kX264HugePageBytes = 16;
// x264's own choice of pictures queued ahead of its lookahead: its B-frames
// + 1.
constexpr int kX264OwnSyncLookahead = 4;

uint64_t X264BytesPerPixel(const CodecBudget& budget) {
  const int sync = budget.x264SyncLookahead >= 0 ? budget.x264SyncLookahead : kX264OwnSyncLookahead;
  return kX264Bytes + kX264ThreadBytes * static_cast<uint64_t>(budget.encoderThreads) +
         kX264PlannedPictureBytes * static_cast<uint64_t>(budget.x264Lookahead + sync) +
         (budget.encoderThread ? kX264QueuedBytes : 0) + (budget.hugePages ? kX264HugePageBytes : 0);
}

uint64_t EncoderBytesPerPixel(const EncoderChoice& encoder, const CodecBudget& budget) {
  if (encoder.name == "libx264") return X264BytesPerPixel(budget);
  if (encoder.name == "libxvid") return 48;
  switch (encoder.id) {
    case AV_CODEC_ID_MPEG2VIDEO:
    case AV_CODEC_ID_MPEG4:
    case AV_CODEC_ID_H263: return 36;
    case AV_CODEC_ID_MPEG1VIDEO: return 28;
    case AV_CODEC_ID_FLV1:
    case AV_CODEC_ID_WMV1:
    case AV_CODEC_ID_WMV2:
    case AV_CODEC_ID_MSMPEG4V2:
    case AV_CODEC_ID_MSMPEG4V3: return 20;
    default: return 48;  // VP8 46 measured; the rest as the largest
  }
}

}  // namespace

void CheckPictureSize(const EncoderChoice& encoder, int width, int height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  const int most = LargestSide(encoder);
  if (width > most || height > most)
    throw EngineError("The picture size " + size + " is larger than " + encoder.name + " can encode (at most " +
                      std::to_string(most) + "x" + std::to_string(most) + ").",
                      ErrorKind::PictureTooLarge);
  if (encoder.id == AV_CODEC_ID_MPEG2VIDEO && (width % 4096 == 0 || height % 4096 == 0))
    throw EngineError("The picture size " + size + " cannot be encoded by " + encoder.name +
                      ": a side may not be a multiple of 4096.",
                      ErrorKind::PictureTooLarge);
}

uint64_t PictureMemory(const VideoSummary& input, bool video, const EncoderChoice& encoder, int width, int height,
                       const CodecBudget& budget) {
  if (!video) return 0;
  const uint64_t in = static_cast<uint64_t>(input.width) * static_cast<uint64_t>(input.height);
  const uint64_t out = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  const uint64_t perIn = input.decodedOneByOne ? kOneByOneDecoderBytesPerPixel : kDecoderBytesPerPixel;
  return kTaskBytes + in * perIn + out * EncoderBytesPerPixel(encoder, budget);
}

uint64_t MemoryForTasks() { return MemoryForProcess() / 4 * 3; }

std::string MemoryText(uint64_t bytes) {
  char buf[32];
  constexpr double kMB = 1024.0 * 1024.0;
  if (bytes >= 1024ull * 1024 * 1024)
    std::snprintf(buf, sizeof buf, "%.1f GB", static_cast<double>(bytes) / (kMB * 1024.0));
  else
    std::snprintf(buf, sizeof buf, "%.0f MB", static_cast<double>(bytes) / kMB);
  return buf;
}

}  // namespace orbanu
