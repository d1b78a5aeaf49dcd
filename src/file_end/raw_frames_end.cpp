#include "file_end/raw_frames_end.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "file_end/sound_tags.h"
#include "media/media_input.h"

namespace orbanu {
namespace {

// Enough of the end for a few of the largest frames (ADTS's are below 8 KB).
constexpr int64_t kTailBytes = 32768;
// Frames that must follow one another before a chain is believed.
constexpr int kLinksBelieved = 2;

int ByteAt(const std::string& b, size_t at) { return static_cast<unsigned char>(b[at]); }

// The size an ADTS header at `at` states, 0 when none is there.
size_t AdtsFrameBytes(const std::string& b, size_t at) {
  if (b.size() - at < 7 || ByteAt(b, at) != 0xFF || (ByteAt(b, at + 1) & 0xF6) != 0xF0) return 0;
  if (((ByteAt(b, at + 2) >> 2) & 0x0F) > 12) return 0;  // no such sample rate
  const size_t size = (size_t(ByteAt(b, at + 3) & 3) << 11) | size_t(ByteAt(b, at + 4)) << 3 | ByteAt(b, at + 5) >> 5;
  return size >= 7 ? size : 0;
}

// The size an AC-3 or E-AC-3 header at `at` states, 0 when none is there.
size_t Ac3FrameBytes(const std::string& b, size_t at) {
  if (b.size() - at < 6 || ByteAt(b, at) != 0x0B || ByteAt(b, at + 1) != 0x77) return 0;
  const int bsid = ByteAt(b, at + 5) >> 3;
  if (bsid > 10 && bsid <= 16)  // E-AC-3 states its size in 16-bit words
    return ((size_t(ByteAt(b, at + 2) & 7) << 8 | ByteAt(b, at + 3)) + 1) * 2;
  if (bsid > 10) return 0;
  static constexpr int kKbps[] = {32, 40, 48, 56, 64, 80, 96, 112, 128, 160,
                                  192, 224, 256, 320, 384, 448, 512, 576, 640};
  static constexpr int kRates[] = {48000, 44100, 32000};
  const int fscod = ByteAt(b, at + 4) >> 6;
  const int code = ByteAt(b, at + 4) & 0x3F;
  if (fscod > 2 || code / 2 >= static_cast<int>(std::size(kKbps))) return 0;
  // 1536 samples a frame, in 16-bit words; 44.1 kHz pads every other.
  const int words = kKbps[code / 2] * 96000 / kRates[fscod] + (fscod == 1 ? (code & 1) : 0);
  return static_cast<size_t>(words) * 2;
}

// The size a DTS core header (big-endian, 16-bit words) at `at` states,
// 0 when none is there.
size_t DtsFrameBytes(const std::string& b, size_t at) {
  if (b.size() - at < 8 || b.compare(at, 4, "\x7F\xFE\x80\x01") != 0) return 0;
  const size_t size = (size_t(ByteAt(b, at + 5) & 3) << 12 | size_t(ByteAt(b, at + 6)) << 4 | ByteAt(b, at + 7) >> 4) + 1;
  return size >= 96 ? size : 0;  // smaller is no valid frame
}

// An AMR frame's first byte: a zero bit, the mode in four bits, a quality
// bit and two bits of zero padding. Modes past the speech and silence
// frames are reserved, but for the frames of no data (lost, or none).
size_t AmrFrameBytes(const std::string& b, size_t at, const int (&sizes)[16]) {
  const int header = ByteAt(b, at);
  if ((header & 0x83) != 0) return 0;
  return static_cast<size_t>(sizes[(header >> 3) & 0x0F]);
}

// With the header byte; 0: a reserved mode.
constexpr int kAmrNarrowBytes[16] = {13, 14, 16, 18, 20, 21, 27, 32, 6, 0, 0, 0, 0, 0, 1, 1};
constexpr int kAmrWideBytes[16] = {18, 24, 33, 37, 41, 47, 51, 59, 61, 6, 0, 0, 0, 0, 1, 1};

size_t AmrNarrowFrameBytes(const std::string& b, size_t at) { return AmrFrameBytes(b, at, kAmrNarrowBytes); }
size_t AmrWideFrameBytes(const std::string& b, size_t at) { return AmrFrameBytes(b, at, kAmrWideBytes); }

// Where a chain of frames from a position of the tail leads: to the end,
// past it, or to bytes that are no frame (Unknown); and how many whole
// frames it passes before.
struct Link {
  FileEnd end = FileEnd::Unknown;
  int whole = 0;
};

}  // namespace

// Every position of the tail, from its end back, looked at once: frames
// from the first whose chain of a few whole frames ends with the tail
// (Whole) or runs past it, inside a frame or its header (Cut).
FileEnd UnitsChainEnd(const std::string& tail, const ChainedUnits& units) {
  const size_t n = tail.size();
  std::vector<Link> links(n + 1);
  links[n] = {FileEnd::Whole, 0};
  for (size_t at = n; at-- > 0;) {
    const size_t size = units.bytes(tail, at);
    if (size == 0) {
      if (n - at < units.headerBytes && ByteAt(tail, at) == units.sync) links[at] = {FileEnd::Cut, 0};
      continue;
    }
    if (at + size > n) links[at] = {FileEnd::Cut, 0};
    else if (links[at + size].end != FileEnd::Unknown) links[at] = {links[at + size].end, links[at + size].whole + 1};
  }
  for (size_t at = 0; at < n; ++at)
    if (links[at].end != FileEnd::Unknown && links[at].whole >= kLinksBelieved) return links[at].end;
  return FileEnd::Unknown;
}

namespace {

// Frames from past the file's own header (`first`) to its end, before any
// tags after them.
FileEnd FramesEnd(const InputBytes& file, const ChainedUnits& frames, int64_t first = 0) {
  const AVFormatContext* in = file.Input();
  const int64_t end = TagsAfterStart(in, file.Size());
  const int64_t from = std::max<int64_t>(first, end - kTailBytes);
  if (from >= end) return FileEnd::Unknown;
  return UnitsChainEnd(ReadInputBytes(in, from, static_cast<size_t>(end - from)), frames);
}

}  // namespace

FileEnd AdtsEnd(const InputBytes& file) { return FramesEnd(file, {AdtsFrameBytes, 0xFF}); }
FileEnd Ac3End(const InputBytes& file) { return FramesEnd(file, {Ac3FrameBytes, 0x0B}); }
FileEnd DtsEnd(const InputBytes& file) { return FramesEnd(file, {DtsFrameBytes, 0x7F}); }

FileEnd AmrEnd(const InputBytes& file) {
  static const std::string kNarrow = "#!AMR\n";
  static const std::string kWide = "#!AMR-WB\n";
  const std::string head = ReadInputBytes(file.Input(), 0, kWide.size());
  if (head.compare(0, kNarrow.size(), kNarrow) == 0)
    return FramesEnd(file, {AmrNarrowFrameBytes}, static_cast<int64_t>(kNarrow.size()));
  if (head == kWide) return FramesEnd(file, {AmrWideFrameBytes}, static_cast<int64_t>(kWide.size()));
  return FileEnd::Unknown;  // several channels, or no storage format header
}

}  // namespace orbanu
