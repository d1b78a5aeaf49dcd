#pragma once
// Times for the packets of streams whose header's timing the input set
// aside (TimesSetAside: pictures stated days apart beside a few seconds of
// sound, sound squeezed into microseconds): such a packet comes at the time
// at which the one before it ends, pictures one picture long, sound as many
// samples as it holds, counted from the start of the file. The conversion
// sets the same streams aside, so the preview plays what it will write.

#include <cstdint>
#include <map>

#include "media/ff_handles.h"

namespace orbanu {

class CountedTimes {
 public:
  CountedTimes() = default;
  // `startTime`: microseconds at which the file starts; `pictureDuration`:
  // of one picture of `videoIndex`.
  CountedTimes(AVFormatContext* in, int videoIndex, int audioIndex, int64_t startTime, int64_t pictureDuration);

  // Whether any stream played is counted: their times are known only by
  // reading from the start.
  bool Any() const { return !next_.empty(); }
  bool Counted(int stream) const { return next_.count(stream) != 0; }
  // The time base of the stream's packets as they leave Place.
  AVRational TimeBase(const AVStream* st) const;
  // Gives a packet of a counted stream its time, in microseconds; leaves
  // others alone.
  void Place(AVPacket* packet);
  // Reading starts again from the start of the file.
  void Restart();

 private:
  int64_t DurationOf(const AVPacket* packet) const;

  const AVFormatContext* in_ = nullptr;
  int64_t start_ = 0;
  int64_t pictureDuration_ = 0;
  std::map<int, int64_t> next_;  // per counted stream: where its next packet starts
};

}  // namespace orbanu
