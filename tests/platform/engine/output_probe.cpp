/*
 * Reads a produced file back with libavformat into a ProbedFile. ProbeOutput opens the file and
 * fills the container fields and one ProbedStream per stream; when the header gives no duration,
 * it scans every packet for the latest end. Find and Count then look streams up by their type
 * string. A failed open returns with only error set; a failed stream-info lookup leaves opened
 * false but still fills what the context holds.
 */
#include "output_probe.h"

#include <algorithm>

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu::test {

// Returns the first stream of that type in container order, or null; the pointer points into
// streams, so it holds only while this ProbedFile lives unchanged.
const ProbedStream* ProbedFile::Find(const std::string& type) const {
  for (const ProbedStream& s : streams)
    if (s.type == type) return &s;
  return nullptr;
}

int ProbedFile::Count(const std::string& type) const {
  int n = 0;
  // The comparison adds as 0 or 1.
  for (const ProbedStream& s : streams) n += s.type == type;
  return n;
}

ProbedFile ProbeOutput(const std::string& path) {
  ProbedFile out;
  AVFormatContext* ctx = nullptr;
  int err = avformat_open_input(&ctx, path.c_str(), nullptr, nullptr);
  // No context exists here, so only the error text is returned and opened stays false.
  if (err < 0) {
    char buf[128];
    av_strerror(err, buf, sizeof buf);
    out.error = buf;
    return out;
  }
  err = avformat_find_stream_info(ctx, nullptr);
  out.opened = err >= 0;
  out.format = ctx->iformat->name;
  // ctx->duration is in AV_TIME_BASE units (microseconds), so 10040000 gives 10.04 s; unknown or
  // non-positive becomes 0, which sends the code to the packet scan below.
  out.seconds = ctx->duration > 0 ? ctx->duration / 1e6 : 0;
  out.startSeconds = ctx->start_time != AV_NOPTS_VALUE ? ctx->start_time / 1e6 : 0;
  for (unsigned i = 0; i < ctx->nb_streams; ++i) {
    const AVStream* st = ctx->streams[i];
    const AVCodecParameters* par = st->codecpar;
    ProbedStream s;
    // These strings are the ones Find and Count match against.
    s.type = par->codec_type == AVMEDIA_TYPE_VIDEO ? "video" : par->codec_type == AVMEDIA_TYPE_AUDIO ? "audio" : "other";
    s.codec = avcodec_get_name(par->codec_id);
    s.codecTag = par->codec_tag;
    s.width = par->width;
    s.height = par->height;
    const AVRational rate = av_guess_frame_rate(ctx, const_cast<AVStream*>(st), nullptr);
    // A zero denominator means no rate could be guessed, reported as 0.
    s.frameRate = rate.den ? av_q2d(rate) : 0;
    AVRational sar = av_guess_sample_aspect_ratio(ctx, const_cast<AVStream*>(st), nullptr);
    // Unknown sample aspect counts as square pixels, so 1920x1080 gives 1920/1080 = 1.78.
    if (sar.num <= 0) sar = {1, 1};
    if (par->height > 0) s.displayAspect = av_q2d(sar) * par->width / par->height;
    s.sampleRate = par->sample_rate;
    s.channels = par->ch_layout.nb_channels;
    if (const AVDictionaryEntry* lang = av_dict_get(st->metadata, "language", nullptr, 0)) s.language = lang->value;
    out.streams.push_back(s);
  }
  if (out.seconds <= 0) {
    // Containers without a duration in their header (SWF): the end of the
    // last packet.
    AVPacket* pkt = av_packet_alloc();
    while (av_read_frame(ctx, pkt) >= 0) {
      const AVStream* st = ctx->streams[pkt->stream_index];
      const int64_t ts = pkt->pts != AV_NOPTS_VALUE ? pkt->pts : pkt->dts;
      if (ts != AV_NOPTS_VALUE) {
        const int64_t start = st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;
        // Packet end relative to the stream start: pts 90000, start 0, duration 3000, time base
        // 1/90000 gives 1.033 s; the maximum is taken over the packets of all streams.
        out.seconds = std::max(out.seconds, (ts - start + pkt->duration) * av_q2d(st->time_base));
      }
      av_packet_unref(pkt);
    }
    av_packet_free(&pkt);
  }
  avformat_close_input(&ctx);
  return out;
}

}  // namespace orbanu::test
