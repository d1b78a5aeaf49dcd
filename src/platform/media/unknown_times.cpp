/*
 * Clears the stated start and length of streams whose headers cannot be believed. It then rebuilds
 * the input's start and length from the streams that keep theirs, all in AV_TIME_BASE
 * microseconds.
 */
#include "platform/media/unknown_times.h"

#include <algorithm>

#include "platform/media/picture_rate.h"
#include "platform/media/sound_limits.h"

namespace orbanu {

bool TimesUnknown(const AVStream* st) { return SoundTimesUnknown(st) || PictureTimesUnknown(st); }

void ForgetUnknownLengths(AVFormatContext* in) {
  bool forgotten = false;
  for (unsigned i = 0; i < in->nb_streams; ++i) {
    AVStream* st = in->streams[i];
    if (!TimesUnknown(st)) continue;
    st->duration = AV_NOPTS_VALUE;
    st->start_time = AV_NOPTS_VALUE;
    forgotten = true;
  }
  // Nothing was cleared, so the input's own start and length stand untouched.
  if (!forgotten) return;
  int64_t start = AV_NOPTS_VALUE;
  int64_t end = AV_NOPTS_VALUE;
  for (unsigned i = 0; i < in->nb_streams; ++i) {
    const AVStream* st = in->streams[i];
    // A stream without a start adds neither start nor end, even when it states a length.
    if (st->start_time == AV_NOPTS_VALUE) continue;
    const int64_t from = av_rescale_q(st->start_time, st->time_base, AV_TIME_BASE_Q);
    start = start == AV_NOPTS_VALUE ? from : std::min(start, from);
    if (st->duration == AV_NOPTS_VALUE || st->duration <= 0) continue;
    const int64_t to = av_rescale_q(st->start_time + st->duration, st->time_base, AV_TIME_BASE_Q);
    end = end == AV_NOPTS_VALUE ? to : std::max(end, to);
  }
  in->start_time = start;
  // Example: starts of 0 and 0.5 s with ends of 10 s and 20.5 s give start 0 and duration 20.5 s;
  // with no start left, both become AV_NOPTS_VALUE.
  in->duration = start != AV_NOPTS_VALUE && end != AV_NOPTS_VALUE ? end - start : AV_NOPTS_VALUE;
}

}  // namespace orbanu
