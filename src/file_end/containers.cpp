#include "file_end/containers.h"

#include <algorithm>

#include "file_end/asf_end.h"
#include "file_end/asf_header.h"
#include "file_end/audio_file_end.h"
#include "file_end/last_packet_end.h"
#include "file_end/matroska_end.h"
#include "file_end/mov_end.h"
#include "file_end/movie_fragments.h"
#include "file_end/nut_end.h"
#include "file_end/raw_frames_end.h"
#include "file_end/real_media_end.h"
#include "file_end/riff_end.h"
#include "file_end/sound_data_chunk.h"
#include "media/media_input.h"
#include "media/placeholder_counts.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace orbanu {
namespace {

using Streams = std::vector<const AVStream*>;

// Microseconds of PCM sound in a data chunk of `bytes`, or -1. A WAV's,
// Wave64's or CAF's demuxer measures a cut one's sound by the file's size.
int64_t PcmStatedUs(const AVStream* st, int64_t bytes) {
  if (bytes < 0) return -1;
  const AVCodecParameters* par = st->codecpar;
  const int bits = av_get_exact_bits_per_sample(par->codec_id);
  const int channels = par->ch_layout.nb_channels;
  if (bits <= 0 || channels <= 0 || par->sample_rate <= 0) return -1;
  // No file holds more; the sum below stays within its limit.
  const int64_t samples = std::min(bytes, INT64_MAX / 16) * 8 / (int64_t{bits} * channels);
  return av_rescale(samples, AV_TIME_BASE, par->sample_rate);
}

int64_t WavStatedUs(const InputBytes& file, const Streams& streams) {
  return streams.size() == 1 ? PcmStatedUs(streams.front(), WavDataOf(file.Input()).bytes) : -1;
}
int64_t W64StatedUs(const InputBytes& file, const Streams& streams) {
  return streams.size() == 1 ? PcmStatedUs(streams.front(), W64DataBytes(file)) : -1;
}
int64_t CafStatedUs(const InputBytes& file, const Streams& streams) {
  return streams.size() == 1 ? PcmStatedUs(streams.front(), CafDataBytes(file)) : -1;
}
// The demuxer takes the play duration only when the file holds the size
// the header states.
int64_t AsfPlayUs(const InputBytes& file, const Streams&) { return AsfStatedUs(file); }
// The demuxer's lengths are of the fragments it found, the movie extends
// header's of all of them.
int64_t FragmentsStatedUs(const InputBytes& file) { return MovieFragmentsOf(file).statedUs; }

// clang-format off
constexpr ContainerRow kContainers[] = {
  //  demuxers                end                  stated       cutReach            zero   ticks  measured pictures
  {{"matroska"},              SegmentEnd,          nullptr,     nullptr,            true,  false, false, false},
  {{"mov"},                   MovEnd,              nullptr,     FragmentsStatedUs,  true,  false, false, false},
  {{"wav"},                   WavEnd,              WavStatedUs, nullptr,            false, false, false, false},
  {{"avi"},                   AviEnd,              nullptr,     nullptr,            false, true,  false, false},
  {{"asf", "asf_o"},          AsfEnd,              AsfPlayUs,   nullptr,            false, false, false, false},
  {{"mp3"},                   Mp3End,              nullptr,     nullptr,            false, false, false, false},
  {{"ogg"},                   OggEnd,              nullptr,     nullptr,            false, false, true,  true},
  {{"flv", "live_flv"},       FlvEnd,              nullptr,     nullptr,            false, false, false, false},
  {{"mpegts"},                TransportStreamEnd,  nullptr,     nullptr,            false, false, true,  false},
  {{"mpeg"},                  ProgramStreamEnd,    nullptr,     nullptr,            false, false, true,  false},
  {{"flac"},                  FlacEnd,             nullptr,     nullptr,            false, false, false, false},
  {{"aiff"},                  AiffEnd,             nullptr,     nullptr,            false, false, false, false},
  {{"au"},                    AuEnd,               nullptr,     nullptr,            false, false, false, false},
  {{"wv"},                    WavPackEnd,          nullptr,     nullptr,            false, false, false, false},
  {{"rm"},                    RealMediaEnd,        nullptr,     nullptr,            false, false, false, false},
  {{"w64"},                   W64End,              W64StatedUs, nullptr,            false, false, false, false},
  {{"caf"},                   CafEnd,              CafStatedUs, nullptr,            false, false, false, false},
  {{"aac"},                   AdtsEnd,             nullptr,     nullptr,            false, false, false, false},
  {{"ac3", "eac3"},           Ac3End,              nullptr,     nullptr,            false, false, false, false},
  {{"dts"},                   DtsEnd,              nullptr,     nullptr,            false, false, false, false},
  {{"amr"},                   AmrEnd,              nullptr,     nullptr,            false, false, false, false},
  {{"nut"},                   NutEnd,              nullptr,     nullptr,            false, false, false, false},
};
// clang-format on

}  // namespace

const ContainerRow* ContainerRowOf(const AVFormatContext* in) {
  for (const ContainerRow& row : kContainers)
    for (std::string_view name : row.demuxers)
      if (!name.empty() && DemuxerIs(in, name)) return &row;
  return nullptr;
}

}  // namespace orbanu
