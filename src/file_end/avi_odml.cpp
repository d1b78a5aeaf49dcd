#include "file_end/avi_odml.h"

#include <algorithm>
#include <optional>
#include <string>

#include "file_end/byte_cursor.h"
#include "file_end/chunk_walk.h"

namespace orbanu {
namespace {

// Bytes of an AVI header list read: its stream lists hold a super index
// each (16 bytes an entry, one entry for about 1 GB of media).
constexpr size_t kMostHeaderBytes = size_t{1} << 20;
constexpr size_t kLengthAt = 32;  // of a stream header's contents: its pictures or sound blocks
constexpr uint32_t kIndexOfIndexes = 0;

// The chunk `name` (or list of that type) among the chunks of `list`.
std::optional<Chunk> Child(const ChunkWalk& parent, const Chunk& list, std::string_view name) {
  return parent.Inside(list).Find(name);
}

// What the super index in a stream list holds in the file: the sum of its
// entries' durations (pictures, or sound chunks) whose index chunk lies
// within it; -1 without one.
int64_t IndexedHeld(const ChunkWalk& hdrl, const Chunk& strl, const InputBytes& file) {
  ChunkWalk inside = hdrl.Inside(strl);
  const std::optional<Chunk> indx = inside.Find("indx");
  if (!indx) return -1;
  const std::string bytes = inside.Contents(*indx);
  ByteCursor c(bytes);
  c.Skip(3);  // entry size, sub type
  if (c.U8() != kIndexOfIndexes) return -1;
  const uint32_t entries = c.RL32();
  c.Seek(24);  // the chunk id it indexes and reserved fields
  if (c.Short() || entries == 0) return -1;
  int64_t held = 0;
  for (uint32_t e = 0; e < entries && file.Step(); ++e) {
    const uint64_t offset = c.RL64();
    const uint32_t size = c.RL32();
    const uint32_t duration = c.RL32();
    if (c.Short()) break;
    if (FarSum(FarSum(0, offset), size) <= file.Size()) held += duration;
  }
  return held;
}

struct Counts {
  uint64_t stated = 0;     // dmlh
  uint64_t first = 0;      // pictures of the first RIFF list, in the main header
  int64_t indexed = -1;    // pictures the super index holds in the file; -1: none
  uint64_t mpegSound = 0;  // MPEG sound chunks held
};

uint32_t FieldAt(const std::string& contents, size_t at) {
  ByteCursor c(contents);
  c.Seek(at);
  return c.RL32();
}

Counts CountsOf(const InputBytes& hdrl, const InputBytes& file) {
  Counts counts;
  const ChunkWalk all(hdrl, kRiffChunks, 0, hdrl.Size());
  if (const auto avih = ChunkWalk(all).Find("avih")) counts.first = FieldAt(all.Contents(*avih), 16);
  if (const auto odml = ChunkWalk(all).Find("odml"))
    if (const auto dmlh = Child(all, *odml, "dmlh")) counts.stated = FieldAt(all.Contents(*dmlh), 0);
  bool pictures = false;
  ChunkWalk streams(all);
  for (std::optional<Chunk> strl = streams.Find("strl"); strl; strl = streams.Find("strl")) {
    const std::optional<Chunk> strh = Child(all, *strl, "strh");
    if (!strh) continue;
    const std::string header = all.Contents(*strh);
    if (header.size() < kLengthAt + 4) continue;
    if (!pictures && header.starts_with("vids")) {
      pictures = true;
      counts.indexed = IndexedHeld(all, *strl, file);
    } else if (header.starts_with("auds")) {
      // ffmpeg's writer counts MPEG sound's chunks in dmlh too.
      const std::optional<Chunk> strf = Child(all, *strl, "strf");
      const std::string format = strf ? all.Contents(*strf) : std::string();
      const unsigned tag = ByteCursor(format).RL16();
      if (tag != 0x50 && tag != 0x55) continue;
      const int64_t indexed = IndexedHeld(all, *strl, file);
      counts.mpegSound += indexed >= 0 ? static_cast<uint64_t>(indexed) : FieldAt(header, kLengthAt);
    }
  }
  return counts;
}

// How many RIFF lists follow one another from the file's start.
int RiffLists(const InputBytes& file) {
  int lists = 0;
  ChunkWalk walk(file, kRiffChunks, 0, file.Size());
  for (Chunk chunk; walk.Next(chunk) && chunk.Is("RIFF");) ++lists;
  return lists;
}

}  // namespace

FileEnd OpenDmlEnd(const InputBytes& file) {
  ChunkWalk top(file, kRiffChunks, 12, file.Size());
  Chunk hdrl;
  if (!top.Next(hdrl) || !hdrl.IsList("hdrl")) return FileEnd::Unknown;
  const int64_t end = top.ContentsEnd(hdrl);
  const size_t bytes = static_cast<size_t>(std::min<int64_t>(end - hdrl.ListAt(), kMostHeaderBytes));
  const Counts counts = CountsOf(file.Part(hdrl.ListAt(), bytes), file);
  if (counts.stated == 0) return FileEnd::Unknown;  // a count of none states nothing
  uint64_t held = counts.mpegSound;
  if (counts.indexed >= 0)
    held += static_cast<uint64_t>(counts.indexed);
  else if (RiffLists(file) == 1)
    held += counts.first;
  else
    return FileEnd::Unknown;
  return counts.stated > held ? FileEnd::Cut : FileEnd::Whole;
}

}  // namespace orbanu
