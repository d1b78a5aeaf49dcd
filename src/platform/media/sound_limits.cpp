#include "platform/media/sound_limits.h"

#include <algorithm>

namespace orbanu {

bool SoundTimesUnknown(const AVStream* st) {
  const AVRational tb = st->time_base;
  return st->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && tb.num > 0 && tb.den > 0 && tb.num > tb.den;
}

void ForgetUnknownSoundLengths(AVFormatContext* in) {
  bool forgotten = false;
  for (unsigned i = 0; i < in->nb_streams; ++i) {
    AVStream* st = in->streams[i];
    if (!SoundTimesUnknown(st)) continue;
    st->duration = AV_NOPTS_VALUE;
    st->start_time = AV_NOPTS_VALUE;
    forgotten = true;
  }
  if (!forgotten) return;
  int64_t start = AV_NOPTS_VALUE;
  int64_t end = AV_NOPTS_VALUE;
  for (unsigned i = 0; i < in->nb_streams; ++i) {
    const AVStream* st = in->streams[i];
    if (st->start_time == AV_NOPTS_VALUE) continue;
    const int64_t from = av_rescale_q(st->start_time, st->time_base, AV_TIME_BASE_Q);
    start = start == AV_NOPTS_VALUE ? from : std::min(start, from);
    if (st->duration == AV_NOPTS_VALUE || st->duration <= 0) continue;
    const int64_t to = av_rescale_q(st->start_time + st->duration, st->time_base, AV_TIME_BASE_Q);
    end = end == AV_NOPTS_VALUE ? to : std::max(end, to);
  }
  in->start_time = start;
  in->duration = start != AV_NOPTS_VALUE && end != AV_NOPTS_VALUE ? end - start : AV_NOPTS_VALUE;
}

}  // namespace orbanu
