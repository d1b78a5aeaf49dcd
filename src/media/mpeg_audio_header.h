#pragma once
// What the first bytes of a file of MPEG audio frames (MP3, MP2) say: the
// ID3v2 tag before the frames, and each frame's size from its header.

#include <cstdint>
#include <string>

namespace orbanu {

// Bytes of the frame that header `h` begins, or 0 when it is none (a free
// format frame has no size of its own).
int MpegAudioFrameBytes(uint32_t h);

// Bytes of the ID3v2 tag (its footer included) that `head`, a file's first
// ten bytes, begins; 0 when it begins none.
int64_t Id3v2TagBytes(const std::string& head);

}  // namespace orbanu
