#include "engine/conversion_length.h"

#include <algorithm>
#include <cstddef>

#include "media/time_text.h"

namespace orbanu {
namespace {

// The log names this many files a playlist names that are not converted.
constexpr size_t kRefusedFileLines = 20;
// The last frame, and the encoder's delay that decoders drop but stated
// lengths (MP3's frame count) include.
constexpr int kSoundFrames = 2;
// No more sound than this is ever taken for rounding.
constexpr int64_t kMostSoundUs = AV_TIME_BASE / 10;
// Rates and frames beyond these are no media but a damaged time scale.
constexpr double kSlowestFps = 0.1;
constexpr int64_t kLongestSoundFrameUs = 10 * int64_t{AV_TIME_BASE};
// A last picture's time is not always written.
constexpr int kFewPictures = 3;

// What a whole file's conversion may fall short of its stated length
// without a word: a few pictures of the slower of the two frame rates, or
// two of the longest sound frames. Past that, the media it lacks was
// skipped or never held, which the log says.
int64_t WholeMarginUs(const ConversionEnd& end) {
  double slowest = 0;
  for (double fps : {end.inputFps, end.outputFps})
    if (fps >= kSlowestFps && (slowest == 0 || fps < slowest)) slowest = fps;
  const int64_t pictures = slowest > 0 ? static_cast<int64_t>(kFewPictures * AV_TIME_BASE / slowest) : 0;
  return std::max(pictures, kSoundFrames * std::clamp<int64_t>(end.longestSoundFrameUs, 0, kLongestSoundFrameUs));
}

// What a conversion of a file that shows a cut (or whose reader stopped
// short) may fall short of the stated length and still be whole: the
// rounding of its figures, never a whole picture (half a picture at the
// input's rate, else the output's) nor more than a tenth of a second of
// sound (two of the longest sound frames, for the encoder's delay that a
// stated count includes, up to that).
int64_t CutMarginUs(const ConversionEnd& end) {
  int64_t margin = INT64_MAX;
  const double fps = end.inputFps >= kSlowestFps ? end.inputFps : end.outputFps;
  if (fps >= kSlowestFps) margin = static_cast<int64_t>(AV_TIME_BASE / (2 * fps));
  if (end.longestSoundFrameUs > 0)
    margin = std::min(margin, std::min(kSoundFrames * end.longestSoundFrameUs, kMostSoundUs));
  return margin == INT64_MAX ? 0 : margin;
}

}  // namespace

void ConversionLength::Init(const StatedLength& stated, const InputSpan& span) {
  stated_ = stated;
  fromUs_ = span.fromUs;
  lengthUs_ = span.lengthUs;
  if (lengthUs_ > 0) totalUs_ = lengthUs_;
  else if (stated_.us >= 0) totalUs_ = std::max<int64_t>(0, stated_.us - fromUs_);
}

void ConversionLength::ForgetStated() {
  stated_.us = -1;
  if (lengthUs_ <= 0) totalUs_ = -1;
}

void ConversionLength::Jumped(const InputTimestamps& timestamps) {
  if (stated_.us >= 0) totalUs_ = StatedUs(timestamps);
}

int64_t ConversionLength::StatedUs(const InputTimestamps& timestamps) const {
  int64_t stated =
      std::max<int64_t>(0, stated_.us + timestamps.Offset() - timestamps.Excess() - pastTheMediaUs_ - fromUs_);
  if (lengthUs_ > 0) stated = std::min(stated, lengthUs_);
  return stated;
}

// An input cut short after its header (a broken download) converts what it
// holds; the result and one line say how much of what it claims that was.
// Only a file whose own structures show the cut lost anything: a whole file
// short of its figure shows an imprecise figure. A cut file without a
// figure of its whole length lost what nothing states.
void ConversionLength::CheckEndedEarly(const ConversionEnd& end, TranscodeResult& result,
                                       ITranscodeObserver& observer) const {
  // A length guessed from the bit rate (joined MP3s) states nothing.
  const bool figure = stated_.us >= 0 && !stated_.guessed;
  const int64_t stated = figure ? StatedUs(end.timestamps) : -1;
  result.statedUs = stated;
  // Files a playlist names that could not be read are media not converted.
  const std::vector<std::string>& refused = end.refused;
  for (size_t i = 0; i < refused.size() && i < kRefusedFileLines; ++i)
    observer.Log(TLogLevel::llWarning, "A file the input names is not converted: " + refused[i]);
  if (refused.size() > kRefusedFileLines)
    observer.Log(TLogLevel::llWarning,
                 std::to_string(refused.size() - kRefusedFileLines) + " more files the input names are not converted.");
  // Where the input's reading ended: past what the output holds by the
  // stretches inside that the log has said.
  const int64_t ends = std::max(end.reachedUs, end.soundReachedUs);
  // Where the file shows a cut, or its reader stopped short, only rounding
  // is allowed for.
  const bool shortOfFigure = figure && stated - ends > CutMarginUs(end);
  const bool unread = !refused.empty() || (end.readerStoppedShort && (figure ? shortOfFigure : end.bytesLeftUnread));
  if (!unread && (!stated_.cut || (figure && !shortOfFigure))) {
    // A whole file that holds less than it states (a stretch the reader
    // passed by as damaged, up to its end) finishes, and the log says so.
    if (figure && stated - ends > WholeMarginUs(end))
      observer.Log(TLogLevel::llWarning, "Media skipped: the input ends at " + DurationText(ends) + ", " +
                                             SpanText(stated - ends) + " before its stated duration of " +
                                             DurationText(stated) + ", though its file shows no cut.");
    return;
  }
  result.endedEarly = true;
  // Short of its figure past the margin, or cut where it states none.
  observer.Log(TLogLevel::llWarning, "The input ends at " + DurationText(ends) +
                                         (figure ? ", " + SpanText(stated - ends) +
                                                       " before its stated duration of " + DurationText(stated) + "."
                                         : stated_.cut ? ": its file is cut short."
                                                       : ": the rest of its file could not be read."));
}

}  // namespace orbanu
