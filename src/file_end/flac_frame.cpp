/*
 * Parses FLAC frame headers, checks whole frames by their CRC-16, and finds where the last intact
 * frame in a file's tail ends. FlacSamplesEnd collects every offset that holds a valid header and
 * walks them from the last backward. It pairs each with up to four following headers and the
 * tail's end as candidate frame ends. The first pair whose CRC holds gives the result, and the
 * work is charged to the TailScan so a tail full of false headers stops early.
 */
#include "file_end/flac_frame.h"

#include <algorithm>
#include <vector>

extern "C" {
#include <libavutil/crc.h>
#include <libavutil/intreadwrite.h>
}

namespace orbanu {
namespace {

// These codes make a header invalid: block size code 0, rate code 15, and channel codes from 11
// up.
constexpr int kSizeCodeReserved = 0;
constexpr int kRateCodeInvalid = 15;
constexpr int kChannelCodesUsed = 11;
// Headers tried as the end of a frame: a few that bytes of sound mimic.
constexpr size_t kFrameEndsTried = 4;

}  // namespace

FlacFrameHeader FlacFrameHeaderAt(const std::string& bytes, size_t at) {
  FlacFrameHeader header;
  if (at + 5 > bytes.size()) return header;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
  const size_t left = bytes.size() - at;
  // Requires the sync bits with the reserved bit clear; the low bit of the second byte, kept
  // later, tells variable from fixed block size.
  if (p[0] != 0xFF || (p[1] & 0xFE) != 0xF8) return header;
  const int sizeCode = p[2] >> 4;
  const int rateCode = p[2] & 0x0F;
  if (sizeCode == kSizeCodeReserved || rateCode == kRateCodeInvalid || (p[3] >> 4) >= kChannelCodesUsed || (p[3] & 1))
    return header;
  // The frame or sample number, coded as UTF-8 codes its characters, to 36 bits.
  int ones = 0;
  while (ones < 8 && (p[4] & (0x80 >> ones))) ++ones;
  // A lead of exactly one 1 bit marks a continuation byte, and eight 1s exceed the 36-bit form;
  // neither can start a number.
  if (ones == 1 || ones == 8) return header;
  const size_t more = ones == 0 ? 0 : static_cast<size_t>(ones - 1);
  uint64_t number = ones == 0 ? p[4] : p[4] & (0x7F >> ones);
  size_t n = 5;
  if (n + more > left) return header;
  for (size_t i = 0; i < more; ++i, ++n) {
    if ((p[n] & 0xC0) != 0x80) return header;
    number = number << 6 | (p[n] & 0x3F);
  }
  uint32_t blockSamples = 0;
  // Example: size code 3 gives 576 << 1 = 1152 samples and code 10 gives 256 << 2 = 1024. Codes 6
  // and 7 take the size from the bytes after the number instead.
  if (sizeCode == 1)
    blockSamples = 192;
  else if (sizeCode <= 5)
    blockSamples = 576u << (sizeCode - 2);
  else if (sizeCode >= 8)
    blockSamples = 256u << (sizeCode - 8);
  const size_t sizeBytes = sizeCode == 6 ? 1 : sizeCode == 7 ? 2 : 0;
  const size_t rateBytes = rateCode == 12 ? 1 : (rateCode == 13 || rateCode == 14) ? 2 : 0;
  if (n + sizeBytes + rateBytes + 1 > left) return header;
  // The stored size is one less than the block, so a byte of 255 means 256 samples.
  if (sizeBytes == 1) blockSamples = p[n] + 1u;
  if (sizeBytes == 2) blockSamples = AV_RB16(p + n) + 1u;
  n += sizeBytes + rateBytes;
  // Over the header with its CRC-8, the CRC is zero.
  if (av_crc(av_crc_get_table(AV_CRC_8_ATM), 0, p, n + 1) != 0) return header;
  header.bytes = n + 1;
  header.numbersSamples = p[1] & 1;
  header.number = number;
  header.blockSamples = blockSamples;
  return header;
}

bool FlacFrameWhole(const std::string& bytes, size_t from, size_t to) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  // Over the frame with its CRC-16, the CRC is zero.
  return from < to && to <= bytes.size() && av_crc(av_crc_get_table(AV_CRC_16_ANSI), 0, p + from, to - from) == 0;
}

uint64_t FlacSamplesEnd(const std::string& tail, uint32_t blockSamples, TailScan& scan) {
  scan.Read(tail.size());
  std::vector<size_t> headers;
  for (size_t at = tail.find('\xFF'); at != std::string::npos; at = tail.find('\xFF', at + 1))
    if (FlacFrameHeaderAt(tail, at).bytes > 0) headers.push_back(at);
  for (size_t k = headers.size(); k-- > 0;) {
    const FlacFrameHeader header = FlacFrameHeaderAt(tail, headers[k]);
    std::vector<size_t> ends(
        headers.begin() + static_cast<std::ptrdiff_t>(k + 1),
        headers.begin() + static_cast<std::ptrdiff_t>(std::min(headers.size(), k + 1 + kFrameEndsTried)));
    ends.push_back(tail.size());
    for (const size_t end : ends) {
      // A candidate end must lie past the header and the two CRC-16 bytes.
      if (end <= headers[k] + header.bytes + 2) continue;
      // The budget is charged for the bytes a CRC would cover. Once it refuses, the search gives 0
      // rather than a partial answer.
      if (!scan.Check(end - headers[k])) return 0;
      if (!FlacFrameWhole(tail, headers[k], end)) continue;
      // With fixed blocks the number counts frames, so frame 9 with 4096-sample blocks starts at
      // 36,864, and the result adds this frame's own block.
      const uint64_t first = header.numbersSamples ? header.number : header.number * blockSamples;
      return first + header.blockSamples;
    }
  }
  return 0;
}

}  // namespace orbanu
