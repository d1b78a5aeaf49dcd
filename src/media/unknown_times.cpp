#include "media/unknown_times.h"

#include <algorithm>

#include "media/picture_rate.h"
#include "media/sound_limits.h"

namespace orbanu {
namespace {

// Streams recorded together end within this of one another, however far
// apart their pictures are; a picture stream that states to run on longer
// than this past the rest of the file states the times of another.
constexpr double kPastTheRest = 30 * 3600;
// Every packet of sound holds at least a sample; its header's timing puts
// far less in it only by damage.
constexpr double kLeastSamplesEach = 1.0 / 16;

bool Media(const AVStream* st) {
  const AVMediaType type = st->codecpar->codec_type;
  return (type == AVMEDIA_TYPE_VIDEO && !(st->disposition & AV_DISPOSITION_ATTACHED_PIC)) ||
         type == AVMEDIA_TYPE_AUDIO;
}

// Seconds from the timeline's zero to the stream's stated end; 0 when it
// states none.
double StatedEnd(const AVStream* st) {
  if (st->duration == AV_NOPTS_VALUE || st->duration <= 0) return 0;
  const int64_t start = st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;
  return static_cast<double>(start + st->duration) * av_q2d(st->time_base);
}

bool SoundShorterThanItsPackets(const AVStream* st) {
  const int rate = st->codecpar->sample_rate;
  if (st->codecpar->codec_type != AVMEDIA_TYPE_AUDIO || st->nb_frames <= 0 || rate <= 0) return false;
  if (st->duration == AV_NOPTS_VALUE || st->duration <= 0) return false;
  const double samples = static_cast<double>(st->duration) * av_q2d(st->time_base) * rate;
  return samples < static_cast<double>(st->nb_frames) * kLeastSamplesEach;
}

// Several pictures whose stated end lies far past that of every other
// stream that states one.
bool PicturesPastTheRest(const AVFormatContext* in, const AVStream* st) {
  if (st->codecpar->codec_type != AVMEDIA_TYPE_VIDEO || !Media(st) || TimesUnknown(st)) return false;
  const double end = StatedEnd(st);
  const double pictures = st->nb_frames > 0 ? static_cast<double>(st->nb_frames)
                                            : static_cast<double>(st->duration) * av_q2d(st->time_base) *
                                                  av_q2d(st->avg_frame_rate);
  if (end <= kPastTheRest || !(pictures >= 2)) return false;
  double others = 0;
  for (unsigned i = 0; i < in->nb_streams; ++i) {
    const AVStream* other = in->streams[i];
    if (other != st && Media(other) && !TimesUnknown(other)) others = std::max(others, StatedEnd(other));
  }
  return others > 0 && end - others > kPastTheRest;
}

bool Contains(const std::vector<int>& indices, int index) {
  return std::find(indices.begin(), indices.end(), index) != indices.end();
}

}  // namespace

bool TimesUnknown(const AVStream* st) { return SoundTimesUnknown(st) || PictureTimesUnknown(st); }

std::vector<int> ImpossibleTimings(const AVFormatContext* in) {
  std::vector<int> found;
  for (unsigned i = 0; i < in->nb_streams; ++i) {
    const AVStream* st = in->streams[i];
    if (SoundShorterThanItsPackets(st) || PicturesPastTheRest(in, st)) found.push_back(st->index);
  }
  return found;
}

void ForgetUnknownLengths(AVFormatContext* in, const std::vector<int>& setAside) {
  bool forgotten = false;
  for (unsigned i = 0; i < in->nb_streams; ++i) {
    AVStream* st = in->streams[i];
    const bool aside = Contains(setAside, st->index);
    if (!aside && !TimesUnknown(st)) continue;
    st->duration = AV_NOPTS_VALUE;
    st->start_time = AV_NOPTS_VALUE;
    // The pictures then follow at their coding's own rate, or the usual one.
    if (aside && st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) st->avg_frame_rate = st->r_frame_rate = {0, 1};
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
