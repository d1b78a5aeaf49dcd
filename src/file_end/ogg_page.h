#pragma once
// One Ogg page among bytes read from a file: whole, with its checksum
// right, or none.

#include <cstddef>
#include <cstdint>
#include <string>

namespace orbanu {

// The most an Ogg page can hold, with its header.
inline constexpr size_t kLargestOggPage = 27 + 255 + 255 * 255;

struct OggPage {
  size_t size = 0;  // 0: no whole page with its checksum right
  unsigned flags = 0;
  int64_t granule = -1;  // -1: no packet ends on the page
  uint32_t serial = 0;
};

// Ogg's page checksum: CRC-32 of polynomial 0x04C11DB7, not reflected, of
// the whole page of `size` bytes (at least 27) at `page` with its checksum
// field (bytes 22 to 25) taken as zero. The field holds it least
// significant byte first.
uint32_t OggPageChecksum(const unsigned char* page, size_t size);

// The size of the page whose header starts at `at` of `bytes`, its header
// with it, as its segment table counts it (it may reach past the bytes);
// 0 when the header or its segment table is not all there.
size_t OggPageSize(const std::string& bytes, size_t at);

// The page that starts at `at` of `bytes`, when all of it is there.
OggPage OggPageAt(const std::string& bytes, size_t at);

}  // namespace orbanu
