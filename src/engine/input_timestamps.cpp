#include "engine/input_timestamps.h"

#include <algorithm>
#include <utility>

#include "media/engine_error.h"
#include "media/picture_rate.h"
#include "media/unknown_times.h"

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
// A step back of a format whose clock may jump is a jump beyond this.
constexpr int64_t kStepBack = AV_TIME_BASE / 10;
// Packets of a jumping stream held at most, whatever their times say.
constexpr size_t kMostHeld = 1024;
// Pictures by which a coder may reorder them (H.264's most): where a
// container stores no decoding times (MKV), the times read follow the
// coder's order, that far ahead or behind.
constexpr int64_t kReordered = 16;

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

// How long the packet lasts. A duration beyond kWildLimit (a time base of
// years per picture) is no media: the stream's rate says it instead.
int64_t InputTimestamps::Duration(const AVPacket* packet, const AVStream* stream, AVRational timeBase) {
  if (packet->duration > 0) {
    const int64_t own = Us(packet->duration, timeBase);
    if (own <= kWildLimit) return own;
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
  return picture > 0 && picture <= kWildLimit ? picture : kDefaultPicture;
}

int64_t InputTimestamps::Excess() const {
  int64_t most = 0;
  for (const auto& [index, s] : streams_) most = std::max(most, s.excess);
  return most;
}

InputTimestamps::Damage InputTimestamps::DamageOf(int streamIndex) const {
  const auto found = streams_.find(streamIndex);
  return found != streams_.end() ? found->second.damage : Damage{};
}

// Microseconds at which the packet starts once the input's jumps are taken
// out of it.
int64_t InputTimestamps::Placed(const AVPacket* packet, const Stream& s) const {
  if (packet->dts == AV_NOPTS_VALUE) return AV_NOPTS_VALUE;
  return Us(packet->dts + av_rescale_q(offset_ + s.own, AV_TIME_BASE_Q, s.timeBase), s.timeBase);
}

// The latest time up to which a stream's packets have said to last.
int64_t InputTimestamps::Reached() const {
  int64_t most = AV_NOPTS_VALUE;
  for (const auto& [index, s] : streams_)
    if (s.nextDts != AV_NOPTS_VALUE && (most == AV_NOPTS_VALUE || s.nextDts > most)) most = s.nextDts;
  return most;
}

// The latest start of a packet of another stream than `s`.
int64_t InputTimestamps::OthersAt(const Stream& s) const {
  int64_t most = AV_NOPTS_VALUE;
  for (const auto& [index, other] : streams_)
    if (&other != &s && other.lastDts != AV_NOPTS_VALUE && (most == AV_NOPTS_VALUE || other.lastDts > most))
      most = other.lastDts;
  return most;
}

// The jump a packet of `s` starting at `dts` makes, or 0 when it follows
// on. The first packet of a stream is held against the others in a format
// whose clock may jump, later ones against their own stream.
int64_t InputTimestamps::JumpOf(const Stream& s, int64_t dts) const {
  const int64_t reached = Reached();
  const int64_t due = s.nextDts != AV_NOPTS_VALUE ? s.nextDts : discontinuous_ ? reached : AV_NOPTS_VALUE;
  if (due == AV_NOPTS_VALUE) return 0;
  const int64_t delta = dts - due;
  const int64_t limit = kJumpLimit + (discontinuous_ ? 0 : kReordered * s.step);
  if (delta < -limit) return delta;
  if (delta > limit && dts - reached > limit) return delta;
  const bool back = discontinuous_ && s.nextDts != AV_NOPTS_VALUE && s.lastDts != AV_NOPTS_VALUE &&
                    dts + kStepBack < s.lastDts;
  return back ? delta : 0;
}

// A stream that jumped alone is back: where it left off, and no longer
// behind the others.
bool InputTimestamps::Back(const Stream& s, int64_t dts) const {
  if (dts == AV_NOPTS_VALUE || JumpOf(s, dts) != 0) return false;
  const int64_t others = OthersAt(s);
  return others == AV_NOPTS_VALUE || dts >= others - kInterleave;
}

bool InputTimestamps::OthersSeen(const Stream& s) const { return OthersAt(s) != AV_NOPTS_VALUE; }

void InputTimestamps::Push(AVPacket* packet, const AVStream* stream, AVRational timeBase) {
  ff::PacketPtr p = ff::MakePacket();
  if (!p) throw EngineError("Out of memory", ErrorKind::OutOfMemory);
  av_packet_move_ref(p.get(), packet);
  Stream& s = streams_[stream->index];
  s.stream = stream;
  s.timeBase = timeBase;
  if (s.setAside || TimesUnknown(stream)) {
    p->pts = p->dts = AV_NOPTS_VALUE;
    p->duration = 0;
  }
  if (keepTimes_) {
    Settle(std::move(p), s);
    return;
  }
  int64_t dts = Placed(p.get(), s);
  if (pending_) {
    if (stream->index == *pending_) {
      WhileHeld(std::move(p), s, dts);
      return;
    }
    // Another stream tells whose the jump was.
    if (dts != AV_NOPTS_VALUE && s.nextDts != AV_NOPTS_VALUE) {
      if (JumpOf(s, dts) != 0) {
        WholeInput();
        dts = Placed(p.get(), s);
      } else if (!streams_[*pending_].seen) {
        Stored();
      } else if (dts >= streams_[*pending_].nextDts + kJumpLimit) {
        Alone(AV_NOPTS_VALUE);
      }
    }
  }
  // One stream's jump waits at a time (a stream beginning while another's
  // waits is settled at once, as that one's jump is still open).
  if (!pending_ && dts != AV_NOPTS_VALUE && JumpOf(s, dts) != 0 && OthersSeen(s)) {
    pending_ = stream->index;
    held_.push_back(std::move(p));
    return;
  }
  Settle(std::move(p), s);
}

// A packet of the stream whose jump is pending.
void InputTimestamps::WhileHeld(ff::PacketPtr packet, Stream& s, int64_t dts) {
  // A stream that only begins has nowhere to come back to.
  if (s.seen && Back(s, dts)) {
    // The jump was its own.
    Alone(dts);
    Settle(std::move(packet), s);
    return;
  }
  held_.push_back(std::move(packet));
  if (held_.size() <= kMostHeld) return;
  // Nothing has said otherwise for long: the clock broke, unless the stream
  // only begins here.
  if (s.seen) WholeInput();
  else Stored();
}

// The pending stream begins far from where the others are, and they go on
// at their own times (or end): no clock broke, the stream is only stored
// apart from the media of its time (a coder that held its pictures back).
// Its packets keep their times.
void InputTimestamps::Stored() {
  Stream& s = streams_[*pending_];
  std::deque<ff::PacketPtr> held = std::exchange(held_, {});
  pending_.reset();
  s.nextDts = Placed(held.front().get(), s);
  for (ff::PacketPtr& p : held) Settle(std::move(p), s);
}

// The other streams jumped too: the held packets move the whole input.
void InputTimestamps::WholeInput() {
  Stream& s = streams_[*pending_];
  std::deque<ff::PacketPtr> held = std::exchange(held_, {});
  pending_.reset();
  for (ff::PacketPtr& p : held) Settle(std::move(p), s);
}

// The pending stream jumped alone: its held packets follow on from where
// it left off. Come back at `backAt`, those that do not fit before are
// skipped and the stream goes on at its own times again; else it goes on
// moved like them.
void InputTimestamps::Alone(int64_t backAt) {
  Stream& s = streams_[*pending_];
  std::deque<ff::PacketPtr> held = std::exchange(held_, {});
  pending_.reset();
  const int64_t own = s.own;
  s.own += s.nextDts - Placed(held.front().get(), s);
  for (ff::PacketPtr& p : held) {
    const int64_t dts = Placed(p.get(), s);
    if (dts != AV_NOPTS_VALUE && ((backAt != AV_NOPTS_VALUE && dts >= backAt) || JumpOf(s, dts) != 0)) {
      ++s.damage.skipped;
      continue;
    }
    ++s.damage.retimed;
    Settle(std::move(p), s);
  }
  if (backAt != AV_NOPTS_VALUE) s.own = own;
}

void InputTimestamps::End() {
  if (!pending_) return;
  const Stream& s = streams_[*pending_];
  if (!s.seen) {
    Stored();
    return;
  }
  // The others ran on past where the stream left off: its own jump.
  const int64_t others = OthersAt(s);
  if (others != AV_NOPTS_VALUE && others >= s.nextDts) Alone(AV_NOPTS_VALUE);
  else WholeInput();
}

// A picture coded before a jump and shown after it says the jump in its
// pts only: its dts, by which jumps are told, is from before. Shown as the
// pts says, it would stand still for the whole jump and hide the pictures
// that follow on. Its pts follows its dts as far as the stream's have. A
// coder reorders pictures no more than kReordered of them (`step` each) apart.
void InputTimestamps::KeepPtsBesideDts(AVPacket* packet, Stream& s, int64_t step) {
  if (packet->pts == AV_NOPTS_VALUE || packet->dts == AV_NOPTS_VALUE) return;
  const int64_t lead = Us(packet->pts, s.timeBase) - Us(packet->dts, s.timeBase);
  if (!Beyond(lead, kJumpLimit + kReordered * std::max(step, s.step))) {
    s.lead = std::max(s.lead, lead);
    return;
  }
  packet->pts = packet->dts + av_rescale_q(s.lead, AV_TIME_BASE_Q, s.timeBase);
}

bool InputTimestamps::Pop(AVPacket* packet) {
  if (settled_.empty()) return false;
  av_packet_move_ref(packet, settled_.front().get());
  settled_.pop_front();
  return true;
}

// The packet's times take the input's jumps out, and its own if it makes
// one; it is then ready.
void InputTimestamps::Settle(ff::PacketPtr p, Stream& s) {
  AVPacket* packet = p.get();
  const AVRational tb = s.timeBase;
  if (offset_ + s.own != 0) Move(packet, tb, offset_ + s.own);
  const int64_t step = Duration(packet, s.stream, tb);
  s.excess = 0;
  if (packet->duration > 0 && Us(packet->duration, tb) > kWildLimit) {
    s.excess = Us(packet->duration, tb) - step;
    packet->duration = av_rescale_q(step, AV_TIME_BASE_Q, tb);
  }
  int64_t dts = Us(packet->dts, tb);
  // A stream's first packet is due where the others are: one wildly off
  // them (an FLV tag's largest time) starts the stream as if it had none.
  const int64_t due = s.nextDts != AV_NOPTS_VALUE ? s.nextDts : Reached();
  if (!keepTimes_ && dts != AV_NOPTS_VALUE) {
    const int64_t jump = JumpOf(s, dts);
    if (jump != 0) {
      Jump(packet, tb, jump);
      dts -= jump;
    } else if (!discontinuous_ && due != AV_NOPTS_VALUE && Beyond(dts - due, kWildLimit)) {
      packet->dts = AV_NOPTS_VALUE;
      dts = AV_NOPTS_VALUE;
    }
    if (!discontinuous_ && due != AV_NOPTS_VALUE && packet->pts != AV_NOPTS_VALUE &&
        Beyond(Us(packet->pts, tb) - due, kWildLimit))
      packet->pts = AV_NOPTS_VALUE;
  }
  if (discontinuous_ && !keepTimes_) KeepPtsBesideDts(packet, s, step);
  if (dts == AV_NOPTS_VALUE && !s.seen) {
    // The first picture starts early by the pictures the decoder holds
    // back, so that the first one shown starts at 0.
    const AVRational rate = PossiblePictureRateOf(s.stream);
    s.nextDts = s.stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && rate.num > 0
                    ? -av_rescale(s.stream->codecpar->video_delay * int64_t{AV_TIME_BASE}, rate.den, rate.num)
                    : 0;
  }
  s.seen = true;
  // A packet without a time follows the one before.
  const int64_t at = dts != AV_NOPTS_VALUE ? dts : s.nextDts;
  if (at != AV_NOPTS_VALUE) {
    if (packet->dts == AV_NOPTS_VALUE && packet->pts == AV_NOPTS_VALUE)
      packet->dts = av_rescale_q(at, AV_TIME_BASE_Q, tb);
    if (dts != AV_NOPTS_VALUE) s.lastDts = dts;
    s.nextDts = at + step;
    s.step = step;
  }
  settled_.push_back(std::move(p));
}

}  // namespace orbanu
