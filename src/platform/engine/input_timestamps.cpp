#include "platform/engine/input_timestamps.h"

#include <algorithm>

#include "platform/media/picture_rate.h"
#include "platform/media/unknown_times.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace orbanu {
namespace {

int64_t Us(int64_t ts, AVRational timeBase) {
  return ts == AV_NOPTS_VALUE ? AV_NOPTS_VALUE
                              : av_rescale_q_rnd(ts, timeBase, AV_TIME_BASE_Q,
                                                 static_cast<AVRounding>(AV_ROUND_NEAR_INF | AV_ROUND_PASS_MINMAX));
}

bool Beyond(int64_t delta, int64_t limit) { return delta < -limit || delta > limit; }

// A picture whose stream states no believable rate lasts this long.
constexpr int64_t kDefaultPicture = AV_TIME_BASE / 25;

}  // namespace

void InputTimestamps::Move(AVPacket* packet, AVRational timeBase, int64_t delta) {
  const int64_t by = av_rescale_q(delta, AV_TIME_BASE_Q, timeBase);
  if (packet->dts != AV_NOPTS_VALUE) packet->dts += by;
  if (packet->pts != AV_NOPTS_VALUE) packet->pts += by;
}

// The packet and the rest of the input are moved back by `delta`.
void InputTimestamps::Jump(AVPacket* packet, AVRational timeBase, int64_t delta) {
  offset_ -= delta;
  ++jumps_;
  Move(packet, timeBase, -delta);
}

// How long the packet lasts. A duration beyond kJumpLimit (a time base of
// years per picture) is no media: the stream's rate says it instead.
int64_t InputTimestamps::Duration(const AVPacket* packet, const AVStream* stream, AVRational timeBase) {
  if (packet->duration > 0) {
    const int64_t own = Us(packet->duration, timeBase);
    if (own <= kJumpLimit) return own;
  }
  const AVCodecParameters* par = stream->codecpar;
  if (par->codec_type == AVMEDIA_TYPE_AUDIO) {
    // Samples of a fixed frame size, else as many as the packet's bytes hold
    // (PCM, ADPCM).
    int samples = par->frame_size;
    if (samples <= 0) samples = av_get_audio_frame_duration2(const_cast<AVCodecParameters*>(par), packet->size);
    const int64_t frame = samples > 0 && par->sample_rate > 0 ? av_rescale(samples, AV_TIME_BASE, par->sample_rate) : 0;
    return frame <= kJumpLimit ? frame : 0;
  }
  const AVRational rate = PossiblePictureRateOf(stream);
  const int64_t picture = rate.num > 0 && rate.den > 0 ? av_rescale(AV_TIME_BASE, rate.den, rate.num) : 0;
  return picture > 0 && picture <= kJumpLimit ? picture : kDefaultPicture;
}

int64_t InputTimestamps::Excess() const {
  int64_t most = 0;
  for (const auto& [index, s] : streams_) most = std::max(most, s.excess);
  return most;
}

void InputTimestamps::Correct(AVPacket* packet, const AVStream* stream, AVRational tb) {
  Stream& s = streams_[stream->index];
  if (TimesUnknown(stream)) {
    packet->pts = packet->dts = AV_NOPTS_VALUE;
    packet->duration = 0;
  }
  if (offset_ != 0) Move(packet, tb, offset_);
  const int64_t step = Duration(packet, stream, tb);
  s.excess = 0;
  if (packet->duration > 0 && Us(packet->duration, tb) > kJumpLimit) {
    s.excess = Us(packet->duration, tb) - step;
    packet->duration = av_rescale_q(step, AV_TIME_BASE_Q, tb);
  }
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
          Jump(packet, tb, delta);
          dts -= delta;
        }
      } else if (s.nextDts != AV_NOPTS_VALUE) {
        // A jump of the whole input; one stream pausing while another goes
        // on (a picture shown for a while) is media.
        if (delta < -kJumpLimit || (delta > kJumpLimit && dts - latestTs_ > kJumpLimit)) {
          Jump(packet, tb, delta);
          dts -= delta;
        } else if (Beyond(delta, kWildLimit)) {
          packet->dts = AV_NOPTS_VALUE;
          dts = AV_NOPTS_VALUE;
        }
        if (packet->pts != AV_NOPTS_VALUE && Beyond(Us(packet->pts, tb) - s.nextDts, kWildLimit))
          packet->pts = AV_NOPTS_VALUE;
      }
    }
  }
  if (dts != AV_NOPTS_VALUE) {
    lastTs_ = dts;
    latestTs_ = latestTs_ == AV_NOPTS_VALUE ? dts : std::max(latestTs_, dts);
  }
  if (dts == AV_NOPTS_VALUE && !s.seen) {
    // The first picture starts early by the pictures the decoder holds
    // back, so that the first one shown starts at 0.
    const AVRational rate = PossiblePictureRateOf(stream);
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
  s.nextDts = at + step;
}

}  // namespace orbanu
