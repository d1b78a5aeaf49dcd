#include "engine/read_stage.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "file_end/stated_length.h"
#include "media/media_input.h"
#include "media/time_text.h"

namespace orbanu {
namespace {

// Reads failing in a row before the input counts as ended.
constexpr int kReadTries = 16;

}  // namespace

ReadStage::ReadStage(const TranscodeJob& job, RunControl& control, ITranscodeObserver& observer,
                     const DecodedStreams& streams, ConversionLength& length)
    : job_(job), control_(control), observer_(observer), streams_(streams), length_(length) {}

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

void ReadStage::Begin(const std::vector<const AVStream*>& converted) {
  converted_ = converted;
  refusedAtStart_ = RefusedNamedFiles(in_.get()).size();
}

// What the correction let go of is given out first; what the input's
// timestamps did by then is noted before anything more is read, and once
// the reading has ended and nothing is held back, the reading is over.
// Where no stream takes packets any longer, the reading ends as if the
// input did.
ReadStep ReadStage::Work(AVPacket* settled) {
  for (;;) {
    if (Released(settled)) return ReadStep::Packet;
    NoteJumps();
    if (ended_) {
      for (const AVStream* stream : converted_) LogDamage(stream);
      return ReadStep::Ended;
    }
    const ReadStep step = Taken() ? Read() : ReadStep::Ended;
    if (step == ReadStep::Ended) {
      End();
      continue;
    }
    if (step != ReadStep::Packet) return step;
    Settle(read_.get());
    return Released(settled) ? ReadStep::Packet : ReadStep::Again;
  }
}

ReadStep ReadStage::Read() {
  const int err = av_read_frame(in_.get(), read_.get());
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

// A packet of a stream that takes packets goes to the correction in the
// time base it is decoded in; the others are passed by.
void ReadStage::Settle(AVPacket* packet) {
  if (const std::optional<AVRational> timeBase = streams_.TimeBaseOf(packet->stream_index)) {
    ForgetImpossibleDuration(packet);
    const AVStream* stream = in_->streams[packet->stream_index];
    if (av_cmp_q(*timeBase, stream->time_base) != 0) av_packet_rescale_ts(packet, stream->time_base, *timeBase);
    timestamps_->Push(packet, stream, *timeBase);
  }
  av_packet_unref(packet);
}

// A duration past what a 32-bit count holds is a count that went below
// zero (an Ogg page whose end comes before its packets'): the packet's
// length is unknown, and the figures that gave it state no length.
void ReadStage::ForgetImpossibleDuration(AVPacket* packet) {
  if (packet->duration <= INT32_MAX) return;
  packet->duration = 0;
  length_.ForgetStated();
}

// The next packet the correction lets go of whose stream still takes it.
bool ReadStage::Released(AVPacket* settled) {
  while (timestamps_->Pop(settled)) {
    if (streams_.TimeBaseOf(settled->stream_index)) return true;
    av_packet_unref(settled);
  }
  return false;
}

bool ReadStage::Taken() const {
  return std::any_of(converted_.begin(), converted_.end(),
                     [this](const AVStream* stream) { return streams_.TimeBaseOf(stream->index).has_value(); });
}

// The reading has ended: the correction lets go of what it holds back.
void ReadStage::End() {
  ended_ = true;
  timestamps_->End();
}

// The input's timestamps jumped since the last look: the length learns of
// it, and the first few jumps are logged.
void ReadStage::NoteJumps() {
  const int jumps = std::exchange(jumpsSeen_, timestamps_->Jumps());
  const int64_t offset = std::exchange(offsetSeen_, timestamps_->Offset());
  if (jumpsSeen_ == jumps) return;
  length_.Jumped(*timestamps_);
  if (jumps < 5)
    observer_.Log(TLogLevel::llInfo, "The input's timestamps jump by " + std::to_string((offset - offsetSeen_) / 1000) +
                                         " ms; the media after the jump follows on.");
}

std::vector<std::string> ReadStage::RefusedEntries() const {
  std::vector<std::string> refused = RefusedNamedFiles(in_.get());
  refused.erase(refused.begin(),
                refused.begin() + static_cast<std::ptrdiff_t>(std::min(refused.size(), refusedAtStart_)));
  return refused;
}

// One line for a stream whose timestamps jumped on their own.
void ReadStage::LogDamage(const AVStream* stream) {
  const InputTimestamps::Damage damage = timestamps_->DamageOf(stream->index);
  if (damage.retimed == 0 && damage.skipped == 0) return;
  const bool sound = stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO;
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
