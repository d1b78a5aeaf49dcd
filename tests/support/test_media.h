#pragma once
// Small media clips made at test time with the ffmpeg tool's lavfi sources.
// Clips are kept in a per-user folder under /tmp so that the many test
// processes share them; outputs go to a folder of the test program's own.

#include <string>

namespace orbanu::test {

struct ClipSpec {
  std::string name;          // file name without extension; also the cache key
  std::string ext = ".mkv";  // container of the clip
  double seconds = 1.0;
  bool video = true;
  bool audio = true;
  int width = 160;
  int height = 120;
  std::string frameRate = "25";
  int sampleRate = 44100;
  int channels = 2;
  int audioStreams = 1;  // more than one: several audio streams
  std::string videoArgs = "-c:v mpeg4 -q:v 4";  // the ffmpeg tool's encoder options
  std::string audioArgs = "-c:a pcm_s16le";
  std::string muxerArgs = {};  // e.g. "-movflags +faststart"
};

// Folder for the test program's outputs (created on first use, removed at exit).
const std::string& MediaDir();
// Path of the clip, made on first request. Fails the calling test when the
// ffmpeg tool cannot make it (returns an empty path then).
std::string MakeClip(const ClipSpec& clip);
// A clip that the ffmpeg tool makes from `args` (inputs, maps, codecs), kept
// under `fileName` (which names everything that makes it).
std::string MakeClipFromArgs(const std::string& fileName, const std::string& args);
// What the ffmpeg tool makes of `input` with `args` (codecs, filters) into a
// file ending in `ext`. It depends on nothing else, so for a cached clip it
// is cached too, under a name of the clip's size and time and the args.
std::string MakeFromClip(const std::string& input, const std::string& args, const std::string& ext);
// A new empty folder under MediaDir().
std::string MakeFolder(const std::string& name);

}  // namespace orbanu::test
