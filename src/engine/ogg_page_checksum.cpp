#include "engine/ogg_page_checksum.h"

extern "C" {
#include <libavutil/bswap.h>
#include <libavutil/crc.h>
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

}  // namespace orbanu
