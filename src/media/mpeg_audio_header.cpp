/*
 * Turns raw MPEG audio bits into byte counts: a 32-bit frame header into its frame's length
 * through the bit-rate table and sample rates, and a file's first ten bytes into the length of the
 * ID3v2 tag before the first header.
 */
#include "media/mpeg_audio_header.h"

namespace orbanu {
namespace {

int Version(uint32_t h) { return (h >> 19) & 3; }  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
int Layer(uint32_t h) { return 4 - static_cast<int>((h >> 17) & 3); }

}  // namespace

int MpegAudioFrameBytes(uint32_t h) {
  static constexpr int kKbps[2][3][15] = {
      {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
       {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
       {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
      {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
  static constexpr int kRates[3] = {44100, 48000, 32000};
  // Needs all 11 sync bits set, and rejects version value 1 and layer bits 00, which Layer maps to
  // 4.
  if ((h & 0xFFE00000) != 0xFFE00000 || Version(h) == 1 || Layer(h) == 4) return 0;
  const unsigned bitrate = (h >> 12) & 15;
  const unsigned rateIndex = (h >> 10) & 3;
  if (bitrate == 0 || bitrate == 15 || rateIndex == 3) return 0;
  const bool mpeg1 = Version(h) == 3;
  const int rate = kRates[rateIndex] >> (mpeg1 ? 0 : Version(h) == 2 ? 1 : 2);
  const int bps = kKbps[mpeg1 ? 0 : 1][Layer(h) - 1][bitrate] * 1000;
  const int padding = (h >> 9) & 1;
  if (Layer(h) == 1) return (12 * bps / rate + padding) * 4;
  // MPEG-1 Layer III at 128 kb/s and 44100 Hz gives 144 * 128000 / 44100 = 417 bytes, or 418 with
  // padding.
  return (Layer(h) == 3 && !mpeg1 ? 72 : 144) * bps / rate + padding;
}

int64_t Id3v2TagBytes(const std::string& head) {
  if (head.size() < 10 || head.compare(0, 3, "ID3") != 0) return 0;
  const auto* s = reinterpret_cast<const unsigned char*>(head.data()) + 6;
  // Each size byte carries only 7 bits: 00 00 02 01 gives 257, plus the 10-byte header makes 267.
  const int64_t bytes = 10 + ((s[0] & 0x7F) << 21 | (s[1] & 0x7F) << 14 | (s[2] & 0x7F) << 7 | (s[3] & 0x7F));
  return head[5] & 0x10 ? bytes + 10 : bytes;
}

}  // namespace orbanu
