/*
 * Reads a produced file back in two passes. ProbeOutput takes container and per-stream facts from
 * the headers, and when the header gives no length it scans every packet for one. DecodeOutput
 * sends every packet through one decoder per stream, counting packets, frames, samples, refusals
 * and non-rising dts, and keeps the first picture as tight RGB24. DecodedSoundSeconds runs both
 * passes and divides the decoded sample count by the probed sound rate. Find returns pointers into
 * the result's own stream vector.
 */
#include "output_probe.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace orbanu::test {

// Linear search that returns the first stream of that type, or nullptr when there is none.
const ProbedStream* ProbedFile::Find(const std::string& type) const& {
  for (const ProbedStream& s : streams)
    if (s.type == type) return &s;
  return nullptr;
}

int ProbedFile::Count(const std::string& type) const {
  int n = 0;
  // The comparison adds 0 or 1.
  for (const ProbedStream& s : streams) n += s.type == type;
  return n;
}

ProbedFile ProbeOutput(const std::string& path) {
  ProbedFile out;
  AVFormatContext* ctx = nullptr;
  // On failure the library frees the context, so only the error text is kept and opened stays
  // false.
  int err = avformat_open_input(&ctx, path.c_str(), nullptr, nullptr);
  if (err < 0) {
    char buf[128];
    av_strerror(err, buf, sizeof buf);
    out.error = buf;
    return out;
  }
  err = avformat_find_stream_info(ctx, nullptr);
  // A failed stream-info search still leaves the streams listed from what the headers give; opened
  // tells the test which case it got.
  out.opened = err >= 0;
  out.format = ctx->iformat->name;
  // Duration is in microseconds, so 2500000 gives 2.5 s; an unknown or zero value stays 0 and
  // triggers the packet scan below.
  out.seconds = ctx->duration > 0 ? ctx->duration / 1e6 : 0;
  out.startSeconds = ctx->start_time != AV_NOPTS_VALUE ? ctx->start_time / 1e6 : 0;
  for (unsigned i = 0; i < ctx->nb_streams; ++i) {
    const AVStream* st = ctx->streams[i];
    const AVCodecParameters* par = st->codecpar;
    ProbedStream s;
    // Only video and audio are named; subtitles, data and the rest read as "other".
    s.type = par->codec_type == AVMEDIA_TYPE_VIDEO ? "video" : par->codec_type == AVMEDIA_TYPE_AUDIO ? "audio" : "other";
    s.codec = avcodec_get_name(par->codec_id);
    s.codecTag = par->codec_tag;
    s.width = par->width;
    s.height = par->height;
    const AVRational rate = av_guess_frame_rate(ctx, const_cast<AVStream*>(st), nullptr);
    // A zero denominator means no rate could be guessed; 0 avoids dividing by it.
    s.frameRate = rate.den ? av_q2d(rate) : 0;
    AVRational sar = av_guess_sample_aspect_ratio(ctx, const_cast<AVStream*>(st), nullptr);
    // An unknown sample aspect ratio counts as square pixels.
    if (sar.num <= 0) sar = {1, 1};
    // Sample aspect times width over height: 720x576 with 16/15 gives 1.333.
    if (par->height > 0) s.displayAspect = av_q2d(sar) * par->width / par->height;
    s.sampleRate = par->sample_rate;
    s.channels = par->ch_layout.nb_channels;
    // Only whether a display matrix is present is recorded, not its angle.
    s.displayMatrix = av_stream_get_side_data(st, AV_PKT_DATA_DISPLAYMATRIX, nullptr) != nullptr;
    // Ticks times time base: 250 ticks at 1/25 gives 10 s.
    if (st->duration != AV_NOPTS_VALUE && st->duration > 0) s.seconds = st->duration * av_q2d(st->time_base);
    if (const AVDictionaryEntry* lang = av_dict_get(st->metadata, "language", nullptr, 0)) s.language = lang->value;
    out.streams.push_back(s);
  }
  if (out.seconds <= 0) {
    // Containers without a duration in their header (SWF): the end of the
    // last packet.
    AVPacket* pkt = av_packet_alloc();
    // Reads to the end of the file, keeping the largest packet end seen across all streams.
    while (av_read_frame(ctx, pkt) >= 0) {
      const AVStream* st = ctx->streams[pkt->stream_index];
      // Prefers pts and falls back to dts; a packet with neither is skipped.
      const int64_t ts = pkt->pts != AV_NOPTS_VALUE ? pkt->pts : pkt->dts;
      if (ts != AV_NOPTS_VALUE) {
        const int64_t start = st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;
        // The end is measured from the stream's start: pts 48, duration 2, start 0 at 1/25 gives
        // 2.0 s.
        out.seconds = std::max(out.seconds, (ts - start + pkt->duration) * av_q2d(st->time_base));
      }
      // Releases each packet's buffers before the next read reuses the packet.
      av_packet_unref(pkt);
    }
    av_packet_free(&pkt);
  }
  avformat_close_input(&ctx);
  return out;
}

