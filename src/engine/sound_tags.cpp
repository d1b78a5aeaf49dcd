/*
 * Finds where an audio file's tags leave off: an ID3v2 tag at its head, and an ID3v1 tag and an
 * APE tag at its tail, the APE tag looked for before the ID3v1 one.
 */
#include "engine/sound_tags.h"

#include <string>

#include "media/media_input.h"

extern "C" {
#include <libavutil/intreadwrite.h>
}

namespace orbanu {

int64_t TagsBeforeEnd(const AVFormatContext* in) {
  const std::string id3 = ReadInputBytes(in, 0, 10);
  if (id3.size() < 10 || id3.compare(0, 3, "ID3") != 0) return 0;
  const auto* s = reinterpret_cast<const unsigned char*>(id3.data()) + 6;
  // The size is synchsafe, seven bits per byte, and leaves out the 10-byte header: size bytes 0,
  // 0, 2, 1 give 257, so the tag ends at 267.
  const int64_t end = 10 + ((s[0] & 0x7F) << 21 | (s[1] & 0x7F) << 14 | (s[2] & 0x7F) << 7 | (s[3] & 0x7F));
  return (id3[5] & 0x10) ? end + 10 : end;  // a footer
}

int64_t TagsAfterStart(const AVFormatContext* in, int64_t fileSize) {
  constexpr int64_t kId3v1 = 128;
  constexpr int64_t kApeFooter = 32;
  int64_t end = fileSize;
  if (end >= kId3v1 && ReadInputBytes(in, end - kId3v1, 3) == "TAG") end -= kId3v1;
  const std::string ape = end >= kApeFooter ? ReadInputBytes(in, end - kApeFooter, kApeFooter) : std::string();
  if (ape.size() == kApeFooter && ape.compare(0, 8, "APETAGEX") == 0) {
    const auto* f = reinterpret_cast<const unsigned char*>(ape.data());
    // The APE size counts the footer but not a header; bit 31 of the flags says a header comes
    // first, which adds another 32 bytes.
    const int64_t size = AV_RL32(f + 12) + ((AV_RL32(f + 20) & 0x80000000u) ? kApeFooter : 0);
    if (size <= end) end -= size;
  }
  return end;
}

}  // namespace orbanu
