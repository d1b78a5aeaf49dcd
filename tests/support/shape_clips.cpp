/*
 * Makes each shape clip through MakeClipFromArgs from a one-second test pattern, at 160x120 or,
 * for the logo, 128x128. Each clip has a fixed file name, so it is made once and then served from
 * the clip cache.
 */
#include "support/shape_clips.h"

#include "support/test_media.h"

namespace orbanu::test {
namespace {

const std::string kFourThree = "-f lavfi -i testsrc=size=160x120:rate=25:duration=1 ";
const std::string kVp9 = "-c:v libvpx-vp9 -deadline realtime -f webm";

}  // namespace

std::string Vp9FourThreeClip() { return MakeClipFromArgs("shape-vp9.webm", kFourThree + kVp9); }

std::string Vp8FourThreeClip() {
  return MakeClipFromArgs("shape-vp8.webm", kFourThree + "-c:v libvpx -deadline realtime -f webm");
}

std::string Flv1FourThreeClip() { return MakeClipFromArgs("shape-flv1.flv", kFourThree + "-c:v flv1 -f flv"); }

std::string H264FourThreeClip() { return MakeClipFromArgs("shape-h264.mp4", kFourThree + "-c:v libx264 -f mp4"); }

std::string Vp9SquareClip() {
  return MakeClipFromArgs("shape-logo.webm", "-f lavfi -i testsrc=size=128x128:rate=25:duration=1 " + kVp9);
}

// Copies the VP9 clip's streams into Matroska without re-encoding. The result is named by the
// input's size and time and by these args.
std::string ContainerTwoToOneClip() { return MakeFromClip(Vp9FourThreeClip(), "-aspect 2:1 -c copy", ".mkv"); }

}  // namespace orbanu::test
