#include "engine/matroska_end.h"

#include <cstdint>
#include <string>

#include "media/media_input.h"

namespace orbanu {
namespace {

// Elements looked at before the segment (the EBML header and a few more),
// and inside a segment of unknown size (a cluster a few seconds).
constexpr int kMostMatroskaElements = 16;
constexpr int kMostSegmentElements = 1 << 20;

// An EBML variable-length number at `at` of `bytes`: its length in bytes
// (0 when invalid) and its value, with or without the length marker.
struct Vint {
  int length = 0;
  uint64_t value = 0;
  bool allOnes = false;   // a size that its writer left unknown
  bool cutShort = false;  // the bytes end inside it
};

Vint ReadVint(const std::string& bytes, size_t at, bool keepMarker) {
  Vint v;
  v.cutShort = at >= bytes.size();
  if (v.cutShort) return v;
  const auto first = static_cast<unsigned char>(bytes[at]);
  int length = 1;
  while (length <= 8 && !(first & (0x80 >> (length - 1)))) ++length;
  v.cutShort = length <= 8 && at + static_cast<size_t>(length) > bytes.size();
  if (length > 8 || v.cutShort) return v;
  const uint64_t marker = uint64_t{0x80} >> (length - 1);
  uint64_t value = keepMarker ? first : first & (marker - 1);
  for (int i = 1; i < length; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  v.length = length;
  v.value = value;
  v.allOnes = value == (uint64_t{1} << (7 * length)) - 1;
  return v;
}

constexpr uint64_t kSegment = 0x18538067;
constexpr uint64_t kEbmlHeader = 0x1A45DFA3;

// An element's id and size, as its head at `at` states them.
struct Element {
  Vint id;
  Vint size;
  int64_t start = 0;      // of its contents
  bool cutShort = false;  // the file ends inside its head
};

Element ElementAt(const AVFormatContext* in, int64_t at, int64_t fileSize) {
  // An id of up to 4 bytes and a size of up to 8.
  const std::string head = ReadInputBytes(in, at, 12);
  Element e;
  e.id = ReadVint(head, 0, true);
  e.size = ReadVint(head, static_cast<size_t>(e.id.length), false);
  e.start = at + e.id.length + e.size.length;
  // Only the file's end reads fewer bytes.
  e.cutShort = at < fileSize && (e.id.cutShort || (e.id.length > 0 && e.size.cutShort));
  return e;
}

bool SegmentChild(uint64_t id) {
  switch (id) {
    case 0x114D9B74:  // SeekHead
    case 0x1549A966:  // Info
    case 0x1654AE6B:  // Tracks
    case 0x1F43B675:  // Cluster
    case 0x1C53BB6B:  // Cues
    case 0x1254C367:  // Tags
    case 0x1043A770:  // Chapters
    case 0x1941A469:  // Attachments
    case 0xEC:        // Void
    case 0xBF:        // CRC-32
      return true;
    default:
      return false;
  }
}

// A segment whose writer left its size unknown (x264's, a pipe's) ends
// with its last element: each has a size, unless a live writer left its
// clusters' unknown too.
FileEnd UnsizedSegmentEnd(const AVFormatContext* in, int64_t at, int64_t fileSize) {
  for (int i = 0; i < kMostSegmentElements; ++i) {
    if (at >= fileSize) return FileEnd::Whole;
    const Element e = ElementAt(in, at, fileSize);
    if (e.cutShort) return FileEnd::Cut;
    if (e.id.length == 0 || e.size.length == 0) return FileEnd::Unknown;
    // A segment after it: the demuxer reads the first only.
    if (e.id.value == kEbmlHeader || e.id.value == kSegment) return FileEnd::Whole;
    if (!SegmentChild(e.id.value) || e.size.allOnes) return FileEnd::Unknown;
    if (e.size.value > static_cast<uint64_t>(INT64_MAX / 2)) return FileEnd::Unknown;
    at = e.start + static_cast<int64_t>(e.size.value);
    if (FileEndAt(at, fileSize) == FileEnd::Cut) return FileEnd::Cut;
  }
  return FileEnd::Unknown;
}

}  // namespace

FileEnd SegmentEnd(const AVFormatContext* in, int64_t fileSize) {
  int64_t at = 0;
  for (int i = 0; i < kMostMatroskaElements && at < fileSize; ++i) {
    const Element e = ElementAt(in, at, fileSize);
    if (e.id.length == 0 || e.id.length > 4 || e.size.length == 0) return FileEnd::Unknown;
    if (e.size.allOnes) return e.id.value == kSegment ? UnsizedSegmentEnd(in, e.start, fileSize) : FileEnd::Unknown;
    if (e.size.value > static_cast<uint64_t>(INT64_MAX / 2)) return FileEnd::Unknown;
    const int64_t end = e.start + static_cast<int64_t>(e.size.value);
    // The demuxer reads the first segment only.
    if (e.id.value == kSegment) return FileEndAt(end, fileSize);
    at = end;
  }
  return FileEnd::Unknown;
}

}  // namespace orbanu
