#include "file_end/mpeg_audio_frames.h"

#include "file_end/sound_tags.h"
#include "media/media_input.h"
#include "media/mpeg_audio_header.h"

extern "C" {
#include <libavutil/intreadwrite.h>
}

namespace orbanu {
namespace {

// Bytes looked at for the first frame after the ID3v2 tag.
constexpr size_t kFirstFrameSearch = 8192;
// Frames that must follow one another before a chain is believed.
constexpr int kLinksBelieved = 2;
// The sync, version, layer and sample rate: the same in every frame.
constexpr uint32_t kStreamBits = 0xFFFE0C00;

uint32_t HeaderAt(const std::string& bytes, size_t at) {
  return AV_RB32(reinterpret_cast<const unsigned char*>(bytes.data()) + at);
}

// A Xing, Info or VBRI frame's count of the stream's bytes, 0 when it has
// none.
int64_t XingBytes(const std::string& frame) {
  // VBRI stands 32 bytes after the header: its version, delay and quality,
  // then the bytes.
  constexpr size_t kVbriAt = 36;
  if (frame.size() >= kVbriAt + 14 && frame.compare(kVbriAt, 4, "VBRI") == 0) return HeaderAt(frame, kVbriAt + 10);
  for (const char* tag : {"Xing", "Info"}) {
    const size_t at = frame.find(tag, 4);
    if (at == std::string::npos || at > 40 || at + 16 > frame.size()) continue;
    const uint32_t flags = HeaderAt(frame, at + 4);
    if (!(flags & 2)) return 0;
    return HeaderAt(frame, at + 8 + ((flags & 1) ? 4 : 0));
  }
  return 0;
}

}  // namespace

MpegAudioStart MpegAudioStartOf(const AVFormatContext* in, int64_t fileSize) {
  MpegAudioStart start;
  start.at = TagsBeforeEnd(in);
  if (start.at >= fileSize) return start;
  const std::string head = ReadInputBytes(in, start.at, kFirstFrameSearch);
  for (size_t at = 0; at + 4 <= head.size(); ++at) {
    const uint32_t h = HeaderAt(head, at);
    const int size = MpegAudioFrameBytes(h);
    if (size == 0) continue;
    const std::string frame = head.substr(at, static_cast<size_t>(size));
    const int64_t stated = XingBytes(frame);
    const size_t next = at + static_cast<size_t>(size);
    const bool followed = next + 4 <= head.size() && MpegAudioFrameBytes(HeaderAt(head, next)) > 0 &&
                          ((HeaderAt(head, next) ^ h) & kStreamBits) == 0;
    const bool alone = start.at + static_cast<int64_t>(next) == fileSize;
    if (!followed && stated == 0 && !alone) continue;
    start.found = true;
    start.at += static_cast<int64_t>(at);
    start.header = h;
    start.statedBytes = stated;
    return start;
  }
  return start;
}

FileEnd MpegAudioChainFrom(const std::string& bytes, size_t at, uint32_t first, bool atFirstFrame) {
  for (int links = 0;; ++links) {
    const bool believed = atFirstFrame || links >= kLinksBelieved;
    if (at == bytes.size()) return believed ? FileEnd::Whole : FileEnd::Unknown;
    if (bytes.size() - at < 4) return believed ? FileEnd::Cut : FileEnd::Unknown;
    const uint32_t h = HeaderAt(bytes, at);
    const int size = MpegAudioFrameBytes(h);
    if (size == 0 || ((h ^ first) & kStreamBits) != 0) return FileEnd::Unknown;
    at += static_cast<size_t>(size);
    if (at > bytes.size()) return believed ? FileEnd::Cut : FileEnd::Unknown;
  }
}

}  // namespace orbanu
