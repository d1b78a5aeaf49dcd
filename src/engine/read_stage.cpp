#include "engine/read_stage.h"

#include <algorithm>

#include "file_end/stated_length.h"
#include "media/media_input.h"
#include "media/time_text.h"

namespace orbanu {
namespace {

// Reads failing in a row before the input counts as ended.
constexpr int kReadTries = 16;

}  // namespace

ReadStage::ReadStage(const TranscodeJob& job, RunControl& control, ITranscodeObserver& observer)
    : job_(job), control_(control), observer_(observer) {}

void ReadStage::Init() {
  InputOpenOptions options;
  options.formatName = job_.input.FileFormat;
  options.stopped = [this] { return control_.Stopped(); };
  try {
    in_ = OpenMediaInput(job_.input.FileName, options);
  } catch (const EngineError&) {
    if (control_.Stopped()) throw RunStopped{};
    throw;
  }
  timestamps_.emplace(InputTimestamps::Discontinuous(in_.get()), job_.output.CopyTimestamp);
  if (in_->start_time != AV_NOPTS_VALUE) span_.startUs = in_->start_time;
  int64_t from = job_.input.TimeStart != kTimeNotSet ? job_.input.TimeStart : job_.output.TimeStart;
  if (from == kTimeNotSet || from < 0) from = 0;
  int64_t length = job_.input.TimeLength;
  if (job_.output.TimeLength != kTimeNotSet && (length == kTimeNotSet || job_.output.TimeLength < length))
    length = job_.output.TimeLength;
  if (from > 0 && in_->duration > 0 && from >= in_->duration) throw StartPastEnd(from);
  if (from > 0) {
    const int64_t at = span_.startUs + from;
    if (avformat_seek_file(in_.get(), -1, INT64_MIN, at, at, 0) < 0)
      observer_.Log(TLogLevel::llWarning, "Cannot seek to the start time; converting from the beginning.");
  }
  span_.startUs += from;
  span_.fromUs = from;
  span_.trimStart = from > 0;
  if (length != kTimeNotSet && length > 0) span_.lengthUs = length;
}

ReadStep ReadStage::Work(AVPacket* packet) {
  const int err = av_read_frame(in_.get(), packet);
  if (err == AVERROR(EAGAIN)) return ReadStep::Again;
  if (err < 0) {
    if (control_.Stopped()) return ReadStep::Stopped;  // the read was broken off
    return ReadFailed(err) ? ReadStep::Ended : ReadStep::Again;
  }
  ReadOn();
  return ReadStep::Packet;
}

// A read that failed: false while the reader may deliver what follows
// (FFmpeg's MP4 reader fails once at a chunk it cannot reach and reads on
// when asked again), true when the input has ended. A reader that fails
// kReadTries times in a row has ended; one sent past the file's end, or
// failing otherwise than at its end, could not read further.
bool ReadStage::ReadFailed(int err) {
  if (failedReads_ == 0) firstReadError_ = err;
  if (++failedReads_ < kReadTries) return false;
  const int64_t size = in_->pb ? avio_size(in_->pb) : -1;
  readerStoppedShort_ = firstReadError_ != AVERROR_EOF || (size > 0 && avio_tell(in_->pb) > size);
  bytesLeftUnread_ = firstReadError_ != AVERROR_EOF && size > 0 && EndsBeforeTheFileEnd(avio_tell(in_->pb), size);
  if (firstReadError_ != AVERROR_EOF)
    observer_.Log(TLogLevel::llWarning, "Read error, ending the input: " + ff::ErrorText(firstReadError_));
  return true;
}

// A packet came: what failed before it was skipped.
void ReadStage::ReadOn() {
  if (failedReads_ == 0) return;
  if (++skippedReads_ <= 5)
    observer_.Log(TLogLevel::llWarning,
                  "Unreadable data skipped (" + ff::ErrorText(firstReadError_) + "); the input is read on.");
  failedReads_ = 0;
}

void ReadStage::MarkConversionStart() { refusedAtStart_ = RefusedNamedFiles(in_.get()).size(); }

std::vector<std::string> ReadStage::RefusedEntries() const {
  std::vector<std::string> refused = RefusedNamedFiles(in_.get());
  refused.erase(refused.begin(),
                refused.begin() + static_cast<std::ptrdiff_t>(std::min(refused.size(), refusedAtStart_)));
  return refused;
}

void ReadStage::LogDamage(int index, AVMediaType type) {
  const InputTimestamps::Damage damage = timestamps_->DamageOf(index);
  if (damage.retimed == 0 && damage.skipped == 0) return;
  const bool sound = type == AVMEDIA_TYPE_AUDIO;
  const std::string what = sound ? "sound" : "pictures";
  const std::string jump = std::string(" jump while the ") + (sound ? "pictures run" : "sound runs") + " on; ";
  const std::string moved = std::to_string(damage.retimed) + " packets moved to follow on.";
  observer_.Log(TLogLevel::llWarning,
                damage.skipped > 0 ? "Damaged " + what + " skipped: " + (sound ? "its" : "their") + " timestamps" +
                                         jump + std::to_string(damage.skipped) + " packets skipped, " + moved
                                   : "Damaged timestamps of the " + what + " skipped: they" + jump + moved);
}

EngineError ReadStage::StartPastEnd(int64_t from) const {
  return EngineError("The start time " + DurationText(from) + " is past the end of " + job_.input.FileName +
                     (in_->duration > 0 ? " (" + DurationText(in_->duration) + ")." : "."),
                     ErrorKind::StartPastEnd);
}

}  // namespace orbanu
