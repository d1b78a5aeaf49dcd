/*
 * Measures and checks single Ogg pages in bytes read from a file. OggPageSize counts a page from
 * its header and segment table. OggPageChecksum recomputes the CRC with the stored field read as
 * zeros. OggPageAt joins them: it returns an empty page unless the whole page is present, starts
 * with "OggS" and matches its stored checksum.
 */
#include "file_end/ogg_page.h"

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
  // The CRC runs in three parts: the 22 bytes before the field, four zeros in its place, then the
  // rest of the page.
  uint32_t crc = av_crc(table, 0, page, kField);
  crc = av_crc(table, crc, kZeros, sizeof kZeros);
  crc = av_crc(table, crc, page + kField + sizeof kZeros, size - kField - sizeof kZeros);
  // FFmpeg's tables of CRCs that are not reflected keep the remainder with
  // its bytes swapped (its Ogg muxer writes it big-endian for that reason).
  return av_bswap32(crc);
}

size_t OggPageSize(const std::string& bytes, size_t at) {
  constexpr size_t kHeader = 27;
  // Taking `at` past the end as 0 bytes left keeps the unsigned subtraction from wrapping.
  const size_t left = at < bytes.size() ? bytes.size() - at : 0;
  if (left < kHeader) return 0;
  const auto* page = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
  const size_t segments = page[26];
  if (left < kHeader + segments) return 0;
  size_t size = kHeader + segments;
  // Each lacing value adds up to 255 bytes: two segments of 255 and 10 give 27 + 2 + 265 = 294.
  for (size_t i = 0; i < segments; ++i) size += page[kHeader + i];
  return size;
}

OggPage OggPageAt(const std::string& bytes, size_t at) {
  const size_t size = OggPageSize(bytes, at);
  if (size == 0 || size > bytes.size() - at || bytes.compare(at, 4, "OggS") != 0) return {};
  const auto* page = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
  if (OggPageChecksum(page, size) != AV_RL32(page + 22)) return {};
  // Fields are little-endian: header flags at byte 5, granule at 6, serial at 14.
  return {size, page[5], static_cast<int64_t>(AV_RL64(page + 6)), AV_RL32(page + 14)};
}

}  // namespace orbanu
