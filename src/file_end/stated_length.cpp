#include "file_end/stated_length.h"

#include <algorithm>
#include <string>

#include "file_end/asf_header.h"
#include "file_end/file_end.h"
#include "file_end/input_bytes.h"
#include "file_end/movie_fragments.h"
#include "file_end/sound_data_chunk.h"
#include "file_end/stream_tail_end.h"
#include "media/media_input.h"
#include "media/placeholder_counts.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/intreadwrite.h>
}

namespace orbanu {
namespace {

// Matroska and MOV/MP4 count their duration from the timeline's zero, not
// from the first timestamp: a file starting at 3600 s states 3610 s for ten
// seconds of media.
bool DurationFromZero(const AVFormatContext* in) { return DemuxerIs(in, "matroska") || DemuxerIs(in, "mov"); }

// The end a stream states for itself, or AV_NOPTS_VALUE. An AVI stream
// header counts the stream's pictures or sound blocks, each a tick of the
// stream; the demuxer's duration is what it found of them in the file.
// Where the demuxer found none, a whole file's last tags or pages show it.
int64_t StreamEndUs(const AVFormatContext* in, const AVStream* st, bool cut) {
  if (st->start_time == AV_NOPTS_VALUE) return AV_NOPTS_VALUE;
  int64_t ticks = st->duration != AV_NOPTS_VALUE && st->duration > 0 ? st->duration : 0;
  if (DemuxerIs(in, "avi")) ticks = std::max(ticks, st->nb_frames);
  if (ticks > 0) return av_rescale_q(st->start_time + ticks, st->time_base, AV_TIME_BASE_Q);
  const int64_t end = cut ? AV_NOPTS_VALUE : StreamEndFromTheTail(in, st);
  if (end == AV_NOPTS_VALUE || end <= st->start_time) return AV_NOPTS_VALUE;
  return av_rescale_q(end, st->time_base, AV_TIME_BASE_Q);
}

// Microseconds of PCM sound that a data chunk of `bytes` states, or -1.
int64_t PcmStatedUs(const AVStream* st, int64_t bytes) {
  const AVCodecParameters* par = st->codecpar;
  const int bits = av_get_exact_bits_per_sample(par->codec_id);
  const int channels = par->ch_layout.nb_channels;
  if (bits <= 0 || channels <= 0 || par->sample_rate <= 0) return -1;
  if (bytes < 0) return -1;
  // No file holds more; the sum below stays within its limit.
  const int64_t samples = std::min(bytes, INT64_MAX / 16) * 8 / (int64_t{bits} * channels);
  return av_rescale(samples, AV_TIME_BASE, par->sample_rate);
}

// What the input's headers state, before asking whether the file holds it.
StatedLength HeaderFigure(const AVFormatContext* in, const std::vector<const AVStream*>& streams, bool cut) {
  // A WAV's, Wave64's or CAF's data chunk: the demuxer measures a cut
  // one's sound by the file's size.
  if (streams.size() == 1) {
    const int64_t bytes = DemuxerIs(in, "wav")   ? WavDataOf(in).bytes
                          : DemuxerIs(in, "w64") ? W64DataBytes(InputBytes(in))
                          : DemuxerIs(in, "caf") ? CafDataBytes(InputBytes(in))
                                                 : -1;
    const int64_t pcm = PcmStatedUs(streams.front(), bytes);
    if (pcm >= 0) return {pcm, false};
  }
  // The demuxer takes the play duration only when the file holds the size
  // the header states.
  if (DemuxerIs(in, "asf") || DemuxerIs(in, "asf_o")) {
    const int64_t asf = AsfStatedUs(InputBytes(in));
    if (asf >= 0) return {asf, false};
  }
  const bool guessed = in->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE;
  if (in->duration <= 0) return {};
  const int64_t start = in->start_time != AV_NOPTS_VALUE ? in->start_time : 0;
  int64_t end = AV_NOPTS_VALUE;
  for (const AVStream* st : streams) {
    const int64_t own = StreamEndUs(in, st, cut);
    if (own == AV_NOPTS_VALUE) {
      end = AV_NOPTS_VALUE;  // one stream without its own: the container speaks for all
      break;
    }
    end = end == AV_NOPTS_VALUE ? own : std::max(end, own);
  }
  if (end == AV_NOPTS_VALUE)
    end = DurationFromZero(in) && in->duration > start ? in->duration : start + in->duration;
  // A fragmented MP4 cut between fragments: the demuxer's lengths are of
  // the fragments it found, its movie extends header's of all of them.
  if (cut && DemuxerIs(in, "mov")) end = std::max(end, MovieFragmentsOf(InputBytes(in)).statedUs);
  return {std::max<int64_t>(0, end - start), guessed};
}

}  // namespace

StatedLength StatedLengthOf(const AVFormatContext* in, const std::vector<const AVStream*>& streams) {
  const bool cut = FileEndOf(in) == FileEnd::Cut;
  StatedLength stated = HeaderFigure(in, streams, cut);
  stated.cut = cut;
  // Ogg, MPEG transport and program streams state no length of their own:
  // it is measured at the file's end, and a cut file's end shows nothing of
  // what it lost.
  const bool measuredAtTheEnd = DemuxerIs(in, "ogg") || DemuxerIs(in, "mpegts") || DemuxerIs(in, "mpeg") ||
                                in->duration_estimation_method == AVFMT_DURATION_FROM_PTS;
  if (cut && measuredAtTheEnd) stated.us = -1;
  return stated;
}

bool EndsBeforeTheFileEnd(int64_t at, int64_t fileSize) { return at + kFileEndSlackBytes < fileSize; }

}  // namespace orbanu
