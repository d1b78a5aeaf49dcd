/*
 * Maps each named container to the functions and flags its readers need, in one constant table
 * that ContainerRowOf searches by the container ContainerOf reports. The helpers here turn a data
 * chunk's byte count into microseconds of PCM for WAV, Wave64 and CAF, and pass on the stated
 * lengths of ASF and fragmented MP4. A compile-time check keeps exactly one row for each named
 * container, so a new Container value without a row fails to build.
 */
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
#include "file_end/stream_tail_end.h"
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
  // A negative count gives -1, the value the table's callers take as no stated length.
  if (bytes < 0) return -1;
  const AVCodecParameters* par = st->codecpar;
  // Only codecs with an exact sample width have bits above zero, so compressed sound in these
  // files gives -1.
  const int bits = av_get_exact_bits_per_sample(par->codec_id);
  const int channels = par->ch_layout.nb_channels;
  if (bits <= 0 || channels <= 0 || par->sample_rate <= 0) return -1;
  // No file holds more; the sum below stays within its limit.
  const int64_t samples = std::min(bytes, INT64_MAX / 16) * 8 / (int64_t{bits} * channels);
  // Continuing the example: 441,000 samples at 44,100 Hz rescale to 10,000,000 microseconds.
  return av_rescale(samples, AV_TIME_BASE, par->sample_rate);
}

int64_t WavStatedUs(const InputBytes& file, const Streams& streams) {
  // Only a single converted stream takes the data chunk's length; any other count of streams gives
  // -1.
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
  //  container          end                  stated       cutReach            streamEnd     zero   ticks  measured pictures
  {Container::Matroska,  SegmentEnd,          nullptr,     nullptr,            nullptr,      true,  false, false, false},
  {Container::Mov,       MovEnd,              nullptr,     FragmentsStatedUs,  nullptr,      true,  false, false, false},
  {Container::Wav,       WavEnd,              WavStatedUs, nullptr,            nullptr,      false, false, false, false},
  {Container::Avi,       AviEnd,              nullptr,     nullptr,            nullptr,      false, true,  false, false},
  {Container::Asf,       AsfEnd,              AsfPlayUs,   nullptr,            nullptr,      false, false, false, false},
  {Container::Mp3,       Mp3End,              nullptr,     nullptr,            nullptr,      false, false, false, false},
  {Container::Ogg,       OggEnd,              nullptr,     nullptr,            OggStreamEnd, false, false, true,  true},
  {Container::Flv,       FlvEnd,              nullptr,     nullptr,            FlvStreamEnd, false, false, false, false},
  {Container::MpegTs,    TransportStreamEnd,  nullptr,     nullptr,            nullptr,      false, false, true,  false},
  {Container::MpegPs,    ProgramStreamEnd,    nullptr,     nullptr,            nullptr,      false, false, true,  false},
  {Container::Flac,      FlacEnd,             nullptr,     nullptr,            nullptr,      false, false, false, false},
  {Container::Aiff,      AiffEnd,             nullptr,     nullptr,            nullptr,      false, false, false, false},
  {Container::Au,        AuEnd,               nullptr,     nullptr,            nullptr,      false, false, false, false},
  {Container::WavPack,   WavPackEnd,          nullptr,     nullptr,            nullptr,      false, false, false, false},
  {Container::RealMedia, RealMediaEnd,        nullptr,     nullptr,            nullptr,      false, false, false, false},
  {Container::W64,       W64End,              W64StatedUs, nullptr,            nullptr,      false, false, false, false},
  {Container::Caf,       CafEnd,              CafStatedUs, nullptr,            nullptr,      false, false, false, false},
  {Container::Adts,      AdtsEnd,             nullptr,     nullptr,            nullptr,      false, false, false, false},
  {Container::Ac3,       Ac3End,              nullptr,     nullptr,            nullptr,      false, false, false, false},
  {Container::Dts,       DtsEnd,              nullptr,     nullptr,            nullptr,      false, false, false, false},
  {Container::Amr,       AmrEnd,              nullptr,     nullptr,            nullptr,      false, false, false, false},
  {Container::Nut,       NutEnd,              nullptr,     nullptr,            nullptr,      false, false, false, false},
};
// clang-format on

constexpr bool OneRowPerContainer() {
  // Counts, for each Container value from 0 up to kNamedContainers, the rows that name it.
  for (size_t c = 0; c < kNamedContainers; ++c) {
    int rows = 0;
    for (const ContainerRow& row : kContainers) rows += row.container == static_cast<Container>(c);
    if (rows != 1) return false;
  }
  // Since each of those values already has exactly one row, a matching size also rules out rows
  // for any other value.
  return std::size(kContainers) == kNamedContainers;
}
// Evaluated at compile time, so a duplicate or missing row stops the build.
static_assert(OneRowPerContainer(), "each named container has one row");

}  // namespace

// A linear search of the table. A container with no row gives null, which FileEndOf turns into
// Unknown.
const ContainerRow* ContainerRowOf(const AVFormatContext* in) {
  const Container container = ContainerOf(in);
  for (const ContainerRow& row : kContainers)
    if (row.container == container) return &row;
  return nullptr;
}

}  // namespace orbanu
