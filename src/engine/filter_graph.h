#pragma once
// The filters between a decoder and an encoder: frame rate, scaling, aspect,
// pixel format and the user's own filters for video; resampling, channel
// layout, sample format and volume for audio.

#include <string>

#include "media/ff_handles.h"
#include "engine/output_plan.h"

namespace orbanu {

// What enters a graph: decoded frames of this shape, timestamps in timeBase.
struct FilterSource {
  AVRational timeBase{1, 1};
  int width = 0;  // video
  int height = 0;
  int pixelFormat = -1;  // AVPixelFormat, or AVSampleFormat for audio
  AVRational sampleAspect{0, 1};
  AVRational frameRate{0, 1};  // the stream's picture rate; {0,1}: unknown
  int sampleRate = 0;  // audio
  int channels = 0;
  uint64_t channelMask = 0;  // 0: the default layout for the channel count

  static FilterSource Of(const AVCodecContext* dec, AVRational timeBase);
  static FilterSource Of(const AVFrame* frame, AVRational timeBase);
  // Same shape: the graph built for one takes the other's frames.
  bool operator==(const FilterSource& o) const;
};

class FilterGraph {
 public:
  // Every step throws EngineError on failure.
  // Video to `plan`'s size and rate in `pixelFormat`. A source of unknown
  // rate keeps the rate of the one before (a change of picture size midway).
  void BuildVideo(const FilterSource& source, const VideoPlan& plan, AVPixelFormat pixelFormat);
  // Audio to `plan`'s rate and channels in `sampleFormat`.
  void BuildAudio(const FilterSource& source, const AudioPlan& plan, AVSampleFormat sampleFormat);
  const FilterSource& Source() const { return input_; }
  // The filters and their links, to see how much work each does.
  const AVFilterGraph* Graph() const { return graph_.get(); }

  void Push(AVFrame* frame);
  // Ends the input at `endPts` (source time base), the end of the last
  // frame, so that the frame rate filter gives the last picture its whole
  // display time; AV_NOPTS_VALUE when unknown. Sound of another rate is
  // followed by a little silence, cut off again at `endPts`: the resampler
  // keeps back the end of what it gets (all of a sound of a few samples).
  void Close(int64_t endPts);
  // True with a frame; false when the graph needs more input or has ended.
  bool Pull(AVFrame* frame);
  AVRational OutputTimeBase() const;
  AVRational OutputSampleAspect() const;
  int OutputWidth() const;
  int OutputHeight() const;

 private:
  void NewGraph();
  void Link(const std::string& description);
  // Pushes silence from `endPts` on; returns where it ends.
  int64_t PushSilence(int64_t endPts);

  FilterSource input_;
  ff::GraphPtr graph_;
  AVFilterContext* source_ = nullptr;
  AVFilterContext* sink_ = nullptr;
  int outputRate_ = 0;  // of sound
  int64_t cutAt_ = AV_NOPTS_VALUE;  // the end of the sound, in the sink's time base
};

}  // namespace orbanu
