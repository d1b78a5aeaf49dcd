#include "file_end/movie_fragments.h"

#include <algorithm>
#include <map>
#include <string>

#include "file_end/byte_cursor.h"

extern "C" {
#include <libavutil/intreadwrite.h>
#include <libavutil/mathematics.h>
}

namespace orbanu {
namespace {

// Tracks kept: a crafted moov of thousands of trex boxes holds no more.
constexpr size_t kMostTracks = 128;
// A fragmented movie's moov holds no sample tables, and a fragment's moof
// lists its samples only; larger ones are no such boxes.
constexpr int64_t kLargestBox = 4 << 20;

struct Box {
  std::string type;
  size_t body = 0;  // where its contents start
  size_t end = 0;
};

// The box at `at` of `bytes`, within `end`; an empty type where none fits.
Box BoxIn(const std::string& bytes, size_t at, size_t end) {
  if (at + 8 > end) return {};
  const uint64_t size = AV_RB32(bytes.data() + at);
  if (size < 8 || size > end - at) return {};
  return {bytes.substr(at + 4, 4), at + 8, at + static_cast<size_t>(size)};
}

// The boxes directly inside [from, end) of `bytes`, in order.
template <class Each>
void EachBox(const std::string& bytes, size_t from, size_t end, Each each) {
  for (Box box = BoxIn(bytes, from, end); !box.type.empty(); box = BoxIn(bytes, box.end, end)) each(box);
}

// A full box's first field, 32 bits in version 0 and 64 in version 1
// (mehd's duration, tfdt's decode time).
uint64_t VersionedField(const std::string& bytes, const Box& box) {
  const bool wide = box.body < box.end && bytes[box.body] == 1;
  const size_t at = box.body + 4;
  if (at + (wide ? 8 : 4) > box.end) return 0;
  return wide ? AV_RB64(bytes.data() + at) : AV_RB32(bytes.data() + at);
}

uint32_t Field32(const std::string& bytes, const Box& box, size_t at) {
  return box.body + at + 4 <= box.end ? AV_RB32(bytes.data() + box.body + at) : 0;
}

// The 32-bit field after a full box's creation and modification times:
// mvhd's and mdhd's time scale, tkhd's track id.
uint32_t FieldAfterTimes(const std::string& bytes, const Box& box) {
  const bool wide = box.body < box.end && bytes[box.body] == 1;
  return Field32(bytes, box, wide ? 20 : 12);
}

struct Track {
  uint32_t timescale = 0;
  uint32_t defaultDuration = 0;  // of a sample, from trex
  uint64_t end = 0;              // in the track's time scale
};

struct Movie {
  uint32_t timescale = 0;
  uint64_t stated = 0;  // mehd's, in the movie's time scale
  std::map<uint32_t, Track> tracks;
};

// The movie's track `id`, made on first use; none past kMostTracks.
Track* TrackOf(Movie& movie, uint32_t id) {
  if (!movie.tracks.contains(id) && movie.tracks.size() >= kMostTracks) return nullptr;
  return &movie.tracks[id];
}

void ReadTrak(const std::string& b, const Box& trak, Movie& movie) {
  uint32_t id = 0;
  uint32_t timescale = 0;
  EachBox(b, trak.body, trak.end, [&](const Box& box) {
    if (box.type == "tkhd") id = FieldAfterTimes(b, box);
    if (box.type == "mdia")
      EachBox(b, box.body, box.end, [&](const Box& inner) {
        if (inner.type == "mdhd") timescale = FieldAfterTimes(b, inner);
      });
  });
  if (Track* track = id != 0 ? TrackOf(movie, id) : nullptr) track->timescale = timescale;
}

Movie ReadMoov(const std::string& b) {
  Movie movie;
  EachBox(b, 0, b.size(), [&](const Box& box) {
    if (box.type == "mvhd") movie.timescale = FieldAfterTimes(b, box);
    if (box.type == "trak") ReadTrak(b, box, movie);
    if (box.type != "mvex") return;
    EachBox(b, box.body, box.end, [&](const Box& inner) {
      if (inner.type == "mehd") movie.stated = VersionedField(b, inner);
      if (inner.type != "trex") return;
      if (Track* track = TrackOf(movie, Field32(b, inner, 4))) track->defaultDuration = Field32(b, inner, 12);
    });
  });
  return movie;
}

// The samples' durations a trun lists, or `each` for every one of them.
uint64_t RunDuration(const std::string& b, const Box& trun, uint32_t each) {
  const uint32_t flags = Field32(b, trun, 0) & 0xFFFFFF;
  const uint32_t count = Field32(b, trun, 4);
  if (!(flags & 0x100)) return uint64_t{count} * each;
  size_t at = 8 + (flags & 0x1 ? 4 : 0) + (flags & 0x4 ? 4 : 0);
  size_t stride = 0;
  for (const uint32_t present : {0x100u, 0x200u, 0x400u, 0x800u}) stride += flags & present ? 4 : 0;
  uint64_t sum = 0;
  for (uint32_t i = 0; i < count && trun.body + at + 4 <= trun.end; ++i, at += stride) sum += Field32(b, trun, at);
  return sum;
}

// A traf's track: where its samples end, from its decode time or the end
// of the track's fragment before.
void ReadTraf(const std::string& b, const Box& traf, Movie& movie) {
  Track* track = nullptr;
  uint32_t each = 0;
  uint64_t base = 0;
  uint64_t duration = 0;
  EachBox(b, traf.body, traf.end, [&](const Box& box) {
    if (box.type == "tfhd") {
      const uint32_t flags = Field32(b, box, 0) & 0xFFFFFF;
      auto found = movie.tracks.find(Field32(b, box, 4));
      if (found == movie.tracks.end()) return;
      track = &found->second;
      base = track->end;
      each = track->defaultDuration;
      // A base data offset and a sample description index come first.
      if (flags & 0x8) each = Field32(b, box, 8 + (flags & 0x1 ? 8 : 0) + (flags & 0x2 ? 4 : 0));
    } else if (track && box.type == "tfdt") {
      base = VersionedField(b, box);
    } else if (track && box.type == "trun") {
      duration += RunDuration(b, box, each);
    }
  });
  if (track) track->end = std::max(track->end, base + duration);
}

// The top-level box at `at`: its size and type; size 0 where none is.
Box TopBoxAt(const InputBytes& file, int64_t at) {
  const std::string head = file.Read(at, 16);
  ByteCursor c(head);
  uint64_t size = c.RB32();
  const std::string type(c.Bytes(4));
  if (size == 1) size = c.RB64();  // 0 where the head is cut short
  if (c.Short() || size < 8 || FarSum(at, size) > file.Size()) return {};
  return {type, 0, static_cast<size_t>(size)};
}

}  // namespace

MovieFragments MovieFragmentsOf(const InputBytes& file) {
  Movie movie;
  bool moov = false;
  int64_t at = 0;
  while (at < file.Size()) {
    const Box box = TopBoxAt(file, at);
    if (!file.Step()) return {};
    if (box.type.empty()) break;  // the end, or a box cut short: looked at elsewhere
    const auto size = static_cast<int64_t>(box.end);
    const bool read = (box.type == "moov" && !moov) || (box.type == "moof" && moov);
    if (read && size > kLargestBox) return {};
    if (read) {
      const std::string body = file.Read(at + 8, static_cast<size_t>(size - 8));
      if (box.type == "moov") {
        movie = ReadMoov(body);
        moov = true;
        // Without a stated duration the fragments show nothing.
        if (movie.stated == 0 || movie.timescale == 0) return {};
      } else {
        EachBox(body, 0, body.size(), [&](const Box& traf) {
          if (traf.type == "traf") ReadTraf(body, traf, movie);
        });
      }
    }
    at += size;
  }
  if (!moov) return {};
  MovieFragments fragments;
  fragments.statedUs =
      av_rescale(static_cast<int64_t>(std::min<uint64_t>(movie.stated, INT64_MAX / 2)), AV_TIME_BASE, movie.timescale);
  for (const auto& [id, track] : movie.tracks)
    if (track.timescale > 0 && track.end > 0)
      fragments.heldUs =
          std::max(fragments.heldUs, av_rescale(static_cast<int64_t>(track.end), AV_TIME_BASE, track.timescale));
  return fragments;
}

}  // namespace orbanu
