/*
 * Makes test clips by running the ffmpeg tool through the shell and keeps them in a per-user cache
 * folder shared by test processes. A per-process map from file name to path, guarded by a mutex,
 * serves repeat requests. MakeClip turns a ClipSpec into lavfi inputs, maps and codec options, and
 * into a cache name built from every field. MakeFromClip converts an existing file and caches the
 * result only when its input came from the cache. Uncached outputs go to a temporary folder made
 * on first use and removed at exit.
 */
#include "support/test_media.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>

namespace orbanu::test {
namespace {

// mkdtemp replaces the XXXXXX in place. On failure, path stays empty and nothing is removed at
// exit.
struct TempRoot {
  std::string path;
  TempRoot() {
    char pattern[] = "/tmp/orbanu-test-XXXXXX";
    if (mkdtemp(pattern)) path = pattern;
  }
  // The error_code overload keeps a failed removal from throwing out of a destructor at exit.
  ~TempRoot() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

std::mutex gMutex;
std::map<std::string, std::string> gClips;

// Single quotes keep the shell from splitting a path that contains spaces.
std::string Quote(const std::string& s) { return "'" + s + "'"; }

// Clips are shared by the test processes that CTest starts one per test:
// a folder per user, each clip named after everything that makes it.
std::string ClipCacheDir() {
  const std::string dir = "/tmp/orbanu-test-clips-" + std::to_string(getuid());
  std::filesystem::create_directories(dir);
  return dir;
}

// Every field goes into the name, so specs differing in any field get separate files. The three
// arg strings are hashed instead: 'a-1.000-11-160x120-25-44100-2-1-<hash>.mkv'.
std::string CacheName(const ClipSpec& s) {
  char buf[200];
  const size_t args = std::hash<std::string>{}(s.videoArgs + "|" + s.audioArgs + "|" + s.muxerArgs);
  std::snprintf(buf, sizeof buf, "%s-%.3f-%d%d-%dx%d-%s-%d-%d-%d-%zx", s.name.c_str(), s.seconds, s.video, s.audio,
                s.width, s.height, s.frameRate.c_str(), s.sampleRate, s.channels, s.audioStreams, args);
  return buf + s.ext;
}

}  // namespace

// The static TempRoot is made on the first call and destroyed at program exit, removing everything
// the tests wrote there.
const std::string& MediaDir() {
  static TempRoot root;
  return root.path;
}

std::string MakeFolder(const std::string& name) {
  const std::string path = MediaDir() + "/" + name;
  std::filesystem::create_directories(path);
  return path;
}

// The map lookup, the ffmpeg run and the rename all happen under gMutex, so threads of one process
// make each clip once.
std::string MakeClipFromArgs(const std::string& fileName, const std::string& args) {
  std::lock_guard lock(gMutex);
  auto found = gClips.find(fileName);
  if (found != gClips.end()) return found->second;
  const std::string path = ClipCacheDir() + "/" + fileName;
  // A file already in the cache folder, made by an earlier or parallel process, is used as it is.
  if (std::filesystem::exists(path)) return gClips[fileName] = path;
  // Made under a private name and renamed, so that a parallel test never
  // sees half a clip.
  const std::string ext = std::filesystem::path(fileName).extension().string();
  // The real extension stays last, so the ffmpeg tool still picks the container from it: 'a.mkv'
  // is made as 'a.mkv.4242.part.mkv'.
  const std::string part = path + "." + std::to_string(getpid()) + ".part" + ext;
  const std::string cmd =
      "ffmpeg -nostdin -hide_banner -loglevel error -y " + args + " " + Quote(part) + " 2>&1";
  const int rc = std::system(cmd.c_str());
  std::error_code ec;
  if (rc == 0) std::filesystem::rename(part, path, ec);
  // A failed rename counts as a failure too. The part file is removed and the empty path is not
  // stored, so a later call tries again.
  if (rc != 0 || ec) {
    std::filesystem::remove(part, ec);
    ADD_FAILURE() << "ffmpeg could not make the clip: " << cmd;
    return {};
  }
  gClips[fileName] = path;
  return path;
}

std::string MakeFromClip(const std::string& input, const std::string& args, const std::string& ext) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Only an input inside the cache folder gives a cached result. Any other input is converted anew
  // into MediaDir() on each call.
  const bool cached = fs::path(input).parent_path() == fs::path(ClipCacheDir());
  // With an error_code, a missing input does not throw. Its size and time are then the library's
  // error values, and they still go into the name.
  const auto size = fs::file_size(input, ec);
  const auto time = fs::last_write_time(input, ec).time_since_epoch().count();
  char name[120];
  std::snprintf(name, sizeof name, "made-%zx-%zx%s",
                std::hash<std::string>{}(input + "|" + std::to_string(size) + "|" + std::to_string(time)),
                std::hash<std::string>{}(args), ext.c_str());
  if (cached) return MakeClipFromArgs(name, "-i " + Quote(input) + " " + args);
  const std::string path = MediaDir() + "/" + name;
  const std::string cmd = "ffmpeg -nostdin -hide_banner -loglevel error -y -i " + Quote(input) + " " + args + " " +
                          Quote(path) + " 2>&1";
  if (std::system(cmd.c_str()) != 0) {
    ADD_FAILURE() << "ffmpeg could not convert the clip: " << cmd;
    return {};
  }
  return path;
}

std::string MakeClip(const ClipSpec& clip) {
  const std::string seconds = std::to_string(clip.seconds);
  std::string args;
  // Inputs come first: the video, then one sine per audio stream at 440 Hz plus 220 Hz per stream
  // (440, 660 and 880 Hz for three).
  if (clip.video)
    args += " -f lavfi -i testsrc2=size=" + std::to_string(clip.width) + "x" + std::to_string(clip.height) +
            ":rate=" + clip.frameRate + ":duration=" + seconds;
  for (int i = 0; clip.audio && i < clip.audioStreams; ++i)
    args += " -f lavfi -i sine=frequency=" + std::to_string(440 + 220 * i) +
            ":sample_rate=" + std::to_string(clip.sampleRate) + ":duration=" + seconds;
  // input counts the inputs in the order they were added, so each -map names its own source: with
  // video and two audio streams, 0:v, 1:a and 2:a.
  int input = 0;
  if (clip.video) args += " -map " + std::to_string(input++) + ":v";
  for (int i = 0; clip.audio && i < clip.audioStreams; ++i) args += " -map " + std::to_string(input++) + ":a";
  if (clip.video) args += " " + clip.videoArgs + " -pix_fmt yuv420p";
  // The sine inputs are mono, so -ac sets the output's channels: 2 makes each stream stereo.
  if (clip.audio) args += " " + clip.audioArgs + " -ac " + std::to_string(clip.channels);
  if (!clip.muxerArgs.empty()) args += " " + clip.muxerArgs;
  return MakeClipFromArgs(CacheName(clip), args);
}

}  // namespace orbanu::test
