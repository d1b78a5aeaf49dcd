#include "file_end/sound_data_chunk.h"

#include <string>

#include "file_end/byte_cursor.h"
#include "file_end/chunk_walk.h"

namespace orbanu {
namespace {

// A size this large is one its writer left open: 2^63 - 1 or all ones.
constexpr uint64_t kOpenSize = uint64_t{INT64_MAX} / 2;
// Wave64's head: the GUID of "riff", its 64-bit size, the GUID of "wave".
constexpr int64_t kW64Head = 40;
// CAF's: "caff", its version and flags. The data chunk starts with a
// 4-byte edit count.
constexpr int64_t kCafHead = 8;
constexpr uint64_t kCafEditCount = 4;

struct DataChunk {
  bool found = false;
  Chunk chunk;
  bool past = false;  // a chunk before it reaches past the file's end
};

DataChunk DataOf(const InputBytes& file, const ChunkLayout& layout, int64_t from) {
  DataChunk data;
  ChunkWalk walk(file, layout, from, file.Size());
  for (Chunk chunk; walk.Next(chunk);) {
    if (chunk.Is("data")) {
      data.found = true;
      data.chunk = chunk;
      return data;
    }
    if (chunk.size >= kOpenSize) break;
    if (FileEndAt(chunk.end, file.Size()) == FileEnd::Cut) data.past = true;
  }
  return data;
}

bool IsW64(const InputBytes& file) {
  const std::string head = file.Read(0, kW64Head);
  return head.size() == kW64Head && head.starts_with("riff") && head.compare(24, 4, "wave") == 0;
}

bool IsCaf(const InputBytes& file) { return file.Read(0, 4) == "caff"; }

// Of the data chunk: the bytes of sound it states (past CAF's edit count).
int64_t SoundBytes(const DataChunk& data, uint64_t before) {
  if (!data.found || data.chunk.size >= kOpenSize) return -1;
  return static_cast<int64_t>(data.chunk.size >= before ? data.chunk.size - before : 0);
}

FileEnd DataEnd(const DataChunk& data, int64_t fileSize) {
  if (data.past) return FileEnd::Cut;
  if (!data.found || data.chunk.size >= kOpenSize) return FileEnd::Unknown;
  return FileEndAt(data.chunk.end, fileSize);
}

}  // namespace

int64_t W64DataBytes(const InputBytes& file) {
  if (!IsW64(file)) return -1;
  return SoundBytes(DataOf(file, kW64Chunks, kW64Head), 0);
}

int64_t CafDataBytes(const InputBytes& file) {
  if (!IsCaf(file)) return -1;
  return SoundBytes(DataOf(file, kCafChunks, kCafHead), kCafEditCount);
}

FileEnd W64End(const InputBytes& file) {
  if (!IsW64(file)) return FileEnd::Unknown;
  const std::string size = file.Read(16, 8);
  const uint64_t riff = ByteCursor(size).RL64();
  if (riff < kOpenSize && FileEndAt(static_cast<int64_t>(riff), file.Size()) == FileEnd::Cut) return FileEnd::Cut;
  return DataEnd(DataOf(file, kW64Chunks, kW64Head), file.Size());
}

FileEnd CafEnd(const InputBytes& file) {
  if (!IsCaf(file)) return FileEnd::Unknown;
  return DataEnd(DataOf(file, kCafChunks, kCafHead), file.Size());
}

}  // namespace orbanu
