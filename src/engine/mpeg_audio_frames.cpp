#include "engine/mpeg_audio_frames.h"

#include "engine/sound_tags.h"
#include "media/media_input.h"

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

int Version(uint32_t h) { return (h >> 19) & 3; }  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
int Layer(uint32_t h) { return 4 - static_cast<int>((h >> 17) & 3); }

// Bytes of the frame that header `h` begins, or 0 when it is none (a free
// format frame has no size of its own).
int FrameBytes(uint32_t h) {
  static constexpr int kKbps[2][3][15] = {
      {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
       {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
       {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
      {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
  static constexpr int kRates[3] = {44100, 48000, 32000};
  if ((h & 0xFFE00000) != 0xFFE00000 || Version(h) == 1 || Layer(h) == 4) return 0;
  const unsigned bitrate = (h >> 12) & 15;
  const unsigned rateIndex = (h >> 10) & 3;
  if (bitrate == 0 || bitrate == 15 || rateIndex == 3) return 0;
  const bool mpeg1 = Version(h) == 3;
  const int rate = kRates[rateIndex] >> (mpeg1 ? 0 : Version(h) == 2 ? 1 : 2);
  const int bps = kKbps[mpeg1 ? 0 : 1][Layer(h) - 1][bitrate] * 1000;
  const int padding = (h >> 9) & 1;
  if (Layer(h) == 1) return (12 * bps / rate + padding) * 4;
  return (Layer(h) == 3 && !mpeg1 ? 72 : 144) * bps / rate + padding;
}

uint32_t HeaderAt(const std::string& bytes, size_t at) {
  return AV_RB32(reinterpret_cast<const unsigned char*>(bytes.data()) + at);
}

// A Xing or Info frame's count of the stream's bytes, 0 when it has none.
int64_t XingBytes(const std::string& frame) {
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
    const int size = FrameBytes(h);
    if (size == 0) continue;
    const std::string frame = head.substr(at, static_cast<size_t>(size));
    const int64_t stated = XingBytes(frame);
    const size_t next = at + static_cast<size_t>(size);
    const bool followed = next + 4 <= head.size() && FrameBytes(HeaderAt(head, next)) > 0 &&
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
    const int size = FrameBytes(h);
    if (size == 0 || ((h ^ first) & kStreamBits) != 0) return FileEnd::Unknown;
    at += static_cast<size_t>(size);
    if (at > bytes.size()) return believed ? FileEnd::Cut : FileEnd::Unknown;
  }
}

}  // namespace orbanu
