/*
 * Wraps the opencore AMR-NB encoder behind IStreamEncoder. OpenAmrNbEncoder creates an encoder
 * state and picks the mode nearest the wanted bitrate. AmrNbEncoder then turns each 16-bit mono
 * frame into one packet at once and holds it until Receive takes it. Because only one packet is
 * held, Send and Receive must alternate. A null frame only marks the end, since nothing is ever
 * kept back for flushing.
 */
#include "engine/amrnb_encoder.h"

#include "media/engine_error.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" {
#include <opencore-amrnb/interf_enc.h>
}

namespace orbanu {
namespace {

// Bits per second of modes 0 to 7; also reported as bit_rate by CopyParameters.
constexpr int kModeRates[] = {4750, 5150, 5900, 6700, 7400, 7950, 10200, 12200};

// Takes the smallest absolute difference, and a tie keeps the lower mode. For example, 7000 is 300
// from 6700 and 400 from 7400, so the result is mode 3. A rate of zero or less gives MR122, the
// highest.
int NearestMode(int64_t bitRate) {
  if (bitRate <= 0) return MR122;
  int best = 0;
  for (int i = 1; i < 8; ++i)
    if (std::llabs(kModeRates[i] - bitRate) < std::llabs(kModeRates[best] - bitRate)) best = i;
  return best;
}

// Lets the unique_ptr close the encoder state when the encoder object is destroyed.
struct EncoderStateFree {
  void operator()(void* s) const { Encoder_Interface_exit(s); }
};

class AmrNbEncoder final : public IStreamEncoder {
 public:
  AmrNbEncoder(void* state, int mode) : state_(state), mode_(static_cast<Mode>(mode)) {}

  void Send(const AVFrame* frame) override {
    // After the null frame, later frames are dropped without error.
    if (flushing_) return;
    if (!frame) {
      flushing_ = true;
      return;
    }
    // The caller takes each packet before it sends the next frame.
    if (!pending_.empty()) throw EngineError("Cannot encode: an AMR-NB packet was not taken", ErrorKind::CannotConvert);
    if (frame->format != AV_SAMPLE_FMT_S16 || frame->ch_layout.nb_channels != 1)
      throw EngineError("Cannot encode: AMR-NB takes 16-bit mono sound only", ErrorKind::CannotConvert);
    // The filter delivers 160 samples a frame; the last one may be shorter
    // and is padded with silence.
    short speech[kAmrNbFrameSamples] = {};
    // A frame longer than 160 samples is cut to 160; a shorter one leaves the zeroed tail of
    // speech as silence.
    const int n = std::min(frame->nb_samples, kAmrNbFrameSamples);
    std::memcpy(speech, frame->data[0], static_cast<size_t>(n) * sizeof(short));
    unsigned char out[64];
    const int bytes = Encoder_Interface_Encode(state_.get(), mode_, speech, out, 0);
    if (bytes <= 0) throw EngineError("Cannot encode: the AMR-NB encoder failed", ErrorKind::CannotConvert);
    pending_.assign(out, out + bytes);
    // A frame without a timestamp follows on from the last packet; for example, after a packet at
    // 0, the next untimed frame gets 160.
    pendingPts_ = frame->pts != AV_NOPTS_VALUE ? frame->pts : nextPts_;
    nextPts_ = pendingPts_ + kAmrNbFrameSamples;
  }

  bool Receive(AVPacket* packet) override {
    if (pending_.empty()) return false;
    ff::Check(av_new_packet(packet, static_cast<int>(pending_.size())), "Cannot encode");
    std::memcpy(packet->data, pending_.data(), pending_.size());
    packet->pts = packet->dts = pendingPts_;
    // 160 ticks of 1/8000 s, so each packet spans 20 ms.
    packet->duration = kAmrNbFrameSamples;
    packet->time_base = TimeBase();
    pending_.clear();
    return true;
  }

  AVRational TimeBase() const override { return {1, 8000}; }
  int FrameSize() const override { return kAmrNbFrameSamples; }

  void CopyParameters(AVCodecParameters* par) const override {
    par->codec_type = AVMEDIA_TYPE_AUDIO;
    par->codec_id = AV_CODEC_ID_AMR_NB;
    par->sample_rate = 8000;
    par->format = AV_SAMPLE_FMT_S16;
    par->frame_size = kAmrNbFrameSamples;
    // mode_ indexes kModeRates directly, so the reported rate is the mode's exact rate, not the
    // rate that was asked for.
    par->bit_rate = kModeRates[mode_];
    av_channel_layout_uninit(&par->ch_layout);
    av_channel_layout_default(&par->ch_layout, 1);
  }

 private:
  std::unique_ptr<void, EncoderStateFree> state_;
  Mode mode_;
  std::vector<unsigned char> pending_;
  int64_t pendingPts_ = 0;
  int64_t nextPts_ = 0;
  bool flushing_ = false;
};

}  // namespace

std::unique_ptr<IStreamEncoder> OpenAmrNbEncoder(int64_t bitRate) {
  void* state = Encoder_Interface_init(0);
  if (!state) throw EngineError("Cannot start the AMR-NB encoder", ErrorKind::OutOfMemory);
  return std::make_unique<AmrNbEncoder>(state, NearestMode(bitRate));
}

}  // namespace orbanu
