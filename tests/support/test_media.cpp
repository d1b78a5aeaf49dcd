#include "support/test_media.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

namespace orbanu::test {
namespace {

struct TempRoot {
  std::string path;
  TempRoot() {
    char pattern[] = "/tmp/orbanu-test-XXXXXX";
    if (mkdtemp(pattern)) path = pattern;
  }
  ~TempRoot() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

std::mutex gMutex;
std::map<std::string, std::string> gClips;

std::string Quote(const std::string& s) { return "'" + s + "'"; }

}  // namespace

const std::string& MediaDir() {
  static TempRoot root;
  return root.path;
}

std::string MakeFolder(const std::string& name) {
  const std::string path = MediaDir() + "/" + name;
  std::filesystem::create_directories(path);
  return path;
}

std::string MakeClip(const ClipSpec& spec) {
  std::lock_guard lock(gMutex);
  auto found = gClips.find(spec.name);
  if (found != gClips.end()) return found->second;
  const std::string path = MediaDir() + "/" + spec.name + spec.ext;
  const std::string seconds = std::to_string(spec.seconds);
  std::string cmd = "ffmpeg -nostdin -hide_banner -loglevel error -y";
  if (spec.video)
    cmd += " -f lavfi -i testsrc2=size=" + std::to_string(spec.width) + "x" + std::to_string(spec.height) +
           ":rate=" + spec.frameRate + ":duration=" + seconds;
  for (int i = 0; spec.audio && i < spec.audioStreams; ++i)
    cmd += " -f lavfi -i sine=frequency=" + std::to_string(440 + 220 * i) +
           ":sample_rate=" + std::to_string(spec.sampleRate) + ":duration=" + seconds;
  int input = 0;
  if (spec.video) cmd += " -map " + std::to_string(input++) + ":v";
  for (int i = 0; spec.audio && i < spec.audioStreams; ++i) cmd += " -map " + std::to_string(input++) + ":a";
  if (spec.video) cmd += " -c:v mpeg4 -q:v 4 -pix_fmt yuv420p";
  if (spec.audio) cmd += " -c:a pcm_s16le -ac " + std::to_string(spec.channels);
  cmd += " " + Quote(path) + " 2>&1";
  const int rc = std::system(cmd.c_str());
  if (rc != 0) {
    ADD_FAILURE() << "ffmpeg could not make the clip: " << cmd;
    return {};
  }
  gClips[spec.name] = path;
  return path;
}

}  // namespace orbanu::test
