/*
 * Wraps libavcodec encoders behind IStreamEncoder: the open functions fill a codec context from a
 * plan and the budget, then hand it with its options to Open, which opens and wraps it; the Choose
 * functions settle beforehand the formats the filters must deliver.
 */
#include "engine/stream_encoder.h"

#include "engine/amrnb_encoder.h"
#include "media/engine_error.h"

#include <string_view>

extern "C" {
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
}

namespace orbanu {
namespace {

class LavcEncoder final : public IStreamEncoder {
 public:
  explicit LavcEncoder(ff::CodecPtr ctx) : ctx_(std::move(ctx)) {}
  void Send(const AVFrame* frame) override {
    const int err = avcodec_send_frame(ctx_.get(), frame);
    // AVERROR_EOF after the flush, as from a second nullptr, is not a failure.
    if (err != AVERROR_EOF) ff::Check(err, "Cannot encode");
  }
  bool Receive(AVPacket* packet) override {
    const int err = avcodec_receive_packet(ctx_.get(), packet);
    // EAGAIN wants more frames and EOF follows a drained flush: both give false.
    if (err == AVERROR(EAGAIN) || err == AVERROR_EOF) return false;
    ff::Check(err, "Cannot encode");
    return true;
  }
  AVRational TimeBase() const override { return ctx_->time_base; }
  int FrameSize() const override {
    if (ctx_->codec_type != AVMEDIA_TYPE_AUDIO) return 0;
    // 0 for video and for encoders that take any sample count; otherwise frame_size as
    // avcodec_open2 set it.
    if (ctx_->codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE) return 0;
    return ctx_->frame_size;
  }
  void CopyParameters(AVCodecParameters* par) const override {
    ff::Check(avcodec_parameters_from_context(par, ctx_.get()), "Cannot set up an output stream");
  }

 private:
  ff::CodecPtr ctx_;
};

std::unique_ptr<IStreamEncoder> Open(ff::CodecPtr ctx, const AVCodec* codec, AVDictionary** opts) {
  const int err = avcodec_open2(ctx.get(), codec, opts);
  // The options are freed before Check may throw, so they are freed on failure too; entries the
  // encoder did not take are dropped unreported.
  av_dict_free(opts);
  ff::Check(err, std::string("Cannot open the encoder ") + codec->name);
  return std::make_unique<LavcEncoder>(std::move(ctx));
}

}  // namespace

AVPixelFormat ChooseEncoderPixelFormat(const EncoderChoice& enc, AVPixelFormat decoded) {
  // Every output is for a player or a device, and those take 8-bit 4:2:0
  // whatever the input was (a 10-bit 4:2:2 H.264 does not play on phones).
  if (!enc.codec || !enc.codec->pix_fmts) return AV_PIX_FMT_YUV420P;
  for (const AVPixelFormat* f = enc.codec->pix_fmts; *f != AV_PIX_FMT_NONE; ++f)
    if (*f == AV_PIX_FMT_YUV420P) return AV_PIX_FMT_YUV420P;
  // Without yuv420p in the list, an unknown decoded format gives the first listed; otherwise
  // libavcodec's nearest listed format, falling back to the first.
  if (decoded == AV_PIX_FMT_NONE) return enc.codec->pix_fmts[0];
  const AVPixelFormat best = avcodec_find_best_pix_fmt_of_list(enc.codec->pix_fmts, decoded, 0, nullptr);
  return best == AV_PIX_FMT_NONE ? enc.codec->pix_fmts[0] : best;
}

AVSampleFormat ChooseEncoderSampleFormat(const EncoderChoice& enc, AVSampleFormat decoded) {
  // AMR-NB through its own encoder always takes packed 16-bit; an encoder with no list keeps the
  // decoded format.
  if (enc.ownAmrNb) return AV_SAMPLE_FMT_S16;
  if (!enc.codec || !enc.codec->sample_fmts) return decoded;
  for (const AVSampleFormat* f = enc.codec->sample_fmts; *f != AV_SAMPLE_FMT_NONE; ++f)
    if (*f == decoded) return decoded;
  // The decoded format is kept when listed, else the first listed: decoded s16 for an encoder
  // listing only fltp gives fltp.
  return enc.codec->sample_fmts[0];
}

std::unique_ptr<IStreamEncoder> OpenVideoEncoder(const VideoPlan& plan, const VideoInputFormat& input,
                                                 bool globalHeader, const CodecBudget& budget) {
  const AVCodec* codec = plan.encoder.codec;
  ff::CodecPtr ctx(avcodec_alloc_context3(codec));
  if (!ctx) throw EngineError("Out of memory", ErrorKind::OutOfMemory);
  ctx->width = input.width;
  ctx->height = input.height;
  ctx->pix_fmt = input.pixelFormat;
  ctx->sample_aspect_ratio = input.sampleAspect;
  ctx->framerate = plan.frameRate;
  // One tick per frame: 25/1 gives 1/25, and 30000/1001 gives 1001/30000.
  ctx->time_base = av_inv_q(plan.frameRate);
  ctx->thread_count = budget.encoderThreads;
  // Rates, buffer and GOP of zero or less leave the encoder's defaults.
  if (plan.bitRate > 0) ctx->bit_rate = plan.bitRate;
  if (plan.maxRate > 0) ctx->rc_max_rate = plan.maxRate;
  if (plan.minRate > 0) ctx->rc_min_rate = plan.minRate;
  if (plan.bufferSize > 0) ctx->rc_buffer_size = plan.bufferSize;
  if (plan.gopSize > 0) ctx->gop_size = plan.gopSize;
  if (plan.codecTag) ctx->codec_tag = plan.codecTag;
  if (globalHeader) ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  AVDictionary* opts = nullptr;
  if (plan.scanOffset) av_dict_set(&opts, "scan_offset", "1", 0);
  if (!plan.x264Preset.empty()) av_dict_set(&opts, "preset", plan.x264Preset.c_str(), 0);
  // Lookahead options only libx264 takes; sync-lookahead is set only when the budget gives zero or
  // more.
  if (std::string_view(codec->name) == "libx264") {
    av_dict_set_int(&opts, "rc-lookahead", budget.x264Lookahead, 0);
    if (budget.x264SyncLookahead >= 0)
      av_dict_set(&opts, "x264-params", ("sync-lookahead=" + std::to_string(budget.x264SyncLookahead)).c_str(), 0);
  }
  return Open(std::move(ctx), codec, &opts);
}

std::unique_ptr<IStreamEncoder> OpenAudioEncoder(const AudioPlan& plan, AVSampleFormat sampleFormat,
                                                 bool globalHeader, const CodecBudget& budget) {
  if (plan.encoder.ownAmrNb) return OpenAmrNbEncoder(plan.bitRate);
  const AVCodec* codec = plan.encoder.codec;
  ff::CodecPtr ctx(avcodec_alloc_context3(codec));
  if (!ctx) throw EngineError("Out of memory", ErrorKind::OutOfMemory);
  ctx->sample_rate = plan.sampleRate;
  ctx->sample_fmt = sampleFormat;
  av_channel_layout_default(&ctx->ch_layout, plan.channels);
  // Timestamps count samples: at 48000 Hz a 1024-sample frame moves pts on by 1024.
  ctx->time_base = {1, plan.sampleRate};
  ctx->thread_count = budget.encoderThreads;
  if (plan.bitRate > 0) ctx->bit_rate = plan.bitRate;
  if (globalHeader) ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  AVDictionary* opts = nullptr;
  return Open(std::move(ctx), codec, &opts);
}

}  // namespace orbanu
