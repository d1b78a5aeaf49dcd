#include "file_end/file_end.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "file_end/asf_header.h"
#include "file_end/audio_file_end.h"
#include "file_end/avi_odml.h"
#include "file_end/byte_cursor.h"
#include "file_end/chunk_walk.h"
#include "file_end/input_bytes.h"
#include "file_end/last_packet_end.h"
#include "file_end/matroska_end.h"
#include "file_end/movie_fragments.h"
#include "file_end/nut_end.h"
#include "file_end/open_sizes_end.h"
#include "file_end/raw_frames_end.h"
#include "file_end/sound_data_chunk.h"
#include "media/media_input.h"
#include "media/placeholder_counts.h"

namespace orbanu {
namespace {

// A stated duration this far past the fragments is more than a rounding.
constexpr int64_t kFragmentsSlackUs = AV_TIME_BASE / 2;
// ffmpeg's RealMedia writer counts ten bytes more in its data chunk than
// it holds: less than the chunk's own header.
constexpr int64_t kRealMediaDataHeader = 18;

// RIFF chunks one after the other (an AVI over 1 GB has several).
FileEnd RiffEnd(const InputBytes& file) {
  ChunkWalk walk(file, kRiffChunks, 0, file.Size());
  bool any = false;
  for (Chunk riff; walk.Next(riff) && riff.Is("RIFF"); any = true) {  // what follows is no part of it
    if (PlaceholderCount(riff.size, 1, file.Size() - riff.data)) return FileEnd::Unknown;
    if (FileEndAt(riff.end, file.Size()) == FileEnd::Cut) return FileEnd::Cut;
  }
  return any ? FileEnd::Whole : FileEnd::Unknown;
}

FileEnd BoxesEnd(const InputBytes& file) {
  const int64_t fileSize = file.Size();
  int64_t at = 0;
  while (at < fileSize && fileSize - at >= 8) {
    const std::string head = file.Read(at, 16);
    if (!file.Step()) return FileEnd::Unknown;
    ByteCursor box(head);
    uint64_t size = box.RB32();
    box.Skip(4);
    if (size == 0) return FileEnd::Unknown;  // reaches to the end of the file, wherever that is
    if (size == 1) {
      size = box.RB64();
      if (box.Short() || size < 16) return FileEnd::Unknown;
    } else if (size < 8) {
      return FileEnd::Unknown;
    }
    at = FarSum(at, size);
    if (FileEndAt(at, fileSize) == FileEnd::Cut) return FileEnd::Cut;
  }
  return FileEnd::Whole;
}

// A fragmented MP4 that ends between two fragments shows the fragments
// it lost only by the duration its movie extends header states.
FileEnd MovEnd(const InputBytes& file) {
  const FileEnd boxes = BoxesEnd(file);
  if (boxes != FileEnd::Whole) return boxes;
  const MovieFragments fragments = MovieFragmentsOf(file);
  if (fragments.statedUs < 0 || fragments.heldUs < 0) return boxes;
  return fragments.statedUs > fragments.heldUs + kFragmentsSlackUs ? FileEnd::Cut : FileEnd::Whole;
}

// RealMedia chunks one after the other: the header, its properties, the
// data chunk of all the packets and any index chunks. A writer that could
// not go back leaves a data chunk of no packets: its packets show a cut.
FileEnd RealMediaEnd(const AVFormatContext* in, const InputBytes& file) {
  const int64_t fileSize = file.Size();
  int64_t at = 0;
  while (at < fileSize && fileSize - at >= 10) {
    const std::string head = file.Read(at, 10);
    if (!file.Step()) return FileEnd::Unknown;
    ByteCursor chunk(head);
    const std::string_view name = chunk.Bytes(4);
    const bool named = std::all_of(name.begin(), name.end(), [](char c) { return c >= '.' && c <= 'Z'; });
    if (chunk.Short() || !named) break;  // the writer's end mark of zeros, or what is no part of it
    const uint32_t size = chunk.RB32();
    if (size < 10) return FileEnd::Unknown;
    if (name == "DATA") {
      if (size <= kRealMediaDataHeader) return OpenRealMediaEnd(in, file, at + kRealMediaDataHeader);
      if (at + size > fileSize + kRealMediaDataHeader) return FileEnd::Cut;
    } else if (FileEndAt(at + size, fileSize) == FileEnd::Cut) {
      return FileEnd::Cut;
    }
    at += size;
  }
  return at > 0 ? FileEnd::Whole : FileEnd::Unknown;
}

// The file size that an ASF header's file properties state; a broadcast's
// is none, and its packets show a cut.
FileEnd AsfEnd(const InputBytes& file) {
  const AsfFileProperties properties = AsfFilePropertiesOf(file);
  if (!properties.found) return FileEnd::Unknown;
  if (properties.broadcast || properties.fileBytes == 0) return OpenAsfEnd(file, properties);
  return FileEndAt(FarSum(0, properties.fileBytes), file.Size());
}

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
