#include "engine/conversion_length.h"

#include <algorithm>
#include <cstddef>

#include "media/time_text.h"

namespace orbanu {
namespace {

// The log names this many files a playlist names that are not converted.
constexpr size_t kRefusedFileLines = 20;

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
void ConversionLength::CheckEndedEarly(TranscodeResult& result, int64_t reached, const ReadEnd& read,
                                       const InputTimestamps& timestamps, int64_t wholeMarginUs,
                                       int64_t cutMarginUs, ITranscodeObserver& observer) const {
  // A length guessed from the bit rate (joined MP3s) states nothing.
  const bool figure = stated_.us >= 0 && !stated_.guessed;
  const int64_t stated = figure ? StatedUs(timestamps) : -1;
  result.statedUs = stated;
  // Files a playlist names that could not be read are media not converted.
  const std::vector<std::string>& refused = read.refused;
  for (size_t i = 0; i < refused.size() && i < kRefusedFileLines; ++i)
    observer.Log(TLogLevel::llWarning, "A file the input names is not converted: " + refused[i]);
  if (refused.size() > kRefusedFileLines)
    observer.Log(TLogLevel::llWarning,
                 std::to_string(refused.size() - kRefusedFileLines) + " more files the input names are not converted.");
  // Where the input's reading ended: past what the output holds by the
  // stretches inside that the log has said.
  const int64_t ends = std::max(reached, read.soundReachedUs);
  // Where the file shows a cut, or its reader stopped short, only rounding
  // is allowed for.
  const bool shortOfFigure = figure && stated - ends > cutMarginUs;
  const bool unread = !refused.empty() || (read.readerStoppedShort && (figure ? shortOfFigure : read.bytesLeftUnread));
  if (!unread && (!stated_.cut || (figure && !shortOfFigure))) {
    // A whole file that holds less than it states (a stretch the reader
    // passed by as damaged, up to its end) finishes, and the log says so.
    if (figure && stated - ends > wholeMarginUs)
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
