#include "file_end/matroska_end.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "file_end/byte_cursor.h"

extern "C" {
#include <libavutil/intfloat.h>
}

namespace orbanu {
namespace {

// Elements looked at before the segment (the EBML header and a few more).
constexpr int kMostMatroskaElements = 16;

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

Element ElementAt(const InputBytes& file, int64_t at, int64_t fileSize) {
  // An id of up to 4 bytes and a size of up to 8.
  const std::string head = file.Read(at, 12);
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

constexpr uint64_t kInfo = 0x1549A966;
constexpr uint64_t kTracks = 0x1654AE6B;
constexpr uint64_t kCluster = 0x1F43B675;

// Where an element's contents lie in the file.
struct Span {
  int64_t at = -1;
  int64_t size = 0;
};

// The contents of a level-1 element, read whole; empty when it is larger
// than any Info, Tracks or cluster of a few seconds.
std::string ContentsOf(const InputBytes& file, Span span) {
  if (span.at < 0 || span.size > static_cast<int64_t>(kLargestRead)) return {};
  return file.Read(span.at, static_cast<size_t>(span.size));
}

// Each child of the elements' contents in `bytes` from `from` to `to`:
// `visit(id, start, size)`; stops at one it cannot read, or once the
// file's budget ends.
template <typename Visit>
void ForEachChild(const InputBytes& file, const std::string& bytes, size_t from, size_t to, Visit visit) {
  while (from < to && file.Step()) {
    const Vint id = ReadVint(bytes, from, true);
    if (id.length == 0) return;
    const Vint size = ReadVint(bytes, from + static_cast<size_t>(id.length), false);
    if (size.length == 0 || size.allOnes) return;
    const size_t start = from + static_cast<size_t>(id.length + size.length);
    if (size.value > to - std::min(to, start)) return;
    visit(id.value, start, static_cast<size_t>(size.value));
    from = start + static_cast<size_t>(size.value);
  }
}

uint64_t UnsignedAt(const std::string& b, size_t at, size_t size) {
  uint64_t v = 0;
  for (size_t i = 0; i < size && i < 8; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

double FloatAt(const std::string& b, size_t at, size_t size) {
  if (size == 4) return av_int2float(static_cast<uint32_t>(UnsignedAt(b, at, 4)));
  if (size == 8) return av_int2double(UnsignedAt(b, at, 8));
  return -1;
}

// What Info states: its duration in ticks of its timestamp scale (ns).
struct Info {
  uint64_t scaleNs = 1000000;
  double duration = -1;  // -1: none stated
};

Info InfoOf(const InputBytes& file, const std::string& b) {
  Info info;
  ForEachChild(file, b, 0, b.size(), [&](uint64_t id, size_t at, size_t size) {
    if (id == 0x2AD7B1 && size > 0) info.scaleNs = std::max<uint64_t>(1, UnsignedAt(b, at, size));
    if (id == 0x4489) info.duration = FloatAt(b, at, size);
  });
  return info;
}

// The tracks that Tracks declares, by number, each with its default frame
// duration in nanoseconds (0: none); the first kMostTracks of them.
constexpr size_t kMostTracks = 128;
struct Track {
  uint64_t number = 0;
  uint64_t defaultNs = 0;
  bool operator<(const Track& other) const { return number < other.number; }
};

std::vector<Track> TracksOf(const InputBytes& file, const std::string& b) {
  std::vector<Track> tracks;
  ForEachChild(file, b, 0, b.size(), [&](uint64_t id, size_t at, size_t size) {
    if (id != 0xAE || tracks.size() >= kMostTracks) return;  // TrackEntry
    Track track;
    ForEachChild(file, b, at, at + size, [&](uint64_t child, size_t from, size_t bytes) {
      if (child == 0xD7) track.number = UnsignedAt(b, from, bytes);
      if (child == 0x23E383) track.defaultNs = UnsignedAt(b, from, bytes);
    });
    if (track.number > 0) tracks.push_back(track);
  });
  std::sort(tracks.begin(), tracks.end());
  return tracks;
}

constexpr uint64_t kFarthestTicks = uint64_t{1} << 48;  // also of nanoseconds: 3 days

// The last block of a track in a cluster, in ticks.
struct LastBlock {
  int64_t start = 0;
  int64_t step = 0;      // from the block before it, 0 when none
  int64_t duration = 0;  // its BlockDuration, 0 when none
  int frames = 1;        // laced in it
};

// The end of the media in the cluster `b`, in ticks, or -1 where a last
// block's length cannot be told. Blocks of tracks that Tracks does not
// declare are no media of the file: they are passed over, so what is kept
// stays one block for each declared track.
int64_t ClusterEnd(const InputBytes& file, const std::string& b, const std::vector<Track>& tracks, uint64_t scaleNs) {
  int64_t timecode = 0;
  std::vector<LastBlock> last(tracks.size());
  std::vector<bool> seen(tracks.size());
  const auto block = [&](size_t at, size_t size, int64_t duration) {
    const Vint track = ReadVint(b, at, false);
    const size_t head = at + static_cast<size_t>(track.length);
    if (track.length == 0 || head + 3 > at + size) return;
    const auto found = std::lower_bound(tracks.begin(), tracks.end(), Track{track.value, 0});
    if (found == tracks.end() || found->number != track.value) return;
    const auto k = static_cast<size_t>(found - tracks.begin());
    const int64_t start = timecode + static_cast<int16_t>(UnsignedAt(b, head, 2));
    const bool laced = (static_cast<unsigned char>(b[head + 2]) & 0x06) != 0;
    const int frames = laced && head + 4 <= at + size ? static_cast<unsigned char>(b[head + 3]) + 1 : 1;
    last[k] = {start, seen[k] ? start - last[k].start : 0, duration, frames};
    seen[k] = true;
  };
  ForEachChild(file, b, 0, b.size(), [&](uint64_t id, size_t at, size_t size) {
    // Times beyond any media's stay far from the limits of the sums below.
    if (id == 0xE7) timecode = static_cast<int64_t>(std::min(UnsignedAt(b, at, size), kFarthestTicks));
    if (id == 0xA3) block(at, size, 0);  // SimpleBlock
    if (id != 0xA0) return;              // BlockGroup: its Block and BlockDuration
    size_t blockAt = 0;
    size_t blockSize = 0;
    int64_t duration = 0;
    ForEachChild(file, b, at, at + size, [&](uint64_t child, size_t from, size_t bytes) {
      if (child == 0xA1) blockAt = from, blockSize = bytes;
      if (child == 0x9B) duration = static_cast<int64_t>(std::min(UnsignedAt(b, from, bytes), kFarthestTicks));
    });
    if (blockSize > 0) block(blockAt, blockSize, duration);
  });
  if (file.Budget().Ended()) return -1;
  int64_t end = -1;
  for (size_t k = 0; k < tracks.size(); ++k) {
    if (!seen[k]) continue;
    const LastBlock& l = last[k];
    int64_t length = l.duration;
    if (length == 0 && tracks[k].defaultNs > 0)
      length = static_cast<int64_t>(std::min(tracks[k].defaultNs, kFarthestTicks) * static_cast<uint64_t>(l.frames) /
                                    scaleNs);
    if (length == 0) length = l.step;
    if (length <= 0) return -1;
    end = std::max(end, l.start + length);
  }
  return end;
}

// A segment of unknown size that ends between two clusters shows the
// clusters it lost only by the duration its Info states: more than its
// last cluster holds, beyond the rounding of that figure.
bool DurationPastClusters(const InputBytes& file, Span info, Span tracks, Span cluster) {
  const Info stated = InfoOf(file, ContentsOf(file, info));
  if (stated.duration <= 0 || cluster.at < 0) return false;
  const int64_t held =
      ClusterEnd(file, ContentsOf(file, cluster), TracksOf(file, ContentsOf(file, tracks)), stated.scaleNs);
  if (held < 0) return false;
  // Writers give the duration to the millisecond, or to a tick.
  const double rounding = std::max(1.0, 1e6 / static_cast<double>(stated.scaleNs));
  return stated.duration > static_cast<double>(held) + rounding;
}

// A segment whose writer left its size unknown (x264's, a pipe's) ends
// with its last element: each has a size, unless a live writer left its
// clusters' unknown too.
FileEnd UnsizedSegmentEnd(const InputBytes& file, int64_t at) {
  const int64_t fileSize = file.Size();
  Span info;
  Span tracks;
  Span cluster;
  for (;;) {
    if (at >= fileSize) {
      const bool past = DurationPastClusters(file, info, tracks, cluster);
      // A walk broken off shows nothing.
      if (file.Budget().Ended()) return FileEnd::Unknown;
      return past ? FileEnd::Cut : FileEnd::Whole;
    }
    const Element e = ElementAt(file, at, fileSize);
    if (!file.Step()) return FileEnd::Unknown;
    if (e.cutShort) return FileEnd::Cut;
    if (e.id.length == 0 || e.size.length == 0) return FileEnd::Unknown;
    // A segment after it: the demuxer reads the first only.
    if (e.id.value == kEbmlHeader || e.id.value == kSegment) return FileEnd::Whole;
    if (!SegmentChild(e.id.value) || e.size.allOnes) return FileEnd::Unknown;
    if (e.size.value > static_cast<uint64_t>(INT64_MAX / 2)) return FileEnd::Unknown;
    const Span span{e.start, static_cast<int64_t>(e.size.value)};
    if (e.id.value == kInfo) info = span;
    if (e.id.value == kTracks) tracks = span;
    if (e.id.value == kCluster) cluster = span;
    at = FarSum(e.start, e.size.value);
    if (FileEndAt(at, fileSize) == FileEnd::Cut) return FileEnd::Cut;
  }
}

}  // namespace

FileEnd SegmentEnd(const InputBytes& file) {
  const int64_t fileSize = file.Size();
  int64_t at = 0;
  for (int i = 0; i < kMostMatroskaElements && at < fileSize; ++i) {
    const Element e = ElementAt(file, at, fileSize);
    if (!file.Step()) return FileEnd::Unknown;
    if (e.id.length == 0 || e.id.length > 4 || e.size.length == 0) return FileEnd::Unknown;
    if (e.size.allOnes) return e.id.value == kSegment ? UnsizedSegmentEnd(file, e.start) : FileEnd::Unknown;
    if (e.size.value > static_cast<uint64_t>(INT64_MAX / 2)) return FileEnd::Unknown;
    const int64_t end = FarSum(e.start, e.size.value);
    // The demuxer reads the first segment only.
    if (e.id.value == kSegment) return FileEndAt(end, fileSize);
    at = end;
  }
  return FileEnd::Unknown;
}

}  // namespace orbanu
