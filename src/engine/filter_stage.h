#pragma once
// The filters of one stream between its decoder and its encoder: decoded
// frames in, frames of the encoder's format out on the encoder's time
// base. When the input's picture or sound changes midway, new filters take
// over from the old ones.

#include <cstdint>

#include "engine/filter_graph.h"
#include "engine/output_plan.h"
#include "engine/transcoder.h"
#include "media/ff_handles.h"

namespace orbanu {

class FilterStage {
 public:
  FilterStage(AVMediaType type, const OutputPlan& plan, ITranscodeObserver& observer);

  // Filters to the plan's pictures in `format`; throws EngineError.
  void InitVideo(const FilterSource& source, AVPixelFormat format);
  // Filters to the plan's sound in `format`; throws EngineError.
  void InitAudio(const FilterSource& source, AVSampleFormat format);
  // Whether the filters take frames of `source`'s shape.
  bool Takes(const FilterSource& source) const { return source == graph_.Source(); }
  // New filters for frames of `source`, once the old ones are closed and
  // what they held is pulled.
  void Rebuild(const FilterSource& source);
  void Work(AVFrame* frame) { graph_.Push(frame); }
  // The input ends at `endPts` (the decoder's time base).
  void Close(int64_t endPts) { graph_.Close(endPts); }
  // True with a frame for the encoder, its time in `encoderTimeBase`.
  bool Pull(AVFrame* frame, AVRational encoderTimeBase);

  // What the video filters give.
  int OutputWidth() const { return graph_.OutputWidth(); }
  int OutputHeight() const { return graph_.OutputHeight(); }
  AVRational OutputSampleAspect() const { return graph_.OutputSampleAspect(); }

 private:
  const AVMediaType type_;
  const OutputPlan& plan_;
  ITranscodeObserver& observer_;
  FilterGraph graph_;
  int encoderFormat_ = -1;  // what the filters deliver to the encoder
  int64_t lastPts_ = AV_NOPTS_VALUE;  // video, the encoder's time base
};

}  // namespace orbanu
