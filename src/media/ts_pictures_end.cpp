#include "media/ts_pictures_end.h"

#include <string>

#include "media/container_names.h"
#include "media/media_input.h"
#include "media/picture_rate.h"

namespace orbanu {
namespace {

constexpr int64_t kTailBytes = 1 << 20;
constexpr size_t kTsPacket = 188;

// Bytes from one packet's start to the next: 188, or 192 in M2TS (a 4-byte
// time before each packet); 0 when the bytes are neither.
size_t PacketStride(const std::string& bytes, size_t& first) {
  for (const size_t stride : {kTsPacket, kTsPacket + 4}) {
    const size_t lead = stride - kTsPacket;
    for (size_t at = 0; at < stride && at + lead + 2 * stride < bytes.size(); ++at) {
      if (bytes[at + lead] == 0x47 && bytes[at + lead + stride] == 0x47 && bytes[at + lead + 2 * stride] == 0x47) {
        first = at;
        return stride;
      }
    }
  }
  return 0;
}

// The presentation time that the PES header starting the packet's payload
// states, or AV_NOPTS_VALUE.
int64_t PesPts(const unsigned char* p) {
  if (!(p[1] & 0x40) || !(p[3] & 0x10)) return AV_NOPTS_VALUE;  // no PES starts here, or no payload
  size_t at = 4;
  if (p[3] & 0x20) at += 1 + p[4];  // adaptation field
  if (at + 14 > kTsPacket) return AV_NOPTS_VALUE;
  const unsigned char* pes = p + at;
  if (pes[0] != 0 || pes[1] != 0 || pes[2] != 1 || (pes[6] & 0xC0) != 0x80 || !(pes[7] & 0x80))
    return AV_NOPTS_VALUE;
  const unsigned char* t = pes + 9;
  return (int64_t{t[0] & 0x0E} << 29) | (int64_t{t[1]} << 22) | (int64_t{t[2] & 0xFE} << 14) | (int64_t{t[3]} << 7) |
         (t[4] >> 1);
}

// The latest presentation time of the stream with packet id `pid` in the
// file's tail, or AV_NOPTS_VALUE.
int64_t LatestPts(const AVFormatContext* in, int pid) {
  const int64_t size = in->pb ? avio_size(in->pb) : -1;
  if (size <= 0) return AV_NOPTS_VALUE;
  const int64_t from = size > kTailBytes ? size - kTailBytes : 0;
  const std::string bytes = ReadInputBytes(in, from, static_cast<size_t>(size - from));
  size_t first = 0;
  const size_t stride = PacketStride(bytes, first);
  if (stride == 0) return AV_NOPTS_VALUE;
  int64_t latest = AV_NOPTS_VALUE;
  for (size_t at = first + stride - kTsPacket; at + kTsPacket <= bytes.size(); at += stride) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    if (p[0] != 0x47 || ((p[1] & 0x1F) << 8 | p[2]) != pid) continue;
    const int64_t pts = PesPts(p);
    if (pts != AV_NOPTS_VALUE && (latest == AV_NOPTS_VALUE || pts > latest)) latest = pts;
  }
  return latest;
}

}  // namespace

void MendTransportPicturesEnd(AVFormatContext* in) {
  if (ContainerOf(in) != Container::MpegTs || PickStream(in, AVMEDIA_TYPE_AUDIO) >= 0) return;
  const int index = PickStream(in, AVMEDIA_TYPE_VIDEO);
  if (index < 0) return;
  AVStream* st = in->streams[index];
  const AVRational rate = st->avg_frame_rate;
  if (st->start_time == AV_NOPTS_VALUE || st->pts_wrap_bits <= 0 || st->pts_wrap_bits >= 63 ||
      !PossiblePictureRate(rate))
    return;
  const int64_t latest = LatestPts(in, st->id);
  if (latest == AV_NOPTS_VALUE) return;
  // The tail's times against the start's, across a wrap of the clock.
  const int64_t wrap = int64_t{1} << st->pts_wrap_bits;
  const int64_t last = ((latest - st->start_time) % wrap + wrap) % wrap;
  const int64_t ticks = last + av_rescale_q(1, av_inv_q(rate), st->time_base);
  if (st->duration != AV_NOPTS_VALUE && ticks <= st->duration) return;
  st->duration = ticks;
  const int64_t start = av_rescale_q(st->start_time, st->time_base, AV_TIME_BASE_Q);
  const int64_t end = start + av_rescale_q(ticks, st->time_base, AV_TIME_BASE_Q);
  const int64_t inputStart = in->start_time != AV_NOPTS_VALUE ? in->start_time : start;
  if (in->duration == AV_NOPTS_VALUE || end - inputStart > in->duration) in->duration = end - inputStart;
}

}  // namespace orbanu
