/*
 * Shared inputs and options for the engine's run tests: clips come from MakeClip under fixed
 * names, and option sets start from InitOutputOptions and change only codecs, preset and size.
 * Small helpers read and write whole files as bytes and count leftover temporary outputs.
 */
#include "run_fixtures.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/test_media.h"

namespace orbanu::test {

std::string ShortClip() {
  ClipSpec request;
  request.name = "run-short";
  return MakeClip(request);
}

std::string SlowClip() {
  ClipSpec request;
  request.name = "run-slow";
  request.seconds = 5;
  request.width = 320;
  request.height = 240;
  return MakeClip(request);
}

TOutputOptions QuickOptions() {
  TOutputOptions o;
  InitOutputOptions(o);
  o.VideoCodec = "mpeg4";
  o.AudioCodec = "libmp3lame";
  return o;
}

TOutputOptions SlowOptions() {
  TOutputOptions o;
  InitOutputOptions(o);
  o.VideoCodec = "libx264";
  o.VideoPreset = "libx264-default";
  o.FrameSize = "1280*720";
  o.AudioCodec = "libfaac";
  return o;
}

void DvdPal(TOutputOptions& o) {
  o.TargetType = TTargetType::ttDVD;
  o.NormType = TNormType::ntPAL;
}

std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

int LeftoverParts(const std::string& folder) {
  int n = 0;
  // Counts only direct entries with a .part extension; directory_iterator throws if the folder is
  // missing.
  for (const auto& e : std::filesystem::directory_iterator(folder)) n += e.path().extension() == ".part";
  return n;
}

}  // namespace orbanu::test
