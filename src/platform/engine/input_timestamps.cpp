#include "platform/engine/input_timestamps.h"

#include <algorithm>

namespace orbanu {
namespace {

int64_t Us(int64_t ts, AVRational timeBase) {
  return ts == AV_NOPTS_VALUE ? AV_NOPTS_VALUE
                              : av_rescale_q_rnd(ts, timeBase, AV_TIME_BASE_Q,
                                                 static_cast<AVRounding>(AV_ROUND_NEAR_INF | AV_ROUND_PASS_MINMAX));
}

bool Beyond(int64_t delta, int64_t limit) { return delta < -limit || delta > limit; }

}  // namespace

void InputTimestamps::Move(AVPacket* packet, AVRational timeBase, int64_t delta) {
  const int64_t by = av_rescale_q(delta, AV_TIME_BASE_Q, timeBase);
  if (packet->dts != AV_NOPTS_VALUE) packet->dts += by;
  if (packet->pts != AV_NOPTS_VALUE) packet->pts += by;
}

int64_t InputTimestamps::Duration(const AVPacket* packet, const AVStream* stream) {
  if (packet->duration > 0) return Us(packet->duration, stream->time_base);
  const AVCodecParameters* par = stream->codecpar;
  if (par->codec_type == AVMEDIA_TYPE_AUDIO)
    return par->frame_size > 0 && par->sample_rate > 0 ? av_rescale(par->frame_size, AV_TIME_BASE, par->sample_rate)
                                                       : 0;
  const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
  return rate.num > 0 && rate.den > 0 ? av_rescale(AV_TIME_BASE, rate.den, rate.num) : 0;
}

void InputTimestamps::Correct(AVPacket* packet, const AVStream* stream) {
  const AVRational tb = stream->time_base;
  Stream& s = streams_[stream->index];
  if (offset_ != 0) Move(packet, tb, offset_);
  int64_t dts = Us(packet->dts, tb);
  if (!keepTimes_ && dts != AV_NOPTS_VALUE) {
    // The first packet of a stream is held against the others, later ones
    // against their own stream.
    const int64_t due = s.nextDts != AV_NOPTS_VALUE ? s.nextDts : lastTs_;
    if (due != AV_NOPTS_VALUE) {
      const int64_t delta = dts - due;
      if (discontinuous_) {
        const bool back = s.nextDts != AV_NOPTS_VALUE && s.lastDts != AV_NOPTS_VALUE &&
                          dts + AV_TIME_BASE / 10 < s.lastDts;
        if (Beyond(delta, kJumpLimit) || back) {
          offset_ -= delta;
          ++jumps_;
          Move(packet, tb, -delta);
          dts -= delta;
        }
      } else if (s.nextDts != AV_NOPTS_VALUE) {
        if (Beyond(delta, kWildLimit)) {
          packet->dts = AV_NOPTS_VALUE;
          dts = AV_NOPTS_VALUE;
        }
        if (packet->pts != AV_NOPTS_VALUE && Beyond(Us(packet->pts, tb) - s.nextDts, kWildLimit))
          packet->pts = AV_NOPTS_VALUE;
      }
    }
  }
  if (dts != AV_NOPTS_VALUE) lastTs_ = dts;
  if (dts == AV_NOPTS_VALUE && !s.seen) {
    // The first picture starts early by the pictures the decoder holds
    // back, so that the first one shown starts at 0.
    const AVRational rate = stream->avg_frame_rate;
    s.nextDts = stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && rate.num > 0
                    ? -av_rescale(stream->codecpar->video_delay * int64_t{AV_TIME_BASE}, rate.den, rate.num)
                    : 0;
  }
  s.seen = true;
  // A packet without a time follows the one before.
  const int64_t at = dts != AV_NOPTS_VALUE ? dts : s.nextDts;
  if (at == AV_NOPTS_VALUE) return;
  if (packet->dts == AV_NOPTS_VALUE && packet->pts == AV_NOPTS_VALUE) packet->dts = av_rescale_q(at, AV_TIME_BASE_Q, tb);
  if (dts != AV_NOPTS_VALUE) s.lastDts = dts;
  s.nextDts = at + Duration(packet, stream);
}

}  // namespace orbanu
