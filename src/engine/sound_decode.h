#pragma once
// The decoding of the sound: a frame lasts as long as its samples, and a
// stretch that the sound's times leap over is media skipped, which the log
// says.

#include <cstddef>
#include <cstdint>

#include "engine/decode_stage.h"
#include "media/codec_threads.h"

namespace orbanu {

class SoundDecode final : public DecodeStage {
 public:
  SoundDecode(ITranscodeObserver& observer, int& errorsLogged)
      : DecodeStage(AVMEDIA_TYPE_AUDIO, observer, errorsLogged) {}

  // Opens the decoder of stream `index`; throws EngineError.
  void Init(AVFormatContext* in, int index, const TranscodeJob& job, const CodecBudget& budget, const InputSpan& span,
            InputTimestamps& timestamps);
  // Microseconds of sound that its times leapt over.
  int64_t SkippedUs() const { return skippedUs_; }

 private:
  const char* SetAsideLine() const override;
  int64_t FrameDuration(const AVFrame* frame) const override;
  void Follows(int64_t pts) override;

  int64_t fromUs_ = 0;           // the start time asked for, to say where on the input
  size_t skippedStretches_ = 0;  // logged
  int64_t skippedUs_ = 0;
};

}  // namespace orbanu
