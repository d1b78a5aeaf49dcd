#pragma once
// Ogg's page checksum: CRC-32 of polynomial 0x04C11DB7, not reflected, of
// the page with its checksum field (bytes 22 to 25) taken as zero. The
// field holds it least significant byte first.

#include <cstddef>
#include <cstdint>

namespace orbanu {

// The checksum of the whole page of `size` bytes (at least 27) at `page`.
uint32_t OggPageChecksum(const unsigned char* page, size_t size);

}  // namespace orbanu
