#pragma once
// One output stream's encoder, as the pipeline drives it: frames in,
// packets out, with the send/receive rules of libavcodec.

#include <memory>
#include <string>

#include "media/codec_threads.h"
#include "media/ff_handles.h"
#include "engine/output_plan.h"

namespace orbanu {

class IStreamEncoder {
 public:
  virtual ~IStreamEncoder() = default;
  // Failures throw EngineError.
  // One frame, or nullptr to flush.
  virtual void Send(const AVFrame* frame) = 0;
  // True with a packet (timestamps in TimeBase()); false when it needs more
  // input or has been flushed.
  virtual bool Receive(AVPacket* packet) = 0;
  virtual AVRational TimeBase() const = 0;
  // Samples per audio frame the encoder requires; 0 when any count works.
  virtual int FrameSize() const = 0;
  virtual void CopyParameters(AVCodecParameters* par) const = 0;
};

// The format the video filters must deliver to the encoder.
struct VideoInputFormat {
  int width = 0;  // what the filters give, which the user's own may change
  int height = 0;
  AVPixelFormat pixelFormat = AV_PIX_FMT_NONE;
  AVRational sampleAspect{0, 1};
};

// 8-bit 4:2:0 when the encoder takes it, else the format nearest to the
// decoder's that it takes.
AVPixelFormat ChooseEncoderPixelFormat(const EncoderChoice& enc, AVPixelFormat decoded);
// Sample format for an encoder, preferring the decoder's own.
AVSampleFormat ChooseEncoderSampleFormat(const EncoderChoice& enc, AVSampleFormat decoded);

// Opens the encoder of a planned stream; throws EngineError.
std::unique_ptr<IStreamEncoder> OpenVideoEncoder(const VideoPlan& plan, const VideoInputFormat& input,
                                                 bool globalHeader, const CodecBudget& budget);
std::unique_ptr<IStreamEncoder> OpenAudioEncoder(const AudioPlan& plan, AVSampleFormat sampleFormat,
                                                 bool globalHeader, const CodecBudget& budget);

}  // namespace orbanu
