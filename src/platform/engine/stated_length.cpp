#include "platform/engine/stated_length.h"

#include <algorithm>
#include <cstring>

namespace orbanu {
namespace {

constexpr int kFewPictures = 3;
// The last frame, and the encoder's delay that decoders drop but stated
// lengths (MP3's frame count) include.
constexpr int kSoundFrames = 2;

// Matroska and MOV/MP4 count their duration from the timeline's zero, not
// from the first timestamp: a file starting at 3600 s states 3610 s for ten
// seconds of media.
bool DurationFromZero(const AVFormatContext* in) {
  if (!in->iformat || !in->iformat->name) return false;
  const char* name = in->iformat->name;
  return std::strncmp(name, "matroska", 8) == 0 || std::strncmp(name, "mov,", 4) == 0;
}

// The end a stream states for itself, or AV_NOPTS_VALUE.
int64_t StreamEndUs(const AVStream* st) {
  if (st->duration == AV_NOPTS_VALUE || st->duration <= 0 || st->start_time == AV_NOPTS_VALUE)
    return AV_NOPTS_VALUE;
  return av_rescale_q(st->start_time + st->duration, st->time_base, AV_TIME_BASE_Q);
}

}  // namespace

int64_t StatedLengthUs(const AVFormatContext* in, const std::vector<const AVStream*>& streams) {
  if (in->duration <= 0) return -1;
  const int64_t start = in->start_time != AV_NOPTS_VALUE ? in->start_time : 0;
  int64_t end = AV_NOPTS_VALUE;
  for (const AVStream* st : streams) {
    const int64_t own = StreamEndUs(st);
    if (own == AV_NOPTS_VALUE) {
      end = AV_NOPTS_VALUE;  // one stream without its own: the container speaks for all
      break;
    }
    end = end == AV_NOPTS_VALUE ? own : std::max(end, own);
  }
  if (end == AV_NOPTS_VALUE)
    end = DurationFromZero(in) && in->duration > start ? in->duration : start + in->duration;
  return std::max<int64_t>(0, end - start);
}

int64_t WholeMarginUs(double inputFps, double outputFps, int64_t longestSoundFrameUs) {
  double slowest = 0;
  for (double fps : {inputFps, outputFps})
    if (fps > 0 && (slowest == 0 || fps < slowest)) slowest = fps;
  const int64_t pictures = slowest > 0 ? static_cast<int64_t>(kFewPictures * AV_TIME_BASE / slowest) : 0;
  return std::max(pictures, kSoundFrames * longestSoundFrameUs);
}

}  // namespace orbanu
