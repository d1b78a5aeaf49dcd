#pragma once
// The input's packet timestamps made fit for a conversion, before decoding.
//
// Formats whose timestamps may jump (transport and program streams: joined
// recordings, a clock reset, a damaged timestamp) are read as one media: a
// jump of more than kJumpLimit forward or back between the time a stream's
// packet was due and the time it says, or any step back, moves the rest of
// the input by that much, so the output's length follows the media. In
// other formats only a jump of the whole input beyond kJumpLimit does so (a
// pause of one stream while another goes on is media), and a timestamp
// wildly off (kWildLimit) is dropped. No packet lasts longer than
// kJumpLimit, so no picture is repeated over a gap for longer. Packets
// without timestamps (raw elementary streams), and those of sound whose
// time scale is impossible, get the time at which they follow the packet
// before.

#include <cstdint>
#include <map>

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

class InputTimestamps {
 public:
  // A jump beyond this is no gap in the media but a break of the clock.
  static constexpr int64_t kJumpLimit = 10 * int64_t{AV_TIME_BASE};
  // Beyond this a timestamp of a continuous format is not believed.
  static constexpr int64_t kWildLimit = 30 * 3600 * int64_t{AV_TIME_BASE};

  // `discontinuous`: the format's timestamps may jump (see Discontinuous);
  // `keepTimes`: the output keeps the input's timestamps, jumps stay.
  InputTimestamps(bool discontinuous, bool keepTimes) : discontinuous_(discontinuous), keepTimes_(keepTimes) {}
  static bool Discontinuous(const AVFormatContext* in) {
    return in->iformat && (in->iformat->flags & AVFMT_TS_DISCONT);
  }

  // A packet of a converted stream, in the order read; its times are in
  // `timeBase` (the stream's own unless the reader changed it).
  void Correct(AVPacket* packet, const AVStream* stream, AVRational timeBase);
  void Correct(AVPacket* packet, const AVStream* stream) { Correct(packet, stream, stream->time_base); }
  // Microseconds by which the input's jumps have moved its later part.
  int64_t Offset() const { return offset_; }
  // How many jumps were taken out.
  int Jumps() const { return jumps_; }
  // Microseconds by which the latest packet of a stream claimed to last
  // longer than kJumpLimit allows: past the media, like the jumps.
  int64_t Excess() const;

 private:
  struct Stream {
    int64_t nextDts = AV_NOPTS_VALUE;  // when its next packet is due
    int64_t lastDts = AV_NOPTS_VALUE;
    int64_t excess = 0;  // of its latest packet's duration
    bool seen = false;
  };
  void Move(AVPacket* packet, AVRational timeBase, int64_t delta);
  void Jump(AVPacket* packet, AVRational timeBase, int64_t delta);
  static int64_t Duration(const AVPacket* packet, const AVStream* stream, AVRational timeBase);

  const bool discontinuous_;
  const bool keepTimes_;
  std::map<int, Stream> streams_;
  int64_t lastTs_ = AV_NOPTS_VALUE;  // of any converted stream
  int64_t latestTs_ = AV_NOPTS_VALUE;  // the latest time of any converted stream
  int64_t offset_ = 0;
  int jumps_ = 0;
};

}  // namespace orbanu
