#pragma once
// How much media an output holds, measured from the packets written to it
// rather than from the input's times. Pictures reach the end of their
// latest packet. Sound holds its samples from its first packet on: its
// times may stand still (a file whose every packet carries the same time)
// or leap over a stretch the reader passed by as damaged, while the
// samples run on without a break.

#include <cstdint>
#include <vector>

extern "C" {
#include <libavcodec/packet.h>
#include <libavutil/avutil.h>
}

namespace orbanu {

class WrittenLength {
 public:
  // The output's next stream, before any of its packets; its encoder's
  // packets are timed in `timeBase`.
  void AddStream(bool sound, AVRational timeBase);
  // A packet of stream `index` as its encoder gave it. Sound is summed in
  // the encoder's time base (a sample), which the container's coarser one
  // would round at every packet.
  void Add(int index, const AVPacket& packet);
  // Where what the output holds ends, in microseconds on the conversion's
  // time line; 0 before any packet.
  int64_t EndUs() const;
  // The same of the sound alone; 0 without sound.
  int64_t SoundEndUs() const;
  // The earliest packet's time, when before zero (a sound encoder's delay).
  int64_t StartUs() const { return startUs_; }

 private:
  struct Stream {
    bool sound = false;
    AVRational timeBase{1, 1};
    bool counted = true;  // every packet stated its length
    int64_t first = AV_NOPTS_VALUE;  // time of its first packet
    int64_t held = 0;  // the lengths of its packets, summed
    int64_t reach = INT64_MIN;  // end of its latest packet, microseconds
  };
  static int64_t EndOf(const Stream& s);

  std::vector<Stream> streams_;
  int64_t startUs_ = 0;
};

}  // namespace orbanu
