#pragma once
// The reading of a conversion's input: opened, sought to the start time
// asked for, and read packet by packet; the packets of the streams decoded
// given out with their times settled (rescaled, corrected, and what their
// times did logged); and how the reading ended.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/conversion_length.h"
#include "engine/conversion_stages.h"
#include "engine/input_timestamps.h"
#include "engine/transcoder.h"
#include "media/engine_error.h"
#include "media/ff_handles.h"

namespace orbanu {

enum class ReadStep {
  Packet,  // a packet whose times are settled, to be decoded
  Again,  // nothing this time: read again
  Ended,  // the input has ended, or no stream takes packets any longer
  Stopped,  // the run was stopped during the read
};

// The streams a conversion decodes, as the read stage asks after them.
class DecodedStreams {
 public:
  virtual ~DecodedStreams() = default;
  // The time base in which the packets of stream `index` are decoded; none
  // while the stream takes no packets (not converted, or its part has
  // ended).
  virtual std::optional<AVRational> TimeBaseOf(int index) const = 0;
};

class ReadStage {
 public:
  // `length` learns what the packets' times say of the input's length.
  ReadStage(const TranscodeJob& job, RunControl& control, ITranscodeObserver& observer, const DecodedStreams& streams,
            ConversionLength& length);

  // Opens the input and seeks to the start time; throws RunStopped or
  // EngineError.
  void Init();
  // The conversion starts with the streams `converted`, in the order their
  // damage is logged; files the input named up to now that were refused
  // belong to its opening, not to the media it lost.
  void Begin(const std::vector<const AVStream*>& converted);
  // Gives the next packet whose times are settled into `settled` (empty),
  // only of a stream that takes packets. Ended comes once, when the
  // correction has let go of everything; the damage of the streams' times
  // is then logged.
  ReadStep Work(AVPacket* settled);

  AVFormatContext* Input() const { return in_.get(); }
  InputTimestamps& Timestamps() { return *timestamps_; }
  const InputTimestamps& Timestamps() const { return *timestamps_; }
  const InputSpan& Span() const { return span_; }
  // The reader could read no further: an error ended it, or it was sent
  // past the file's end.
  bool ReaderStoppedShort() const { return readerStoppedShort_; }
  // An error ended it before the file's last bytes.
  bool BytesLeftUnread() const { return bytesLeftUnread_; }

  // Why each file the input named since the conversion started was refused.
  std::vector<std::string> RefusedEntries() const;
  EngineError StartPastEnd(int64_t from) const;

 private:
  ReadStep Read();
  bool ReadFailed(int err);
  void ReadOn();
  void Settle(AVPacket* packet);
  void ForgetImpossibleDuration(AVPacket* packet);
  bool Released(AVPacket* settled);
  bool Taken() const;
  void End();
  void NoteJumps();
  void LogDamage(const AVStream* stream);

  const TranscodeJob& job_;
  RunControl& control_;
  ITranscodeObserver& observer_;
  const DecodedStreams& streams_;
  ConversionLength& length_;
  ff::InputPtr in_;
  std::optional<InputTimestamps> timestamps_;
  InputSpan span_;
  std::vector<const AVStream*> converted_;
  ff::PacketPtr read_ = ff::MakePacket();  // as read, to its settling
  bool ended_ = false;  // of the reading: the correction holds the rest
  int jumpsSeen_ = 0;  // of the input's timestamps, logged
  int64_t offsetSeen_ = 0;
  int failedReads_ = 0;  // in a row, since the last packet
  int firstReadError_ = 0;  // of those
  int skippedReads_ = 0;  // failed reads followed by a packet
  bool readerStoppedShort_ = false;
  bool bytesLeftUnread_ = false;
  size_t refusedAtStart_ = 0;
};

}  // namespace orbanu
