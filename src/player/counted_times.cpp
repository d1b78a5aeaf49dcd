#include "player/counted_times.h"

#include "media/media_input.h"

namespace orbanu {
namespace {

// A time further than this off the time its packet is due (the first: the
// start of the file), in a format whose clock does not jump, belongs to no
// recording.
constexpr int64_t kWildTime = int64_t{30} * 3600 * AV_TIME_BASE;

}  // namespace

CountedTimes::CountedTimes(AVFormatContext* in, int videoIndex, int audioIndex, int64_t startTime,
                           int64_t pictureDuration)
    : in_(in),
      start_(startTime),
      pictureDuration_(pictureDuration),
      continuous_(in->iformat && !(in->iformat->flags & AVFMT_TS_DISCONT)) {
  for (int index : {videoIndex, audioIndex}) {
    if (index < 0) continue;
    Stream& s = streams_[index];
    s.counted = TimesSetAside(in, in->streams[index]);
    if (s.counted) s.next = startTime;
  }
}

bool CountedTimes::Any() const {
  for (const auto& [index, s] : streams_)
    if (s.counted) return true;
  return false;
}

AVRational CountedTimes::TimeBase(const AVStream* st) const {
  const auto found = streams_.find(st->index);
  return found != streams_.end() && found->second.counted ? AV_TIME_BASE_Q : st->time_base;
}

int64_t CountedTimes::DurationOf(const AVPacket* packet) const {
  AVCodecParameters* par = in_->streams[packet->stream_index]->codecpar;
  if (par->codec_type != AVMEDIA_TYPE_AUDIO) return pictureDuration_;
  // A fixed number of samples a packet, else as many as its bytes hold.
  int samples = par->frame_size;
  if (samples <= 0) samples = av_get_audio_frame_duration2(par, packet->size);
  return samples > 0 && par->sample_rate > 0 ? av_rescale(samples, AV_TIME_BASE, par->sample_rate) : 0;
}

// Pictures a coder reordered come out of the decoder in the order shown,
// each at the time of the next one due.
void CountedTimes::PlaceAt(AVPacket* packet, int64_t at) const {
  const AVStream* st = in_->streams[packet->stream_index];
  packet->dts = av_rescale_q(at, AV_TIME_BASE_Q, TimeBase(st));
  packet->pts = st->codecpar->codec_type == AVMEDIA_TYPE_AUDIO ? packet->dts : AV_NOPTS_VALUE;
}

void CountedTimes::Place(AVPacket* packet) {
  const auto found = streams_.find(packet->stream_index);
  if (found == streams_.end()) return;
  Stream& s = found->second;
  const AVRational tb = in_->streams[packet->stream_index]->time_base;
  const int64_t length = DurationOf(packet);
  if (s.counted) {
    PlaceAt(packet, s.next);
    packet->duration = length;
    packet->time_base = AV_TIME_BASE_Q;
    s.next += length;
    return;
  }
  const int64_t own = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
  if (continuous_ && own != AV_NOPTS_VALUE) {
    const int64_t due = s.next != AV_NOPTS_VALUE ? s.next : start_;
    const int64_t off = av_rescale_q(own, tb, AV_TIME_BASE_Q) - due;
    if (off > kWildTime || off < -kWildTime) PlaceAt(packet, due);
  }
  if (packet->dts != AV_NOPTS_VALUE) s.next = av_rescale_q(packet->dts, tb, AV_TIME_BASE_Q) + length;
}

void CountedTimes::Restart(int64_t from) {
  for (auto& [index, s] : streams_) s.next = s.counted ? start_ : from;
}

}  // namespace orbanu
