/*
 * Walks chunk heads one at a time through InputBytes. Next reads a head plus four more bytes that
 * may be a list type, decodes the id and size by the ChunkLayout, and places the next head through
 * FarSum and AlignUp, so a crafted size parks the walk at kFarOffset instead of wrapping. Find and
 * Inside build on Next, and Contents reads only up to the walk's end. Each head spends one step of
 * the file's budget.
 */
#include "file_end/chunk_walk.h"

#include <algorithm>

#include "file_end/byte_cursor.h"

namespace orbanu {
namespace {

// Chunks looked at in one walk: an AVI over 1 GB holds a RIFF list a GB,
// and its header lists a few dozen chunks.
constexpr int kMostChunks = 1 << 20;
constexpr size_t kTypeBytes = 4;

bool HoldsType(std::string_view id) {
  // Only chunks with these ids get a list type read after their head.
  return id == "RIFF" || id == "LIST" || id == "FORM" || id == "RF64" || id == "BW64";
}

}  // namespace

ChunkWalk::ChunkWalk(const InputBytes& file, const ChunkLayout& layout, int64_t from, int64_t to)
    : file_(file), layout_(layout), at_(std::max<int64_t>(0, from)), to_(std::min(to, file.Size())) {}

ChunkWalk ChunkWalk::Inside(const Chunk& list) const {
  return ChunkWalk(file_, layout_, list.ListAt(), ContentsEnd(list));
}

bool ChunkWalk::Next(Chunk& chunk) {
  const size_t headBytes = layout_.HeadBytes();
  // A head that does not fit before to_ ends the walk. The step count caps a walk at kMostChunks
  // heads even while the budget still allows more.
  if (at_ >= to_ || static_cast<uint64_t>(to_ - at_) < headBytes || ++steps_ > kMostChunks) return false;
  const std::string head = file_.Read(at_, headBytes + kTypeBytes);
  if (!file_.Step()) return false;
  ByteCursor c(head);
  chunk = {};
  chunk.id = std::string(c.Bytes(4));
  // For Wave64 this skips the other 12 bytes of the 16-byte GUID; for 4-byte ids it skips nothing.
  c.Skip(layout_.idBytes - 4);
  uint64_t size =
      layout_.sizeBytes == 8 ? (layout_.bigEndian ? c.RB64() : c.RL64()) : (layout_.bigEndian ? c.RB32() : c.RL32());
  if (c.Short()) return false;
  if (layout_.sizeCountsHead) {
    // A Wave64 size below its own 24-byte head states no chunk, and the walk stops there.
    if (size < headBytes) return false;
    size -= headBytes;
  }
  chunk.at = at_;
  chunk.data = FarSum(at_, headBytes);
  chunk.size = size;
  chunk.end = FarSum(chunk.data, size);
  // The type is read only when the stated size and the walk's end both leave room for it.
  if (HoldsType(chunk.id) && size >= kTypeBytes && c.Left() >= kTypeBytes && chunk.data + 4 <= to_)
    chunk.type = std::string(c.Bytes(kTypeBytes));
  // Example for RIFF: a chunk at 12 of size 5 has data at 20 and end at 25, and the pad byte puts
  // the next chunk at 26.
  chunk.next = AlignUp(FarSum(chunk.end, layout_.padOddSize ? (size & 1) : 0), layout_.align);
  at_ = chunk.next;
  return true;
}

std::optional<Chunk> ChunkWalk::Find(std::string_view name) {
  Chunk chunk;
  while (Next(chunk))
    if (chunk.Is(name) || chunk.IsList(name)) return chunk;
  return std::nullopt;
}

std::string ChunkWalk::Contents(const Chunk& chunk) const {
  const int64_t end = ContentsEnd(chunk);
  return end > chunk.data ? file_.Read(chunk.data, static_cast<size_t>(end - chunk.data)) : std::string();
}

}  // namespace orbanu
