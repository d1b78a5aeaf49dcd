#pragma once
// What encoders and containers accept, and the nearest accepted value when
// a request does not fit.

#include <cstdint>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace orbanu {

// An encoder as the engine uses it: a libavcodec encoder or our own AMR-NB
// encoder on opencore-amrnb (then `codec` is null).
struct EncoderChoice {
  std::string name;
  AVCodecID id = AV_CODEC_ID_NONE;
  const AVCodec* codec = nullptr;
  bool ownAmrNb = false;
  bool valid() const { return codec || ownAmrNb; }
};

inline constexpr const char* kOwnAmrNbName = "libopencore_amrnb";

// The catalog's encoder name as the engine resolves it: "libfaac" is the
// native "aac"; "libopencore_amrnb" is our own. Invalid when none exists.
EncoderChoice FindEncoderByName(const std::string& catalogName, AVMediaType type);
// The encoder for a codec id (our own for AMR-NB).
EncoderChoice FindEncoderForCodec(AVCodecID id);

// The container's own codec for a stream type; none for audio-only
// containers asked for video (their video slot is for cover pictures).
AVCodecID ContainerDefaultCodec(const AVOutputFormat* fmt, AVMediaType type);
bool ContainerCarries(const AVOutputFormat* fmt, AVCodecID id);
bool IsAudioOnlyContainer(const AVOutputFormat* fmt);

int NearestSampleRate(const EncoderChoice& enc, const AVOutputFormat* fmt, int wanted);
int NearestChannelCount(const EncoderChoice& enc, int wanted);
AVRational NearestFrameRate(const EncoderChoice& enc, AVRational wanted);
// Makes the size one that the encoder accepts (even, or H.263's fixed sizes).
void FitFrameSize(const EncoderChoice& enc, int& width, int& height);
// Bitrate the encoder accepts nearest to `wanted` (MP2 has a fixed table).
int64_t NearestAudioBitrate(const EncoderChoice& enc, int sampleRate, int64_t wanted);

}  // namespace orbanu
