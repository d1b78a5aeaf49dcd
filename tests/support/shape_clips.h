#pragma once
// One second of the ffmpeg tool's test pattern in the shapes and codings
// that test how a picture's display shape is kept: VP8, VP9 and Sorenson
// pictures carry no sample aspect of their own, H.264 ones do, and a
// Matroska track may state a display size of its own.

#include <string>

namespace orbanu::test {

// 160x120 (4:3, as 640x480).
std::string Vp9FourThreeClip();  // WebM
std::string Vp8FourThreeClip();  // WebM
std::string Flv1FourThreeClip();  // FLV
std::string H264FourThreeClip();  // MP4, square samples stated
// 128x128 VP9 in WebM, a logo.
std::string Vp9SquareClip();
// Vp9FourThreeClip's pictures copied into Matroska with the display aspect 2:1.
std::string ContainerTwoToOneClip();

}  // namespace orbanu::test
