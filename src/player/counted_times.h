#pragma once
// Times for the packets of the streams played. Streams whose header's
// timing the input set aside (TimesSetAside: pictures faster than any or
// stated days apart beside a few seconds of sound, sound squeezed into
// microseconds) are counted: a packet comes at the time at which the one
// before it ends, pictures one picture long, sound as many samples as it
// holds, from the start of the file. In a format whose clock does not jump,
// a time more than 30 hours off the time its packet is due (where the one
// before ends; the first, at the start of the file: an FLV tag's largest)
// is no time either: the packet comes when due. The
// conversion sets such times aside too, so the preview plays the file as
// it will be converted.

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
  bool Any() const;
  // The time base of the stream's packets as they leave Place.
  AVRational TimeBase(const AVStream* st) const;
  // Gives a packet of a counted stream its time, in microseconds, and one
  // of another stream whose time is no time the time it follows on at.
  void Place(AVPacket* packet);
  // Reading goes on elsewhere (a seek) near `from`, in microseconds: from
  // the start of the file when any stream is counted.
  void Restart(int64_t from);

 private:
  struct Stream {
    bool counted = false;
    int64_t next = AV_NOPTS_VALUE;  // microseconds at which its next packet is due
  };
  int64_t DurationOf(const AVPacket* packet) const;
  void PlaceAt(AVPacket* packet, int64_t at) const;

  const AVFormatContext* in_ = nullptr;
  int64_t start_ = 0;
  int64_t pictureDuration_ = 0;
  bool continuous_ = false;
  std::map<int, Stream> streams_;
};

}  // namespace orbanu
