#pragma once
// The filters between a decoder and an encoder: frame rate, scaling, aspect,
// pixel format and the user's own filters for video; resampling, channel
// layout, sample format, volume and frame size for audio.

#include <string>

#include "platform/engine/ff_handles.h"
#include "platform/engine/output_plan.h"

namespace orbanu {

class FilterGraph {
 public:
  // Video from the decoder `dec` (timestamps in `timeBase`) to `plan`'s size
  // and rate in `pixelFormat`.
  bool BuildVideo(const AVCodecContext* dec, AVRational timeBase, const TVideoPlan& plan, AVPixelFormat pixelFormat,
                  std::string& error);
  // Audio from `dec` (timestamps in `timeBase`) to `plan`'s rate and channels in `sampleFormat`.
  bool BuildAudio(const AVCodecContext* dec, AVRational timeBase, const TAudioPlan& plan, AVSampleFormat sampleFormat, std::string& error);
  // Every frame that leaves the graph has exactly this many samples (the
  // last may be shorter).
  void SetAudioFrameSize(int samples);

  // A frame, or nullptr at the end of the input.
  int Push(AVFrame* frame);
  // 0 with a frame, AVERROR(EAGAIN), or AVERROR_EOF.
  int Pull(AVFrame* frame);
  AVRational OutputTimeBase() const;
  AVRational OutputSampleAspect() const;

 private:
  bool Link(const std::string& description, std::string& error);

  ff::GraphPtr graph_;
  AVFilterContext* source_ = nullptr;
  AVFilterContext* sink_ = nullptr;
};

}  // namespace orbanu
