#pragma once
// The chunks of RIFF (WAV, RF64, AVI), Wave64, CAF and AIFF files, one
// after the other: each a head of an id and a size, then its contents, the
// next where the size ends, padded as the format pads. One walk for all of
// them, reading through InputBytes, so that no size read wraps an offset
// and every step spends from the file's budget.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "file_end/input_bytes.h"

namespace orbanu {

struct ChunkLayout {
  size_t idBytes = 4;    // Wave64 names a chunk by a GUID whose first four bytes are its RIFF name
  size_t sizeBytes = 4;  // 4 or 8
  bool bigEndian = false;
  bool sizeCountsHead = false;  // Wave64's size counts its own head
  bool padOddSize = true;       // RIFF and AIFF pad a chunk of odd size by a byte
  int64_t align = 1;            // Wave64 starts every chunk 8-aligned
  size_t HeadBytes() const { return idBytes + sizeBytes; }
};

inline constexpr ChunkLayout kRiffChunks{};
inline constexpr ChunkLayout kAiffChunks{4, 4, true, false, true, 1};
inline constexpr ChunkLayout kW64Chunks{16, 8, false, true, false, 8};
inline constexpr ChunkLayout kCafChunks{4, 8, true, false, false, 1};

struct Chunk {
  std::string id;     // its first four bytes
  std::string type;   // of a RIFF, LIST or FORM chunk whose contents hold one; else empty
  int64_t at = 0;     // of its head
  int64_t data = 0;   // of its contents
  uint64_t size = 0;  // of its contents, as stated
  int64_t end = 0;    // of its contents, as stated (kFarOffset at the most)
  int64_t next = 0;   // where the chunk after it starts

  bool Is(std::string_view name) const { return id == name; }
  bool IsList(std::string_view listType) const { return !type.empty() && type == listType; }
  // Where the chunks of a list start.
  int64_t ListAt() const { return data + static_cast<int64_t>(type.size()); }
};

class ChunkWalk {
 public:
  // Chunks whose heads start from `from` and lie whole before `to`.
  ChunkWalk(const InputBytes& file, const ChunkLayout& layout, int64_t from, int64_t to);
  // The chunks of the list `list`, within the walk's own end.
  ChunkWalk Inside(const Chunk& list) const;

  // The next chunk; false at the end, at a head that states no chunk (a
  // Wave64 size smaller than its head), or once the budget ends.
  bool Next(Chunk& chunk);
  // The next chunk named `name`, or list of that type.
  std::optional<Chunk> Find(std::string_view name);
  // Where the next chunk would start.
  int64_t At() const { return at_; }
  // The part of a chunk's contents (or a list's chunks) within the walk.
  int64_t ContentsEnd(const Chunk& chunk) const { return std::min(chunk.end, to_); }
  // Its contents within the walk (at most kLargestRead).
  std::string Contents(const Chunk& chunk) const;

 private:
  const InputBytes& file_;
  ChunkLayout layout_;
  int64_t at_;
  int64_t to_;
  int steps_ = 0;
};

}  // namespace orbanu
