#pragma once
// MPEG audio frames (MP3, MP2) in a file: where the first one starts and
// what a Xing, Info or VBRI frame there counts, and whether the frames that end
// the file chain up to its end or run past it.

#include <cstdint>
#include <string>

#include "file_end/file_end.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

// Enough of a file's end to hold a few of the largest frames.
inline constexpr int64_t kMpegAudioTailBytes = 16384;

struct MpegAudioStart {
  bool found = false;
  int64_t at = 0;          // after the ID3v2 tag
  uint32_t header = 0;     // of that frame: the stream's version, layer and rate
  int64_t statedBytes = 0; // a Xing, Info or VBRI frame's count of the frames' bytes; 0: none
};

MpegAudioStart MpegAudioStartOf(const AVFormatContext* in, int64_t fileSize);

// Frames from `at` of `bytes` (which end where the frames do) on to the
// end, each of the stream of `first`: Whole when they end there, Cut when
// the last runs past; Unknown when the bytes at `at` are no frame or the
// chain is too short to believe (unless `atFirstFrame`).
FileEnd MpegAudioChainFrom(const std::string& bytes, size_t at, uint32_t first, bool atFirstFrame);

}  // namespace orbanu
