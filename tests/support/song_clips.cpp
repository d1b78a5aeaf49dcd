/*
 * Assembles the ffmpeg tool's arguments for songs with a cover, once each, in function-local
 * statics. Each is built on a shared prefix of one test-pattern picture and the rising tone.
 */
#include "support/song_clips.h"

namespace orbanu::test {
namespace {

const std::string& SongWithCover() {
  // Takes ten seconds of the tone (input 1) and only the first picture of input 0, encoded as
  // MJPEG and marked as an attached picture.
  static const std::string args = std::string("-f lavfi -i testsrc=size=160x120:duration=1 ") + RisingToneInput() +
                                  "-t 10 -map 1:a -map 0:v -frames:v 1 -c:v mjpeg -disposition:v attached_pic ";
  return args;
}

}  // namespace

const std::string& RisingToneInput() {
  static const std::string input = "-f lavfi -i 'aevalsrc=sin(2*PI*t*(100+t)):s=44100' ";
  return input;
}

const std::string& Mp3WithCoverArgs() {
  static const std::string args = SongWithCover() + "-c:a libmp3lame -id3v2_version 3";
  return args;
}

const std::string& M4aWithCoverArgs() {
  static const std::string args = SongWithCover() + "-c:a aac -b:a 64k";
  return args;
}

}  // namespace orbanu::test
