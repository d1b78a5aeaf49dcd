#pragma once
// The input's packet timestamps made fit for a conversion, before decoding.
//
// Formats whose timestamps may jump (transport and program streams, Ogg:
// joined recordings, a clock reset, a damaged timestamp) are read as one
// media: a jump of more than kJumpLimit between the time a stream's packet
// was due and the time it says, or any step back, moves the rest of the
// input by that much, so the output's length follows the media. In other
// formats only a step back beyond kJumpLimit (and the pictures a coder may
// reorder) does so, and a timestamp wildly off (kWildLimit) its stream's,
// or for a stream's first packet the others', is dropped.
// Forward, a packet jumps only when it lands that far past all the input
// has reached: pictures shown for a while as the sound goes on (a slide
// show) are media. A packet lasts as long as it says, up to kWildLimit, so
// the distance between sparse pictures is no jump either.
//
// A jump is the whole input's only when another stream makes it too: the
// packets of a stream that jumps wait until another stream jumps as well,
// runs on for kJumpLimit past the time the stream left off, or the stream
// comes back to that time and to the others'. A jump that one stream makes
// alone is that stream's damage: its packets follow on from where it left
// off, up to where it came back (those that do not fit before are skipped),
// or from then on where it does not come back. A stream whose first packet
// is that far from the others is the whole input's jump only when another
// stream jumps too: else it was stored apart from the media of its time (a
// transport stream's pictures written long after their sound) and keeps its
// times. A pts that jumped beside a dts that did not (a picture coded before
// a jump and shown after it) follows its dts as the stream's others do.
// Packets without timestamps (raw elementary streams), and those of
// sound whose time scale is impossible, get the time at which they follow
// the packet before.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>

#include "media/ff_handles.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

class InputTimestamps {
 public:
  // A jump beyond this is no gap in the media but a break of the clock.
  static constexpr int64_t kJumpLimit = 10 * int64_t{AV_TIME_BASE};
  // Beyond this a timestamp of a continuous format, or a packet's duration,
  // is not believed.
  static constexpr int64_t kWildLimit = 30 * 3600 * int64_t{AV_TIME_BASE};
  // The streams of an input are stored this close in time: a stream that
  // jumped is back only where it is no further behind the others.
  static constexpr int64_t kInterleave = int64_t{AV_TIME_BASE};

  // `discontinuous`: the format's timestamps may jump (see Discontinuous);
  // `keepTimes`: the output keeps the input's timestamps, jumps stay.
  InputTimestamps(bool discontinuous, bool keepTimes) : discontinuous_(discontinuous), keepTimes_(keepTimes) {}
  static bool Discontinuous(const AVFormatContext* in) {
    return in->iformat && (in->iformat->flags & AVFMT_TS_DISCONT);
  }

  // The stream's header times say nothing (TimesSetAside): its packets
  // follow one another by what they hold. Before its first packet.
  void SetAside(int streamIndex) { streams_[streamIndex].setAside = true; }
  // A packet of a converted stream, in the order read, its times in
  // `timeBase` (the stream's own unless the reader changed it); takes the
  // packet's data. Throws EngineError when out of memory.
  void Push(AVPacket* packet, const AVStream* stream, AVRational timeBase);
  // The input has ended: no packet waits any longer.
  void End();
  // Moves the next packet whose times are settled into `packet` (empty);
  // false when none is.
  bool Pop(AVPacket* packet);

  // Microseconds by which the input's jumps have moved its later part.
  int64_t Offset() const { return offset_; }
  // How many jumps were taken out.
  int Jumps() const { return jumps_; }
  // Microseconds by which the latest packet of a stream claimed to last
  // longer than kWildLimit allows: past the media, like the jumps.
  int64_t Excess() const;
  // What one stream's own jumps cost it: packets whose times were replaced
  // to follow on, and packets skipped.
  struct Damage {
    int retimed = 0;
    int skipped = 0;
  };
  Damage DamageOf(int streamIndex) const;

 private:
  struct Stream {
    const AVStream* stream = nullptr;
    AVRational timeBase{1, AV_TIME_BASE};
    int64_t nextDts = AV_NOPTS_VALUE;  // when its next packet is due
    int64_t lastDts = AV_NOPTS_VALUE;
    int64_t excess = 0;  // of its latest packet's duration
    int64_t step = 0;    // its latest packet's duration
    int64_t own = 0;     // its own move: it jumped alone and did not come back
    int64_t lead = 0;    // the most by which a packet's pts has followed its dts
    bool seen = false;
    bool setAside = false;
    Damage damage;
  };
  void Settle(ff::PacketPtr packet, Stream& s);
  void WhileHeld(ff::PacketPtr packet, Stream& s, int64_t dts);
  void WholeInput();
  void Alone(int64_t backAt);
  void Stored();
  int64_t JumpOf(const Stream& s, int64_t dts) const;
  bool Back(const Stream& s, int64_t dts) const;
  int64_t Reached() const;
  int64_t OthersAt(const Stream& s) const;
  int64_t Placed(const AVPacket* packet, const Stream& s) const;
  bool OthersSeen(const Stream& s) const;
  void Move(AVPacket* packet, AVRational timeBase, int64_t delta);
  static void KeepPtsBesideDts(AVPacket* packet, Stream& s, int64_t step);
  void Jump(AVPacket* packet, AVRational timeBase, int64_t delta);
  static int64_t Duration(const AVPacket* packet, const AVStream* stream, AVRational timeBase);

  const bool discontinuous_;
  const bool keepTimes_;
  std::map<int, Stream> streams_;
  std::deque<ff::PacketPtr> settled_;
  // The stream whose jump waits for the others to tell whose it is, and its
  // packets since, as read.
  std::optional<int> pending_;
  std::deque<ff::PacketPtr> held_;
  int64_t offset_ = 0;
  int jumps_ = 0;
};

}  // namespace orbanu
