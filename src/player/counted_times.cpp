#include "player/counted_times.h"

#include "media/media_input.h"

namespace orbanu {

CountedTimes::CountedTimes(AVFormatContext* in, int videoIndex, int audioIndex, int64_t startTime,
                           int64_t pictureDuration)
    : in_(in), start_(startTime), pictureDuration_(pictureDuration) {
  for (int index : {videoIndex, audioIndex})
    if (index >= 0 && TimesSetAside(in, in->streams[index])) next_[index] = startTime;
}

AVRational CountedTimes::TimeBase(const AVStream* st) const {
  return Counted(st->index) ? AV_TIME_BASE_Q : st->time_base;
}

int64_t CountedTimes::DurationOf(const AVPacket* packet) const {
  AVCodecParameters* par = in_->streams[packet->stream_index]->codecpar;
  if (par->codec_type != AVMEDIA_TYPE_AUDIO) return pictureDuration_;
  // A fixed number of samples a packet, else as many as its bytes hold.
  int samples = par->frame_size;
  if (samples <= 0) samples = av_get_audio_frame_duration2(par, packet->size);
  return samples > 0 && par->sample_rate > 0 ? av_rescale(samples, AV_TIME_BASE, par->sample_rate) : 0;
}

void CountedTimes::Place(AVPacket* packet) {
  const auto found = next_.find(packet->stream_index);
  if (found == next_.end()) return;
  // Pictures a coder reordered come out of the decoder in the order shown,
  // each at the time of the next one due.
  packet->dts = found->second;
  packet->pts = in_->streams[packet->stream_index]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO ? packet->dts
                                                                                              : AV_NOPTS_VALUE;
  packet->duration = DurationOf(packet);
  packet->time_base = AV_TIME_BASE_Q;
  found->second += packet->duration;
}

void CountedTimes::Restart() {
  for (auto& [index, next] : next_) next = start_;
}

}  // namespace orbanu
