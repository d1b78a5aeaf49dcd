#pragma once
// The decoding of the pictures: a picture lasts as long as it says, or to
// the next, or one picture at its stream's rate; a song's cover is shown
// from the start.

#include <cstdint>

#include "engine/decode_stage.h"
#include "media/codec_threads.h"

namespace orbanu {

class PictureDecode final : public DecodeStage {
 public:
  PictureDecode(ITranscodeObserver& observer, int& errorsLogged)
      : DecodeStage(AVMEDIA_TYPE_VIDEO, observer, errorsLogged) {}

  // Opens the decoder of stream `index`, its threads a share of `budget`
  // by the work of the lane's two ends; throws EngineError.
  void Init(AVFormatContext* in, int index, const TranscodeJob& job, const CodecBudget& budget, const InputSpan& span,
            InputTimestamps& timestamps);
  // A song's cover picture, shown for all of it.
  bool Cover() const { return cover_; }

 private:
  const char* SetAsideLine() const override;
  int64_t UntimedStart() const override;
  void Shape(AVFrame* frame) const override;
  int64_t FrameDuration(const AVFrame* frame) const override;
  VideoWork WorkOf(const AVStream* stream, const TranscodeJob& job) const;

  AVRational outputRate_{0, 1};  // for pictures of no rate of their own
  bool cover_ = false;
};

}  // namespace orbanu
