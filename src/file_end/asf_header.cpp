/*
 * Walks the objects inside the ASF header object until it meets File Properties, staying within
 * both the header's stated size and the file, and reads that object's fields at their fixed
 * offsets; AsfStatedUs turns them into a length of media.
 */
#include "file_end/asf_header.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "file_end/byte_cursor.h"

namespace orbanu {
namespace {

constexpr int kMostAsfObjects = 64;  // in the header object
constexpr size_t kHeaderObject = 30;
constexpr size_t kPropertiesBytes = 100;  // up to and with its largest packet size

}  // namespace

AsfFileProperties AsfFilePropertiesOf(const InputBytes& file) {
  static const std::string kProperties("\xA1\xDC\xAB\x8C\x47\xA9\xCF\x11\x8E\xE4\x00\xC0\x0C\x20\x53\x65", 16);
  AsfFileProperties properties;
  const std::string header = file.Read(0, kHeaderObject);
  ByteCursor h(header);
  h.Seek(16);
  // The header object's size follows its 16-byte GUID.
  const int64_t end = std::min(file.Size(), FarSum(0, h.RL64()));
  if (h.Short()) return properties;
  int64_t at = kHeaderObject;
  for (int i = 0; i < kMostAsfObjects && end - at >= 24; ++i) {
    const std::string object = file.Read(at, kPropertiesBytes);
    ByteCursor c(object);
    const std::string_view guid = c.Bytes(16);
    const uint64_t size = c.RL64();
    // An object smaller than its own 24-byte GUID and size would never move the walk on, so it
    // ends it.
    if (c.Short() || size < 24) return properties;
    if (guid == kProperties) {
      // Past the GUID, the size and the 16-byte file ID.
      c.Seek(40);
      properties.fileBytes = c.RL64();
      c.Skip(8);  // its creation date
      properties.dataPackets = c.RL64();
      properties.playDuration = c.RL64();
      c.Skip(8);  // its send duration
      properties.prerollMs = c.RL64();
      properties.broadcast = c.RL32() & 1;
      const uint32_t smallest = c.RL32();
      const uint32_t largest = c.RL32();
      if (c.Short()) return {};
      properties.found = true;
      if (smallest == largest) properties.packetBytes = smallest;
      return properties;
    }
    at = FarSum(at, size);
  }
  return properties;
}

int64_t AsfStatedUs(const InputBytes& file) {
  const AsfFileProperties p = AsfFilePropertiesOf(file);
  if (!p.found || p.broadcast || p.fileBytes == 0 || p.dataPackets == 0) return -1;
  // 100 ns to microseconds; a figure past what a microsecond count holds is none.
  if (p.playDuration / 10 > static_cast<uint64_t>(INT64_MAX / 2) || p.prerollMs > static_cast<uint64_t>(INT64_MAX / 2000))
    return -1;
  // For example, a play duration of 50,000,000 (5 s) with a 3000 ms preroll gives 5,000,000 -
  // 3,000,000 = 2,000,000 us.
  const int64_t us = static_cast<int64_t>(p.playDuration / 10) - static_cast<int64_t>(p.prerollMs * 1000);
  return us > 0 ? us : -1;
}

}  // namespace orbanu
