#pragma once
// FLAC frames as they lie in a file: a header whose CRC-8 holds names the
// frame's first sample and its block of samples; a frame is whole where
// its CRC-16 holds over its bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "file_end/tail_scan.h"

namespace orbanu {

struct FlacFrameHeader {
  size_t bytes = 0;             // 0: no header there
  bool numbersSamples = false;  // variable block sizes: `number` is the first sample's
  uint64_t number = 0;          // else the frame's, in blocks of the stream's size
  uint32_t blockSamples = 0;
};

// The frame header at `at` of `bytes`, if one is there.
FlacFrameHeader FlacFrameHeaderAt(const std::string& bytes, size_t at);

// Whether the bytes from `from` to `to` are one whole frame.
bool FlacFrameWhole(const std::string& bytes, size_t from, size_t to);

// The sample after the last whole frame at the end of `tail`, bytes read
// from the file's end, or 0 (also when `scan` ended the search): frames are
// tried from the last, each against the few headers that follow it and the
// end.
uint64_t FlacSamplesEnd(const std::string& tail, uint32_t blockSamples, TailScan& scan);

}  // namespace orbanu
