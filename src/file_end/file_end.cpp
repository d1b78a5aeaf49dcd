#include "file_end/file_end.h"

#include <cstdint>

#include "file_end/asf_end.h"
#include "file_end/audio_file_end.h"
#include "file_end/avi_odml.h"
#include "file_end/input_bytes.h"
#include "file_end/last_packet_end.h"
#include "file_end/matroska_end.h"
#include "file_end/mov_end.h"
#include "file_end/nut_end.h"
#include "file_end/open_sizes_end.h"
#include "file_end/raw_frames_end.h"
#include "file_end/real_media_end.h"
#include "file_end/riff_end.h"
#include "file_end/sound_data_chunk.h"
#include "media/media_input.h"
#include "media/placeholder_counts.h"

namespace orbanu {
namespace {

// Of the container's own structures, by its demuxer.
FileEnd ContainerEnd(const AVFormatContext* in, const InputBytes& file) {
  const int64_t fileSize = file.Size();
  if (fileSize <= 0) return FileEnd::Unknown;
  if (DemuxerIs(in, "matroska")) return SegmentEnd(file);
  if (DemuxerIs(in, "mov")) return MovEnd(file);
  if (DemuxerIs(in, "wav") && IsRf64(in)) return Rf64End(file);
  // A piped WAV's RIFF size comes from its data chunk's placeholder.
  if (DemuxerIs(in, "wav") && WavDataOf(in).placeholder) return FileEnd::Unknown;
  if (DemuxerIs(in, "wav")) return RiffEnd(file);
  if (DemuxerIs(in, "avi")) {
    // A RIFF size left open by a writer to a pipe: its chunks show a cut.
    // Whole RIFF lists of fewer pictures than an OpenDML header counts: cut
    // at the start of the next.
    const FileEnd riff = RiffEnd(file);
    if (riff == FileEnd::Unknown) return OpenAviEnd(file);
    return riff == FileEnd::Whole && OpenDmlEnd(file) == FileEnd::Cut ? FileEnd::Cut : riff;
  }
  if (DemuxerIs(in, "asf") || DemuxerIs(in, "asf_o")) return AsfEnd(file);
  if (DemuxerIs(in, "mp3")) return Mp3End(in, file);
  if (DemuxerIs(in, "ogg")) return OggEnd(file);
  if (DemuxerIs(in, "flv") || DemuxerIs(in, "live_flv")) return FlvEnd(file);
  if (DemuxerIs(in, "mpegts")) return TransportStreamEnd(file);
  if (DemuxerIs(in, "mpeg")) return ProgramStreamEnd(file);
  if (DemuxerIs(in, "flac")) return FlacEnd(in, fileSize);
  if (DemuxerIs(in, "aiff")) return AiffEnd(in, file);
  if (DemuxerIs(in, "au")) return AuEnd(in, fileSize);
  if (DemuxerIs(in, "wv")) return WavPackEnd(in, file);
  if (DemuxerIs(in, "rm")) return RealMediaEnd(in, file);
  if (DemuxerIs(in, "w64")) return W64End(file);
  if (DemuxerIs(in, "caf")) return CafEnd(file);
  if (DemuxerIs(in, "aac")) return AdtsEnd(in, fileSize);
  if (DemuxerIs(in, "ac3") || DemuxerIs(in, "eac3")) return Ac3End(in, fileSize);
  if (DemuxerIs(in, "dts")) return DtsEnd(in, fileSize);
  if (DemuxerIs(in, "amr")) return AmrEnd(in, fileSize);
  if (DemuxerIs(in, "nut")) return NutEnd(file);
  return FileEnd::Unknown;
}

}  // namespace

FileEnd FileEndOf(const AVFormatContext* in) {
  const InputBytes file(in);
  const FileEnd end = ContainerEnd(in, file);
  // A reader broken off (its budget spent, or the task stopped) shows nothing.
  return file.Budget().Ended() ? FileEnd::Unknown : end;
}

}  // namespace orbanu
