#include "file_end/sound_data_chunk.h"

#include <string>

#include "media/media_input.h"

extern "C" {
#include <libavutil/intreadwrite.h>
}

namespace orbanu {
namespace {

constexpr int kMostChunks = 64;
// A size this large is one its writer left open: 2^63 - 1 or all ones.
constexpr uint64_t kOpenSize = uint64_t{INT64_MAX} / 2;

// Wave64 names its chunks by GUIDs that start with the RIFF names; each
// size counts the chunk's own 24-byte head, and chunks start 8-aligned.
constexpr int64_t kW64Head = 24;
// CAF chunks: a 4-byte type and a 64-bit size of what follows; the data
// chunk starts with a 4-byte edit count, and -1 sizes it to the file's end.
constexpr int64_t kCafHead = 12;
constexpr int64_t kCafEditCount = 4;

struct Chunk {
  int64_t at = -1;    // of its head
  uint64_t size = 0;  // of its contents
  bool open = false;
};

bool IsW64(const std::string& head) {
  return head.size() >= 40 && head.compare(0, 4, "riff") == 0 && head.compare(24, 4, "wave") == 0;
}

// The W64 data chunk, or at -1; `past` is set when a chunk before it
// reaches past `fileSize`.
Chunk W64Data(const AVFormatContext* in, int64_t fileSize, bool* past) {
  int64_t at = 40;
  for (int i = 0; i < kMostChunks && at + kW64Head <= fileSize; ++i) {
    const std::string head = ReadInputBytes(in, at, kW64Head);
    if (head.size() < kW64Head) break;
    const uint64_t size = AV_RL64(head.data() + 16);
    if (size < kW64Head) break;
    if (head.compare(0, 4, "data") == 0) return {at, size - kW64Head, size >= kOpenSize};
    if (size >= kOpenSize) break;
    const int64_t end = at + static_cast<int64_t>(size);
    if (past && FileEndAt(end, fileSize) == FileEnd::Cut) *past = true;
    at = (end + 7) & ~int64_t{7};
  }
  return {};
}

bool IsCaf(const std::string& head) { return head.size() >= 8 && head.compare(0, 4, "caff") == 0; }

// The CAF data chunk, or at -1; `past` as for Wave64.
Chunk CafData(const AVFormatContext* in, int64_t fileSize, bool* past) {
  int64_t at = 8;
  for (int i = 0; i < kMostChunks && at + kCafHead <= fileSize; ++i) {
    const std::string head = ReadInputBytes(in, at, kCafHead);
    if (head.size() < kCafHead) break;
    const uint64_t size = AV_RB64(head.data() + 4);
    if (head.compare(0, 4, "data") == 0) return {at, size >= kCafEditCount ? size - kCafEditCount : 0, size >= kOpenSize};
    if (size >= kOpenSize) break;
    const int64_t end = at + kCafHead + static_cast<int64_t>(size);
    if (past && FileEndAt(end, fileSize) == FileEnd::Cut) *past = true;
    at = end;
  }
  return {};
}

int64_t FileSizeOf(const AVFormatContext* in) { return in->pb ? avio_size(in->pb) : -1; }

int64_t BytesOf(const Chunk& data) {
  return data.at < 0 || data.open ? -1 : static_cast<int64_t>(data.size);
}

}  // namespace

int64_t W64DataBytes(const AVFormatContext* in) {
  if (!IsW64(ReadInputBytes(in, 0, 40))) return -1;
  return BytesOf(W64Data(in, FileSizeOf(in), nullptr));
}

int64_t CafDataBytes(const AVFormatContext* in) {
  if (!IsCaf(ReadInputBytes(in, 0, 8))) return -1;
  return BytesOf(CafData(in, FileSizeOf(in), nullptr));
}

FileEnd W64End(const AVFormatContext* in, int64_t fileSize) {
  const std::string head = ReadInputBytes(in, 0, 40);
  if (!IsW64(head)) return FileEnd::Unknown;
  const uint64_t riff = AV_RL64(head.data() + 16);
  if (riff < kOpenSize && FileEndAt(static_cast<int64_t>(riff), fileSize) == FileEnd::Cut) return FileEnd::Cut;
  bool past = false;
  const Chunk data = W64Data(in, fileSize, &past);
  if (past) return FileEnd::Cut;
  if (data.at < 0 || data.open) return FileEnd::Unknown;
  return FileEndAt(data.at + kW64Head + static_cast<int64_t>(data.size), fileSize);
}

FileEnd CafEnd(const AVFormatContext* in, int64_t fileSize) {
  if (!IsCaf(ReadInputBytes(in, 0, 8))) return FileEnd::Unknown;
  bool past = false;
  const Chunk data = CafData(in, fileSize, &past);
  if (past) return FileEnd::Cut;
  if (data.at < 0 || data.open) return FileEnd::Unknown;
  return FileEndAt(data.at + kCafHead + kCafEditCount + static_cast<int64_t>(data.size), fileSize);
}

}  // namespace orbanu
