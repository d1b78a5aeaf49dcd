#include "engine/sound_decode.h"

#include <string>

#include "media/time_text.h"

namespace orbanu {
namespace {

// A leap of the sound's times past this is media skipped, not rounding.
constexpr int64_t kSkippedSoundUs = AV_TIME_BASE / 10;
// The log names this many stretches of skipped sound.
constexpr size_t kSkippedSoundLines = 20;

}  // namespace

void SoundDecode::Init(AVFormatContext* in, int index, const TranscodeJob& job, const CodecBudget& budget,
                       const InputSpan& span, InputTimestamps& timestamps) {
  fromUs_ = span.fromUs;
  Open(in, index, job, span, timestamps, budget.decoderThreads);
}

const char* SoundDecode::SetAsideLine() const {
  return "Impossible timing of the sound set aside: it follows on sample by sample.";
}

int64_t SoundDecode::FrameDuration(const AVFrame* frame) const {
  return frame->sample_rate > 0 ? av_rescale_q(frame->nb_samples, {1, frame->sample_rate}, TimeBase()) : 0;
}

// Sound runs on without a break: a stretch that its times leap over (pages
// or clusters the reader passed by as damaged) is media lost, which the
// row may not show; the log says where and how long.
void SoundDecode::Follows(int64_t pts) {
  if (EndOfFrames() == AV_NOPTS_VALUE) return;
  const int64_t fromUs = av_rescale_q(EndOfFrames(), TimeBase(), AV_TIME_BASE_Q);
  const int64_t gapUs = av_rescale_q(pts, TimeBase(), AV_TIME_BASE_Q) - fromUs;
  if (gapUs <= kSkippedSoundUs) return;
  skippedUs_ += gapUs;
  if (++skippedStretches_ > kSkippedSoundLines) return;
  Observer().Log(TLogLevel::llWarning, "Media skipped: the sound leaps from " + DurationText(fromUs_ + fromUs) +
                                           " to " + DurationText(fromUs_ + fromUs + gapUs) + " of the input (" +
                                           SpanText(gapUs) + " not read).");
}

}  // namespace orbanu
