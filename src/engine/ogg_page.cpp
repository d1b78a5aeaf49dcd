#include "engine/ogg_page.h"

extern "C" {
#include <libavutil/bswap.h>
#include <libavutil/crc.h>
#include <libavutil/intreadwrite.h>
}

namespace orbanu {

uint32_t OggPageChecksum(const unsigned char* page, size_t size) {
  constexpr size_t kField = 22;
  constexpr unsigned char kZeros[4] = {};
  const AVCRC* table = av_crc_get_table(AV_CRC_32_IEEE);
  uint32_t crc = av_crc(table, 0, page, kField);
  crc = av_crc(table, crc, kZeros, sizeof kZeros);
  crc = av_crc(table, crc, page + kField + sizeof kZeros, size - kField - sizeof kZeros);
  // FFmpeg's tables of CRCs that are not reflected keep the remainder with
  // its bytes swapped (its Ogg muxer writes it big-endian for that reason).
  return av_bswap32(crc);
}

OggPage OggPageAt(const std::string& bytes, size_t at) {
  const size_t left = at < bytes.size() ? bytes.size() - at : 0;
  if (left < 27 || bytes.compare(at, 4, "OggS") != 0) return {};
  const auto* page = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
  const int segments = page[26];
  size_t size = 27 + static_cast<size_t>(segments);
  if (size > left) return {};
  for (int i = 0; i < segments; ++i) size += page[27 + i];
  if (size > left || OggPageChecksum(page, size) != AV_RL32(page + 22)) return {};
  return {size, page[5], static_cast<int64_t>(AV_RL64(page + 6)), AV_RL32(page + 14)};
}

}  // namespace orbanu
