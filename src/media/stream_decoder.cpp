/*
 * Opens the decoder that avcodec_find_decoder picks for the stream's codec. If that one fails to
 * open, it tries every other software decoder with the same codec id, in registration order, and
 * keeps the first that opens. out.error keeps the first decoder's reason, and out.note names both
 * decoders when a second one was used.
 */
#include "media/stream_decoder.h"

namespace orbanu {
namespace {

// Allocates a context, fills it from `par`, lets `configure` adjust it, then opens it. If filling
// or opening fails it returns null with `err` set; only a memory shortage throws.
ff::CodecPtr Opened(const AVCodec* codec, const AVCodecParameters* par,
                    const std::function<void(AVCodecContext*)>& configure, int& err) {
  ff::CodecPtr ctx(avcodec_alloc_context3(codec));
  if (!ctx) throw EngineError("Out of memory", ErrorKind::OutOfMemory);
  err = avcodec_parameters_to_context(ctx.get(), par);
  if (err < 0) return nullptr;
  if (configure) configure(ctx.get());
  err = avcodec_open2(ctx.get(), codec, nullptr);
  if (err == AVERROR(ENOMEM)) throw EngineError("Out of memory", ErrorKind::OutOfMemory);
  if (err < 0) return nullptr;
  return ctx;
}

}  // namespace

StreamDecoder OpenStreamDecoder(const AVCodecParameters* par, const std::function<void(AVCodecContext*)>& configure) {
  const AVCodec* own = avcodec_find_decoder(par->codec_id);
  if (!own) throw EngineError(std::string("No decoder for ") + avcodec_get_name(par->codec_id), ErrorKind::NoDecoder);
  StreamDecoder out;
  out.context = Opened(own, par, configure, out.error);
  if (out.context) return out;
  void* walk = nullptr;
  for (const AVCodec* other = av_codec_iterate(&walk); other; other = av_codec_iterate(&walk)) {
    if (other == own || other->id != par->codec_id || !av_codec_is_decoder(other)) continue;
    // Decoders of hardware need a device of their own.
    if (other->capabilities & AV_CODEC_CAP_HARDWARE) continue;
    // The fallback's own error is dropped, so out.error still holds the reason the first decoder
    // refused.
    int err = 0;
    out.context = Opened(other, par, configure, err);
    if (!out.context) continue;
    out.note = std::string("FFmpeg's own ") + own->name + " decoder refuses the stream (" + ff::ErrorText(out.error) +
               "); the " + other->name + " decoder reads it.";
    out.error = 0;
    return out;
  }
  return out;
}

}  // namespace orbanu
