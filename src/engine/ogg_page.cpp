#include "engine/ogg_page.h"

extern "C" {
#include <libavutil/intreadwrite.h>
}

namespace orbanu {

uint32_t OggPageCrc(const unsigned char* page, size_t size) {
  uint32_t crc = 0;
  for (size_t i = 0; i < size; ++i) {
    const unsigned char byte = i >= 22 && i < 26 ? 0 : page[i];
    crc ^= uint32_t{byte} << 24;
    for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

OggPage OggPageAt(const std::string& bytes, size_t at) {
  const size_t left = at < bytes.size() ? bytes.size() - at : 0;
  if (left < 27 || bytes.compare(at, 4, "OggS") != 0) return {};
  const auto* page = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
  const int segments = page[26];
  size_t size = 27 + static_cast<size_t>(segments);
  if (size > left) return {};
  for (int i = 0; i < segments; ++i) size += page[27 + i];
  if (size > left || OggPageCrc(page, size) != AV_RL32(page + 22)) return {};
  return {size, page[5], static_cast<int64_t>(AV_RL64(page + 6)), AV_RL32(page + 14)};
}

}  // namespace orbanu
