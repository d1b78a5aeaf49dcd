#include "engine/file_end.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/asf_header.h"
#include "engine/audio_file_end.h"
#include "engine/last_packet_end.h"
#include "media/media_input.h"
#include "media/placeholder_counts.h"

extern "C" {
#include <libavutil/intreadwrite.h>
}

namespace orbanu {
namespace {

// Top-level structures looked at: a fragmented MP4 has two a fragment.
constexpr int kMostStructures = 1 << 20;
constexpr int kMostMatroskaElements = 16;

FileEnd EndAt(int64_t end, int64_t fileSize) { return end > fileSize + kFileEndSlackBytes ? FileEnd::Cut : FileEnd::Whole; }

// RIFF chunks one after the other (an AVI over 1 GB has several).
FileEnd RiffEnd(const AVFormatContext* in, int64_t fileSize) {
  int64_t at = 0;
  for (int i = 0; i < kMostStructures && at + 8 <= fileSize; ++i) {
    const std::string chunk = ReadInputBytes(in, at, 8);
    if (chunk.size() < 8 || chunk.compare(0, 4, "RIFF") != 0) break;  // what follows is no part of it
    const int64_t size = AV_RL32(chunk.data() + 4);
    const int64_t end = at + 8 + size;
    if (PlaceholderCount(static_cast<uint64_t>(size), 1, fileSize - at - 8)) return FileEnd::Unknown;
    if (EndAt(end, fileSize) == FileEnd::Cut) return FileEnd::Cut;
    at = end + (size & 1);
  }
  return at > 0 ? FileEnd::Whole : FileEnd::Unknown;
}

FileEnd BoxesEnd(const AVFormatContext* in, int64_t fileSize) {
  int64_t at = 0;
  for (int i = 0; i < kMostStructures && at + 8 <= fileSize; ++i) {
    const std::string box = ReadInputBytes(in, at, 16);
    if (box.size() < 8) return FileEnd::Unknown;
    int64_t size = AV_RB32(box.data());
    if (size == 0) return FileEnd::Unknown;  // reaches to the end of the file, wherever that is
    if (size == 1) {
      if (box.size() < 16) return FileEnd::Unknown;
      const uint64_t large = AV_RB64(box.data() + 8);
      if (large < 16 || large > static_cast<uint64_t>(INT64_MAX / 2)) return FileEnd::Unknown;
      size = static_cast<int64_t>(large);
    } else if (size < 8) {
      return FileEnd::Unknown;
    }
    if (EndAt(at + size, fileSize) == FileEnd::Cut) return FileEnd::Cut;
    at += size;
  }
  return FileEnd::Whole;
}

// An EBML variable-length number at `at` of `bytes`: its length in bytes
// (0 when invalid) and its value, with or without the length marker.
struct Vint {
  int length = 0;
  uint64_t value = 0;
  bool allOnes = false;  // a size that its writer left unknown
};

Vint ReadVint(const std::string& bytes, size_t at, bool keepMarker) {
  Vint v;
  if (at >= bytes.size()) return v;
  const auto first = static_cast<unsigned char>(bytes[at]);
  int length = 1;
  while (length <= 8 && !(first & (0x80 >> (length - 1)))) ++length;
  if (length > 8 || at + static_cast<size_t>(length) > bytes.size()) return v;
  const uint64_t marker = uint64_t{0x80} >> (length - 1);
  uint64_t value = keepMarker ? first : first & (marker - 1);
  for (int i = 1; i < length; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  v.length = length;
  v.value = value;
  v.allOnes = value == (uint64_t{1} << (7 * length)) - 1;
  return v;
}

FileEnd SegmentEnd(const AVFormatContext* in, int64_t fileSize) {
  constexpr uint64_t kSegment = 0x18538067;
  int64_t at = 0;
  for (int i = 0; i < kMostMatroskaElements && at < fileSize; ++i) {
    // An id of up to 4 bytes and a size of up to 8.
    const std::string head = ReadInputBytes(in, at, 12);
    const Vint id = ReadVint(head, 0, true);
    const Vint size = ReadVint(head, static_cast<size_t>(id.length), false);
    if (id.length == 0 || id.length > 4 || size.length == 0 || size.allOnes) return FileEnd::Unknown;
    const int64_t start = at + id.length + size.length;
    if (size.value > static_cast<uint64_t>(INT64_MAX / 2)) return FileEnd::Unknown;
    const int64_t end = start + static_cast<int64_t>(size.value);
    // The demuxer reads the first segment only.
    if (id.value == kSegment) return EndAt(end, fileSize);
    at = end;
  }
  return FileEnd::Unknown;
}

// The file size that an ASF header's file properties state; a broadcast's
// is none.
FileEnd AsfEnd(const AVFormatContext* in, int64_t fileSize) {
  const AsfFileProperties properties = AsfFilePropertiesOf(in);
  if (!properties.found || properties.broadcast || properties.fileBytes == 0) return FileEnd::Unknown;
  return EndAt(static_cast<int64_t>(std::min<uint64_t>(properties.fileBytes, INT64_MAX / 2)), fileSize);
}

}  // namespace

FileEnd FileEndOf(const AVFormatContext* in) {
  const int64_t fileSize = in->pb ? avio_size(in->pb) : -1;
  if (fileSize <= 0) return FileEnd::Unknown;
  if (DemuxerIs(in, "matroska")) return SegmentEnd(in, fileSize);
  if (DemuxerIs(in, "mov")) return BoxesEnd(in, fileSize);
  if (DemuxerIs(in, "wav") && IsRf64(in)) return Rf64End(in, fileSize);
  // A piped WAV's RIFF size comes from its data chunk's placeholder.
  if (DemuxerIs(in, "wav") && WavDataOf(in).placeholder) return FileEnd::Unknown;
  if (DemuxerIs(in, "avi") || DemuxerIs(in, "wav")) return RiffEnd(in, fileSize);
  if (DemuxerIs(in, "asf") || DemuxerIs(in, "asf_o")) return AsfEnd(in, fileSize);
  if (DemuxerIs(in, "mp3")) return Mp3End(in, fileSize);
  if (DemuxerIs(in, "ogg")) return OggEnd(in, fileSize);
  if (DemuxerIs(in, "flv") || DemuxerIs(in, "live_flv")) return FlvEnd(in, fileSize);
  if (DemuxerIs(in, "mpegts")) return TransportStreamEnd(in, fileSize);
  if (DemuxerIs(in, "mpeg")) return ProgramStreamEnd(in, fileSize);
  if (DemuxerIs(in, "flac")) return FlacEnd(in, fileSize);
  if (DemuxerIs(in, "aiff")) return AiffEnd(in, fileSize);
  if (DemuxerIs(in, "au")) return AuEnd(in, fileSize);
  if (DemuxerIs(in, "wv")) return WavPackEnd(in, fileSize);
  return FileEnd::Unknown;
}

}  // namespace orbanu
