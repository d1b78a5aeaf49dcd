#pragma once
// The reading of a conversion's input: opened, sought to the start time
// asked for, and read packet by packet; the timestamp correction that every
// packet passes on its way to a decoder; and how the reading ended.

#include <optional>
#include <string>
#include <vector>

#include "engine/conversion_stages.h"
#include "engine/input_timestamps.h"
#include "engine/transcoder.h"
#include "media/engine_error.h"
#include "media/ff_handles.h"

namespace orbanu {

enum class ReadStep {
  Packet,  // a packet, to be decoded
  Again,  // nothing this time: read again
  Ended,  // the input has ended
  Stopped,  // the run was stopped during the read
};

class ReadStage {
 public:
  ReadStage(const TranscodeJob& job, RunControl& control, ITranscodeObserver& observer);

  // Opens the input and seeks to the start time; throws RunStopped or
  // EngineError.
  void Init();
  ReadStep Work(AVPacket* packet);
  // The input has ended: the correction lets go of what it holds back.
  void Close() { timestamps_->End(); }

  AVFormatContext* Input() const { return in_.get(); }
  InputTimestamps& Timestamps() { return *timestamps_; }
  const InputTimestamps& Timestamps() const { return *timestamps_; }
  const InputSpan& Span() const { return span_; }
  // The reader could read no further: an error ended it, or it was sent
  // past the file's end.
  bool ReaderStoppedShort() const { return readerStoppedShort_; }
  // An error ended it before the file's last bytes.
  bool BytesLeftUnread() const { return bytesLeftUnread_; }

  // Files the input named up to now that were refused belong to its
  // opening, not to the media it lost.
  void MarkConversionStart();
  // Why each file the input named since the conversion started was refused.
  std::vector<std::string> RefusedEntries() const;
  // One line for the stream `index` when its timestamps jumped on their own.
  void LogDamage(int index, AVMediaType type);
  EngineError StartPastEnd(int64_t from) const;

 private:
  bool ReadFailed(int err);
  void ReadOn();

  const TranscodeJob& job_;
  RunControl& control_;
  ITranscodeObserver& observer_;
  ff::InputPtr in_;
  std::optional<InputTimestamps> timestamps_;
  InputSpan span_;
  int failedReads_ = 0;  // in a row, since the last packet
  int firstReadError_ = 0;  // of those
  int skippedReads_ = 0;  // failed reads followed by a packet
  bool readerStoppedShort_ = false;
  bool bytesLeftUnread_ = false;
  size_t refusedAtStart_ = 0;
};

}  // namespace orbanu
