/*
 * Edits the bytes of a whole media file held in a string by walking its structure: EBML
 * variable-length numbers for Matroska, size-prefixed boxes for MP4, a named metadata field in
 * FLV, a tag inside an MP3 frame, and stream headers in AVI. Small readers for big-endian numbers,
 * EBML lengths and values, and box positions feed the edits. Each edit finds its field first, then
 * overwrites bytes in place or swaps one region for another of equal length.
 */
#include "container_edits.h"

#include <cstddef>
#include <cstring>

#include "support/patched_media.h"

namespace orbanu::test {
namespace {

// The caller keeps at+bytes within the string, since b is indexed unchecked; bytes 00 00 01 00
// give 256.
uint64_t BigEndian(const std::string& b, size_t at, int bytes) {
  uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
  return v;
}

// An EBML number's length from its first byte; 0 when invalid.
int VintLength(const std::string& b, size_t at) {
  if (at >= b.size()) return 0;
  const auto first = static_cast<unsigned char>(b[at]);
  // The length is the position of the first set bit, counting from the top: a first byte of 0x40
  // gives 2, and a zero byte gives 0.
  for (int length = 1; length <= 8; ++length)
    if (first & (0x80 >> (length - 1))) return at + static_cast<size_t>(length) <= b.size() ? length : 0;
  return 0;
}

uint64_t VintValue(const std::string& b, size_t at, int length) {
  // The mask drops the length marker and keeps 7 value bits per byte, so a length of 2 keeps the
  // low 14 bits.
  return BigEndian(b, at, length) & ((uint64_t{1} << (7 * length)) - 1);
}

void SetVintUnknown(std::string& b, size_t at, int length) {
  // Setting every value bit marks an unknown size: a length of 8 writes 0x01 then seven 0xFF. The
  // marker bit stays, so the field keeps its width.
  b[at] = static_cast<char>(0xFF >> (length - 1));
  for (int i = 1; i < length; ++i) b[at + static_cast<size_t>(i)] = '\xFF';
}

// Where the segment's size starts (after the EBML header and its id).
size_t SegmentSizeAt(const std::string& mkv) {
  const int length = VintLength(mkv, 4);
  if (mkv.compare(0, 4, "\x1A\x45\xDF\xA3") != 0 || length == 0) return 0;
  // The segment follows the header: its 4 id bytes, its size field of `length` bytes, then the
  // size that field states.
  const size_t segment = 4 + static_cast<size_t>(length) + VintValue(mkv, 4, length);
  // Twelve bytes must follow the segment's start: its 4-byte id and up to 8 size bytes.
  if (segment + 12 > mkv.size() || mkv.compare(segment, 4, "\x18\x53\x80\x67") != 0) return 0;
  return segment + 4;
}

// Where the top-level box of `type` inside [from, end) starts, or npos.
size_t BoxAt(const std::string& b, size_t from, size_t end, const char* type) {
  for (size_t at = from; at + 8 <= end;) {
    const auto size = static_cast<size_t>(BigEndian(b, at, 4));
    // A size under 8 (0 included) would not step past the box's own header, so the walk stops.
    if (size < 8) return std::string::npos;
    if (b.compare(at + 4, 4, type) == 0) return at;
    at += size;
  }
  return std::string::npos;
}

}  // namespace

bool LeaveSegmentSizeUnknown(std::string& mkv) {
  const size_t at = SegmentSizeAt(mkv);
  // Only an 8-byte size field is replaced, so the unknown marker fills exactly the same bytes.
  if (at == 0 || VintLength(mkv, at) != 8) return false;
  SetVintUnknown(mkv, at, 8);
  return true;
}

bool LeaveClusterSizesUnknown(std::string& mkv) {
  const size_t sizeAt = SegmentSizeAt(mkv);
  if (sizeAt == 0) return false;
  int clusters = 0;
  // Walks the segment's children from just past its size field; each step skips the id, the size
  // field and the size it states.
  for (size_t at = sizeAt + static_cast<size_t>(VintLength(mkv, sizeAt)); at < mkv.size();) {
    const int idLength = VintLength(mkv, at);
    const int sizeLength = idLength > 0 ? VintLength(mkv, at + static_cast<size_t>(idLength)) : 0;
    if (sizeLength == 0) return false;
    const size_t sizeOf = at + static_cast<size_t>(idLength);
    const uint64_t size = VintValue(mkv, sizeOf, sizeLength);
    // The size was read before the marker overwrites it, so the walk still steps over the whole
    // cluster.
    if (mkv.compare(at, 4, "\x1F\x43\xB6\x75") == 0) {
      SetVintUnknown(mkv, sizeOf, sizeLength);
      ++clusters;
    }
    at = sizeOf + static_cast<size_t>(sizeLength) + size;
  }
  return clusters > 0;
}

bool StateFragmentsDuration(std::string& mp4, uint32_t ms) {
  const size_t moov = BoxAt(mp4, 0, mp4.size(), "moov");
  if (moov == std::string::npos) return false;
  // The search for mvex is bounded to moov's children, after moov's 8-byte header.
  const size_t moovEnd = moov + BigEndian(mp4, moov, 4);
  const size_t mvex = BoxAt(mp4, moov + 8, moovEnd, "mvex");
  if (mvex == std::string::npos) return false;
  const auto mvexSize = static_cast<uint32_t>(BigEndian(mp4, mvex, 4));
  const size_t udta = mvex + mvexSize;
  // The udta must sit directly after mvex and inside moov.
  if (udta + 8 > moovEnd || mp4.compare(udta + 4, 4, "udta") != 0) return false;
  const auto udtaSize = static_cast<uint32_t>(BigEndian(mp4, udta, 4));
  constexpr uint32_t kMehd = 16;
  // The udta must hold the 16-byte mehd plus at least an 8-byte free header.
  if (udtaSize < kMehd + 8) return false;
  // mvex grows by the mehd at its end; what is left of udta is free space.
  std::string mehd("\0\0\0\0mehd\0\0\0\0\0\0\0\0", kMehd);
  PutBigEndian32(mehd, 0, kMehd);
  PutBigEndian32(mehd, 12, ms);
  // A 40-byte udta becomes a 16-byte mehd and a 24-byte free box, so moov's size and every later
  // offset stay the same.
  std::string rest(udtaSize - kMehd, '\0');
  PutBigEndian32(rest, 0, udtaSize - kMehd);
  rest.replace(4, 4, "free");
  // The mvex's stated size grows by 16 to cover the mehd now at its end.
  PutBigEndian32(mp4, mvex, mvexSize + kMehd);
  mp4.replace(udta, udtaSize, mehd + rest);
  return true;
}

int64_t FragmentFrom(const std::string& mp4, int64_t pos) {
  for (size_t at = 0; at + 8 <= mp4.size();) {
    const auto size = static_cast<size_t>(BigEndian(mp4, at, 4));
    if (size < 8) return -1;
    // Only top-level boxes are checked, and any that start before pos are skipped.
    if (static_cast<int64_t>(at) >= pos && mp4.compare(at + 4, 4, "moof") == 0) return static_cast<int64_t>(at);
    at += size;
  }
  return -1;
}

bool StateFlvDuration(std::string& flv, double seconds) {
  static const std::string kName = std::string("\0\x08", 2) + "duration" + std::string(1, '\0');
  const size_t at = flv.find(kName);
  // The name must lie within the first 1024 bytes, with 8 value bytes after it.
  if (at == std::string::npos || at > 1024 || at + kName.size() + 8 > flv.size()) return false;
  uint64_t bits = 0;
  // The double's bit pattern is written most significant byte first.
  std::memcpy(&bits, &seconds, 8);
  for (int i = 0; i < 8; ++i) flv[at + kName.size() + static_cast<size_t>(i)] = static_cast<char>(bits >> (56 - 8 * i));
  return true;
}

bool WriteVbriInsteadOfXing(std::string& mp3) {
  size_t tag = mp3.find("Xing");
  // Falls back to the other tag name when the first is absent or lies past 64 KiB.
  if (tag == std::string::npos || tag > 65536) tag = mp3.find("Info");
  if (tag == std::string::npos || tag > 65536 || tag < 40) return false;
  size_t frame = tag;
  // Scans back at most 40 bytes for a frame sync: a 0xFF byte followed by one with its top three
  // bits set.
  while (frame > tag - 40 && !(static_cast<unsigned char>(mp3[frame]) == 0xFF &&
                               (static_cast<unsigned char>(mp3[frame + 1]) & 0xE0) == 0xE0))
    --frame;
  const uint32_t flags = static_cast<uint32_t>(BigEndian(mp3, tag + 4, 4));
  // Both low flag bits must be set, since the frame and byte counts are read at fixed offsets 8
  // and 12 after the tag.
  if (frame == tag - 40 || (flags & 3) != 3) return false;
  const uint32_t frames = static_cast<uint32_t>(BigEndian(mp3, tag + 8, 4));
  const uint32_t bytes = static_cast<uint32_t>(BigEndian(mp3, tag + 12, 4));
  // The side information and the Xing and LAME tags go: a VBRI frame holds
  // no sound.
  mp3.replace(frame + 4, 150, std::string(150, '\0'));
  std::string vbri = "VBRI" + std::string(14, '\0');
  vbri[5] = 1;  // version
  PutBigEndian32(vbri, 10, bytes);
  PutBigEndian32(vbri, 14, frames);
  mp3.replace(frame + 36, vbri.size(), vbri);
  return true;
}

namespace {

// Where the first AVI stream header of `type` starts, or npos.
size_t AviStreamHeader(const std::string& avi, const char* type) {
  size_t at = avi.find("strh");
  while (at != std::string::npos && avi.compare(at + 8, 4, type) != 0) at = avi.find("strh", at + 1);
  return at;
}

// Its length: after its type, handler, flags, priority and language,
// initial frames, scale, rate and start.
constexpr size_t kStreamLengthAt = 8 + 32;

}  // namespace

uint32_t AviStreamLength(const std::string& avi, const char* type) {
  const size_t at = AviStreamHeader(avi, type);
  if (at == std::string::npos || at + kStreamLengthAt + 4 > avi.size()) return 0;
  uint32_t length = 0;
  std::memcpy(&length, avi.data() + at + kStreamLengthAt, 4);
  return length;
}

bool StateOpenDmlFrames(std::string& avi, uint32_t dmlhFrames, uint32_t streamFrames) {
  const size_t found = avi.find("odmldmlh");
  const size_t pictures = AviStreamHeader(avi, "vids");
  if (found == std::string::npos || found < 8 || pictures == std::string::npos) return false;
  // The chunk starts 8 bytes before the found text: its id and size come first, then the list
  // type.
  const size_t odml = found - 8;
  if (avi.compare(odml, 4, "JUNK") != 0) return false;
  avi.replace(odml, 4, "LIST");
  // The dmlh frame count lies 20 bytes in: the list id, its size, its type, the dmlh id and the
  // dmlh size.
  PutLittleEndian32(avi, odml + 20, dmlhFrames);
  PutLittleEndian32(avi, pictures + kStreamLengthAt, streamFrames);
  return true;
}

int64_t ClusterHolding(const std::string& mkv, int64_t pos) {
  static const std::string kCluster("\x1F\x43\xB6\x75", 4);
  // Searching back from pos finds the last cluster id at or before it: with ids at 100 and 5000,
  // pos 3000 gives 100.
  const size_t at = mkv.rfind(kCluster, static_cast<size_t>(pos));
  return at == std::string::npos ? -1 : static_cast<int64_t>(at);
}

}  // namespace orbanu::test
