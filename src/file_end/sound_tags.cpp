/*
 * Bounds the frames of a tagged sound file: the ID3v2 size from its first ten bytes, and an end
 * found by stripping a trailing ID3v1 tag, then an APEv2 tag.
 */
#include "file_end/sound_tags.h"

#include <string>

#include "media/media_input.h"
#include "media/mpeg_audio_header.h"

extern "C" {
#include <libavutil/intreadwrite.h>
}

namespace orbanu {

int64_t TagsBeforeEnd(const AVFormatContext* in) { return Id3v2TagBytes(ReadInputBytes(in, 0, 10)); }

int64_t TagsAfterStart(const AVFormatContext* in, int64_t fileSize) {
  constexpr int64_t kId3v1 = 128;
  constexpr int64_t kApeFooter = 32;
  int64_t end = fileSize;
  if (end >= kId3v1 && ReadInputBytes(in, end - kId3v1, 3) == "TAG") end -= kId3v1;
  const std::string ape = end >= kApeFooter ? ReadInputBytes(in, end - kApeFooter, kApeFooter) : std::string();
  if (ape.size() == kApeFooter && ape.compare(0, 8, "APETAGEX") == 0) {
    const auto* f = reinterpret_cast<const unsigned char*>(ape.data());
    // The footer's size, read at byte 12, leaves out the APE header; flag bit 31, read at byte 20,
    // says one is there, adding 32 bytes.
    const int64_t size = AV_RL32(f + 12) + ((AV_RL32(f + 20) & 0x80000000u) ? kApeFooter : 0);
    if (size <= end) end -= size;
  }
  return end;
}

}  // namespace orbanu
