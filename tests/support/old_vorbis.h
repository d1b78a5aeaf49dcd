#pragma once
// An Ogg Vorbis file as encoders of the year 2000 wrote them: its setup
// header lists the values of its codebooks one by one (lookup type 2),
// which FFmpeg's own Vorbis decoder refuses and libvorbis reads. No tool
// writes such files any more: the setup header of a file that the ffmpeg
// tool encodes is rewritten, each codebook of lookup type 1 into the same
// values of type 2, and the packets are copied as they are.

#include <string>

namespace orbanu::test {

// 2 s of a 440 Hz tone, 44.1 kHz mono, made on first request in
// MediaDir(); empty, with a failure of the calling test, when it cannot be
// made.
std::string OldVorbisFile();

}  // namespace orbanu::test
