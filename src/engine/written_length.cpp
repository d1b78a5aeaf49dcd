/*
 * Keeps, for each output stream, its first timestamp, its summed packet lengths and the furthest
 * end of any packet, all in the encoder's time base, and turns them into microseconds when asked.
 * AddStream must run once per stream, in stream order, before Add is given that index.
 */
#include "engine/written_length.h"

#include <algorithm>

extern "C" {
#include <libavutil/mathematics.h>
}

namespace orbanu {

void WrittenLength::AddStream(bool sound, AVRational timeBase) {
  streams_.push_back(Stream{.sound = sound, .timeBase = timeBase});
}

void WrittenLength::Add(int index, const AVPacket& packet) {
  // A packet of a stream never added is dropped rather than indexed.
  if (index < 0 || static_cast<size_t>(index) >= streams_.size()) return;
  Stream& s = streams_[static_cast<size_t>(index)];
  const int64_t duration = std::max<int64_t>(0, packet.duration);
  s.held += duration;
  // From one packet without a length on, sound is measured by its latest packet's end.
  s.counted = s.counted && duration > 0;
  const int64_t ts = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
  if (ts == AV_NOPTS_VALUE) return;
  if (s.first == AV_NOPTS_VALUE) s.first = ts;
  s.reach = std::max(s.reach, av_rescale_q(ts + duration, s.timeBase, AV_TIME_BASE_Q));
  startUs_ = std::min(startUs_, av_rescale_q(ts, s.timeBase, AV_TIME_BASE_Q));
}

int64_t WrittenLength::EndOf(const Stream& s) {
  if (s.first == AV_NOPTS_VALUE) return 0;
  if (s.sound && s.counted) return av_rescale_q(s.first + s.held, s.timeBase, AV_TIME_BASE_Q);
  return s.reach;
}

int64_t WrittenLength::EndUs() const {
  int64_t end = 0;
  for (const Stream& s : streams_) end = std::max(end, EndOf(s));
  return end;
}

int64_t WrittenLength::SoundEndUs() const {
  int64_t end = 0;
  for (const Stream& s : streams_)
    if (s.sound) end = std::max(end, EndOf(s));
  return end;
}

}  // namespace orbanu
