/*
 * Reads the ASF File Properties object straight from the input's bytes to learn the file's stated
 * playing time. AsfFilePropertiesOf walks the objects inside the top header object until it finds
 * that object by its 16-byte id. AsfStatedUs then turns the stored duration minus preroll into
 * microseconds. It returns -1 when the object is missing, the file is marked broadcast, a count is
 * zero or a figure would overflow.
 */
#include "engine/asf_header.h"

#include <algorithm>
#include <string>

#include "media/media_input.h"

extern "C" {
#include <libavutil/intreadwrite.h>
}

namespace orbanu {
namespace {

// Caps the walk, so a corrupt size field cannot keep it reading.
constexpr int kMostAsfObjects = 64;  // in the header object
constexpr size_t kHeaderObject = 30;
constexpr size_t kPropertiesBytes = 100;  // up to and with its largest packet size

}  // namespace

AsfFileProperties AsfFilePropertiesOf(const AVFormatContext* in) {
  // Compared with the first 16 bytes of each object to recognize the File Properties object.
  static const std::string kProperties("\xA1\xDC\xAB\x8C\x47\xA9\xCF\x11\x8E\xE4\x00\xC0\x0C\x20\x53\x65", 16);
  AsfFileProperties properties;
  const int64_t fileSize = in->pb ? avio_size(in->pb) : -1;
  const std::string header = ReadInputBytes(in, 0, kHeaderObject);
  if (fileSize <= 0 || header.size() < kHeaderObject) return properties;
  int64_t at = kHeaderObject;
  // The walk stops at the header object's stated size or at the file's end, whichever comes first.
  const int64_t end = std::min<int64_t>(fileSize, static_cast<int64_t>(AV_RL64(header.data() + 16)));
  for (int i = 0; i < kMostAsfObjects && at + 24 <= end; ++i) {
    const std::string object = ReadInputBytes(in, at, kPropertiesBytes);
    if (object.size() < 24) return properties;
    const uint64_t size = AV_RL64(object.data() + 16);
    if (size < 24) return properties;
    if (object.compare(0, 16, kProperties) == 0) {
      if (object.size() < kPropertiesBytes) return properties;
      const char* p = object.data();
      properties.found = true;
      properties.fileBytes = AV_RL64(p + 40);
      properties.dataPackets = AV_RL64(p + 56);
      properties.playDuration = AV_RL64(p + 64);
      properties.prerollMs = AV_RL64(p + 80);
      properties.broadcast = AV_RL32(p + 88) & 1;
      // packetBytes is set only when the two 32-bit fields at 92 and 96 agree; otherwise it keeps
      // its default.
      if (AV_RL32(p + 92) == AV_RL32(p + 96)) properties.packetBytes = AV_RL32(p + 92);
      return properties;
    }
    // The size is clamped to half of INT64_MAX, so adding it to at cannot overflow; an oversized
    // object ends the loop at the bound check.
    at += static_cast<int64_t>(std::min<uint64_t>(size, INT64_MAX / 2));
  }
  return properties;
}

int64_t AsfStatedUs(const AVFormatContext* in) {
  const AsfFileProperties p = AsfFilePropertiesOf(in);
  if (!p.found || p.broadcast || p.fileBytes == 0 || p.dataPackets == 0) return -1;
  // 100 ns to microseconds; a figure past what a microsecond count holds is none.
  if (p.playDuration / 10 > static_cast<uint64_t>(INT64_MAX / 2) || p.prerollMs > static_cast<uint64_t>(INT64_MAX / 2000))
    return -1;
  // For example, a playDuration of 600,000,000 (60 s in 100 ns units) with a 3000 ms preroll gives
  // 60,000,000 − 3,000,000 = 57,000,000 us.
  const int64_t us = static_cast<int64_t>(p.playDuration / 10) - static_cast<int64_t>(p.prerollMs * 1000);
  return us > 0 ? us : -1;
}

}  // namespace orbanu
