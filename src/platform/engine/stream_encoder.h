#pragma once
// One output stream's encoder, as the pipeline drives it: frames in,
// packets out, with the send/receive rules of libavcodec.

#include <memory>
#include <string>

#include "platform/media/ff_handles.h"
#include "platform/engine/output_plan.h"

namespace orbanu {

class IStreamEncoder {
 public:
  virtual ~IStreamEncoder() = default;
  // One frame, or nullptr to flush.
  virtual int Send(const AVFrame* frame) = 0;
  // 0 with a packet (timestamps in TimeBase()), AVERROR(EAGAIN) when it needs
  // more input, AVERROR_EOF when flushed.
  virtual int Receive(AVPacket* packet) = 0;
  virtual AVRational TimeBase() const = 0;
  // Samples per audio frame the encoder requires; 0 when any count works.
  virtual int FrameSize() const = 0;
  virtual int CopyParameters(AVCodecParameters* par) const = 0;
};

// The format the video filters must deliver to the encoder.
struct TVideoInputFormat {
  int width = 0;  // what the filters give, which the user's own may change
  int height = 0;
  AVPixelFormat pixelFormat = AV_PIX_FMT_NONE;
  AVRational sampleAspect{0, 1};
};

// 8-bit 4:2:0 when the encoder takes it, else the format nearest to the
// decoder's that it takes.
AVPixelFormat ChooseEncoderPixelFormat(const TEncoderChoice& enc, AVPixelFormat decoded);
// Sample format for an encoder, preferring the decoder's own.
AVSampleFormat ChooseEncoderSampleFormat(const TEncoderChoice& enc, AVSampleFormat decoded);

// Opens the encoder of a planned stream; null with `error` on failure.
std::unique_ptr<IStreamEncoder> OpenVideoEncoder(const TVideoPlan& plan, const TVideoInputFormat& input,
                                                 bool globalHeader, std::string& error);
std::unique_ptr<IStreamEncoder> OpenAudioEncoder(const TAudioPlan& plan, AVSampleFormat sampleFormat,
                                                 bool globalHeader, std::string& error);

}  // namespace orbanu
