#include "media/placeholder_counts.h"

#include <string>

#include "media/container_names.h"
#include "media/media_input.h"

extern "C" {
#include <libavutil/intreadwrite.h>
}

namespace orbanu {
namespace {

// The smallest an AVI's picture or sound block can be: a chunk's id and size.
constexpr uint64_t kAviChunkBytes = 8;
// Chunks looked at before a WAV's data chunk or an AIFF's sound chunk: its
// format, a list of tags and a few more.
constexpr int kWavChunks = 64;

// A RealMedia file's properties chunk, after the file header: a writer
// that could not go back leaves its packet count and duration 0, and
// ffmpeg's its streams' durations an hour.
bool RealMediaLeftOpen(const AVFormatContext* in) {
  constexpr size_t kPackets = 26;  // after the chunk's head and four rates and sizes
  const std::string header = ReadInputBytes(in, 0, 8);
  if (header.size() < 8 || header.compare(0, 4, ".RMF") != 0) return false;
  const std::string prop = ReadInputBytes(in, AV_RB32(header.data() + 4), kPackets + 8);
  return prop.size() == kPackets + 8 && prop.compare(0, 4, "PROP") == 0 && AV_RB32(prop.data() + kPackets) == 0 &&
         AV_RB32(prop.data() + kPackets + 4) == 0;
}

}  // namespace

WavData WavDataOf(const AVFormatContext* in) {
  WavData data;
  const int64_t fileSize = in->pb ? avio_size(in->pb) : -1;
  const std::string riff = ReadInputBytes(in, 0, 12);
  if (riff.size() < 12 || riff.compare(0, 4, "RIFF") != 0 || riff.compare(8, 4, "WAVE") != 0) return data;
  int64_t at = 12;
  for (int i = 0; i < kWavChunks; ++i) {
    const std::string chunk = ReadInputBytes(in, at, 8);
    if (chunk.size() < 8) return data;
    const int64_t size = AV_RL32(chunk.data() + 4);
    if (chunk.compare(0, 4, "data") == 0) {
      data.placeholder = PlaceholderCount(static_cast<uint64_t>(size), 1, fileSize - at - 8);
      if (size > 0 && !data.placeholder) data.bytes = size;
      return data;
    }
    at += 8 + size + (size & 1);
  }
  return data;
}

bool AiffSoundLeftOpen(const AVFormatContext* in) {
  const int64_t fileSize = in->pb ? avio_size(in->pb) : -1;
  const std::string form = ReadInputBytes(in, 0, 12);
  if (form.size() < 12 || form.compare(0, 4, "FORM") != 0) return false;
  int64_t at = 12;
  for (int i = 0; i < kWavChunks; ++i) {
    const std::string chunk = ReadInputBytes(in, at, 8);
    if (chunk.size() < 8) return false;
    const int64_t size = AV_RB32(chunk.data() + 4);
    if (chunk.compare(0, 4, "SSND") == 0)
      return PlaceholderCount(static_cast<uint64_t>(size), 1, fileSize < 0 ? -1 : fileSize - at - 8);
    at += 8 + size + (size & 1);
  }
  return false;
}

bool ForgetPlaceholderLengths(AVFormatContext* in) {
  // The sample count of a piped WAV's fact chunk is its data placeholder's,
  // and a piped AIFF's frame count its sound chunk's; a piped RealMedia
  // file's streams state a length its header does not.
  const Container container = ContainerOf(in);
  if ((container == Container::Wav && WavDataOf(in).placeholder) ||
      (container == Container::RealMedia && RealMediaLeftOpen(in)) ||
      (container == Container::Aiff && AiffSoundLeftOpen(in))) {
    for (unsigned i = 0; i < in->nb_streams; ++i) in->streams[i]->duration = AV_NOPTS_VALUE;
    return true;
  }
  if (container != Container::Avi) return false;
  const int64_t fileSize = in->pb ? avio_size(in->pb) : -1;
  bool forgotten = false;
  for (unsigned i = 0; i < in->nb_streams; ++i) {
    AVStream* st = in->streams[i];
    if (st->nb_frames <= 0 || !PlaceholderCount(static_cast<uint64_t>(st->nb_frames), kAviChunkBytes, fileSize))
      continue;
    st->nb_frames = 0;
    st->duration = AV_NOPTS_VALUE;
    forgotten = true;
  }
  return forgotten;
}

void ForgetPartialBitRateGuess(AVFormatContext* in) {
  if (in->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE) return;
  bool partial = false;
  for (unsigned i = 0; i < in->nb_streams; ++i) partial = partial || in->streams[i]->codecpar->bit_rate <= 0;
  if (!partial) return;
  in->duration = AV_NOPTS_VALUE;
  for (unsigned i = 0; i < in->nb_streams; ++i) in->streams[i]->duration = AV_NOPTS_VALUE;
}

}  // namespace orbanu
