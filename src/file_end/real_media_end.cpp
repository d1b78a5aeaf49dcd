#include "file_end/real_media_end.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "file_end/byte_cursor.h"
#include "file_end/open_sizes_end.h"

namespace orbanu {
namespace {

// ffmpeg's RealMedia writer counts ten bytes more in its data chunk than
// it holds: less than the chunk's own header.
constexpr int64_t kRealMediaDataHeader = 18;

}  // namespace

FileEnd RealMediaEnd(const InputBytes& file) {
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
      if (size <= kRealMediaDataHeader) return OpenRealMediaEnd(file.Input(), file, at + kRealMediaDataHeader);
      if (at + size > fileSize + kRealMediaDataHeader) return FileEnd::Cut;
    } else if (FileEndAt(at + size, fileSize) == FileEnd::Cut) {
      return FileEnd::Cut;
    }
    at += size;
  }
  return at > 0 ? FileEnd::Whole : FileEnd::Unknown;
}

}  // namespace orbanu