const DecodedStream* DecodedFile::Find(const std::string& type) const& {
  for (const DecodedStream& s : streams)
    if (s.type == type) return &s;
  return nullptr;
}

// Row-major with three bytes per pixel: (2, 1) at width 4 is index (1*4+2)*3 = 18.
DecodedFile::Rgb DecodedFile::At(int x, int y) const {
  const size_t i = (static_cast<size_t>(y) * width + x) * 3;
  // A point outside the picture, or an empty rgb, gives -1 in each channel, a value no stored byte
  // can have.
  if (x < 0 || y < 0 || x >= width || y >= height || i + 2 >= rgb.size()) return {-1, -1, -1};
  return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

namespace {

// The first channel's sample `i` of a decoded sound frame, full scale 1.
double Sample(const AVFrame* frame, int i) {
  const auto format = static_cast<AVSampleFormat>(frame->format);
  // Planar formats hold the first channel alone in plane 0, while packed ones interleave it, so
  // packed sample i sits at i times the channel count.
  const int at = av_sample_fmt_is_planar(format) ? i : i * frame->ch_layout.nb_channels;
  const uint8_t* data = frame->extended_data[0];
  // Planar formats map to their packed twins so that one switch covers both layouts.
  switch (av_get_packed_sample_fmt(format)) {
    // Unsigned 8-bit sound centres on 128: 0 gives -1 and 255 gives 0.992.
    case AV_SAMPLE_FMT_U8: return (data[at] - 128) / 128.0;
    case AV_SAMPLE_FMT_S16: return reinterpret_cast<const int16_t*>(data)[at] / 32768.0;
    case AV_SAMPLE_FMT_S32: return reinterpret_cast<const int32_t*>(data)[at] / 2147483648.0;
    case AV_SAMPLE_FMT_FLT: return reinterpret_cast<const float*>(data)[at];
    case AV_SAMPLE_FMT_DBL: return reinterpret_cast<const double*>(data)[at];
    // Other formats read as silence and so add no crossings.
    default: return 0;
  }
}

// Counts the sign changes of the frame's samples within the sound's first
// second; a sign counts beyond the coder's noise only. `last` is the sign
// of the sound so far.
void CountStartCrossings(const AVFrame* frame, DecodedStream& s, int& last) {
  constexpr double kNoise = 0.02;
  // s.samples already includes this frame, so subtracting nb_samples gives where the frame starts.
  // At 44100 Hz with 1152-sample frames, the 39th frame starts at 43776, which leaves 324 samples
  // inside the first second. Later frames get a negative value and count nothing.
  const int64_t left = frame->sample_rate - (s.samples - frame->nb_samples);
  for (int i = 0; i < frame->nb_samples && i < left; ++i) {
    const double v = Sample(frame, i);
    // Samples within 0.02 of zero get sign 0 and are skipped, so coder noise cannot count as
    // crossings.
    const int sign = v > kNoise ? 1 : v < -kNoise ? -1 : 0;
    if (sign == 0) continue;
    // The first nonzero sign only sets last. Each later change counts one crossing, also across
    // frames, because the caller keeps last.
    if (last != 0 && sign != last) ++s.startCrossings;
    last = sign;
  }
}

void KeepFirstPicture(const AVFrame* frame, DecodedFile& out) {
  // Equal source and destination sizes make this a pixel-format conversion only. If no context is
  // made, rgb stays empty and the next video frame tries again.
  SwsContext* sws = sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                   frame->width, frame->height, AV_PIX_FMT_RGB24, SWS_POINT, nullptr, nullptr, nullptr);
  if (!sws) return;
  out.width = frame->width;
  out.height = frame->height;
  // swscale writes whole vectors: rows padded, copied out tightly after.
  const int row = frame->width * 3;
  // Rows are rounded up to 64 bytes: width 100 gives a row of 300 and a stride of 320.
  const int stride = (row + 63) / 64 * 64;
  // The extra row leaves room past the last one.
  std::vector<unsigned char> padded(static_cast<size_t>(stride) * (frame->height + 1));
  uint8_t* dst[1] = {padded.data()};
  const int strides[1] = {stride};
  sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, strides);
  sws_freeContext(sws);
  // The padding is dropped so that rgb matches the index At computes.
  out.rgb.resize(static_cast<size_t>(row) * frame->height);
  for (int y = 0; y < frame->height; ++y)
    std::copy_n(padded.begin() + static_cast<ptrdiff_t>(y) * stride, row, out.rgb.begin() + static_cast<ptrdiff_t>(y) * row);
}

}  // namespace

