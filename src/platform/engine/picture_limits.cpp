#include "platform/engine/picture_limits.h"

#include <cstdio>

#include "platform/engine/memory_limit.h"
#include "platform/media/engine_error.h"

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

// Bytes per pixel that a conversion holds, measured with the libraries
// (peak memory over pixels, H.264 input on 8 cores): the decoder keeps
// about 20 pictures (reference and threads), x264 about 100 (look-ahead,
// threads), the other encoders about 20.
constexpr uint64_t kDecoderBytesPerPixel = 32;
constexpr uint64_t kX264BytesPerPixel = 160;
constexpr uint64_t kEncoderBytesPerPixel = 32;

}  // namespace

void CheckPictureSize(const EncoderChoice& encoder, int width, int height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  const int most = LargestSide(encoder);
  if (width > most || height > most)
    throw EngineError("The picture size " + size + " is larger than " + encoder.name + " can encode (at most " +
                      std::to_string(most) + "x" + std::to_string(most) + ").");
  if (encoder.id == AV_CODEC_ID_MPEG2VIDEO && (width % 4096 == 0 || height % 4096 == 0))
    throw EngineError("The picture size " + size + " cannot be encoded by " + encoder.name +
                      ": a side may not be a multiple of 4096.");
}

uint64_t PictureMemory(const VideoSummary& input, bool video, const EncoderChoice& encoder, int width, int height) {
  if (!video) return 0;
  const uint64_t in = static_cast<uint64_t>(input.width) * static_cast<uint64_t>(input.height);
  const uint64_t out = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  const uint64_t perOut = encoder.name == "libx264" ? kX264BytesPerPixel : kEncoderBytesPerPixel;
  return in * kDecoderBytesPerPixel + out * perOut;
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