DecodedFile DecodeOutput(const std::string& path) {
  DecodedFile out;
  AVFormatContext* ctx = nullptr;
  // A file that cannot be opened gives opened false and no streams.
  if (avformat_open_input(&ctx, path.c_str(), nullptr, nullptr) < 0) return out;
  out.opened = avformat_find_stream_info(ctx, nullptr) >= 0;
  // decoders and lastDts are indexed like out.streams, since one stream is pushed per index before
  // any continue.
  std::vector<AVCodecContext*> decoders(ctx->nb_streams, nullptr);
  std::vector<int64_t> lastDts(ctx->nb_streams, AV_NOPTS_VALUE);
  for (unsigned i = 0; i < ctx->nb_streams; ++i) {
    const AVCodecParameters* par = ctx->streams[i]->codecpar;
    DecodedStream s;
    s.type = par->codec_type == AVMEDIA_TYPE_VIDEO ? "video" : par->codec_type == AVMEDIA_TYPE_AUDIO ? "audio" : "other";
    if (par->codec_type == AVMEDIA_TYPE_VIDEO) {
      const char* name = av_get_pix_fmt_name(static_cast<AVPixelFormat>(par->format));
      s.pixelFormat = name ? name : "";
      const char* profile = avcodec_profile_name(par->codec_id, par->profile);
      s.profile = profile ? profile : "";
    }
    out.streams.push_back(s);
    const AVCodec* codec = avcodec_find_decoder(par->codec_id);
    // A stream with no decoder stays null, so its packets are counted but never decoded.
    if (!codec) continue;
    decoders[i] = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoders[i], par);
    // Freeing a decoder that would not open sets its entry to null.
    if (avcodec_open2(decoders[i], codec, nullptr) < 0) avcodec_free_context(&decoders[i]);
  }
  AVPacket* pkt = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  std::vector<int> lastSign(ctx->nb_streams, 0);
  // Pulls every frame the decoder has ready; it runs after each packet and again after the flush.
  const auto drain = [&](unsigned index) {
    while (avcodec_receive_frame(decoders[index], frame) == 0) {
      ++out.streams[index].frames;
      if (out.streams[index].type == "audio") {
        out.streams[index].samples += frame->nb_samples;
        CountStartCrossings(frame, out.streams[index], lastSign[index]);
      }
      // Only the first decoded video frame of the whole file is kept, whichever video stream it
      // comes from.
      if (out.rgb.empty() && out.streams[index].type == "video") KeepFirstPicture(frame, out);
      av_frame_unref(frame);
    }
  };
  while (av_read_frame(ctx, pkt) >= 0) {
    const unsigned index = static_cast<unsigned>(pkt->stream_index);
    DecodedStream& s = out.streams[index];
    ++s.packets;
    if (pkt->dts != AV_NOPTS_VALUE) {
      // An equal dts counts too, so dts 10, 10, 12 adds one.
      if (lastDts[index] != AV_NOPTS_VALUE && pkt->dts <= lastDts[index]) ++s.dtsNotRising;
      lastDts[index] = pkt->dts;
    }
    if (decoders[index]) {
      // A refused packet is counted, but the frames already buffered are still drained.
      if (avcodec_send_packet(decoders[index], pkt) < 0) ++s.decodeErrors;
      drain(index);
    }
    av_packet_unref(pkt);
  }
  for (unsigned i = 0; i < ctx->nb_streams; ++i) {
    if (!decoders[i]) continue;
    // A null packet starts the decoder's draining, so the drain below returns the frames it held
    // back.
    avcodec_send_packet(decoders[i], nullptr);
    drain(i);
    avcodec_free_context(&decoders[i]);
  }
  av_frame_free(&frame);
  av_packet_free(&pkt);
  avformat_close_input(&ctx);
  return out;
}

// Takes the rate from the probe because the decoded result keeps none: 88200 samples at 44100 Hz
// gives 2.0 s.
double DecodedSoundSeconds(const std::string& path) {
  const DecodedFile decoded = DecodeOutput(path);
  const ProbedFile probed = ProbeOutput(path);
  const DecodedStream* audio = decoded.Find("audio");
  const ProbedStream* stream = probed.Find("audio");
  if (!audio || !stream || stream->sampleRate <= 0) return -1;
  return static_cast<double>(audio->samples) / stream->sampleRate;
}

}  // namespace orbanu::test
