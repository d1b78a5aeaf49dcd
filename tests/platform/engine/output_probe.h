#pragma once
// What a test checks of a produced file, read back with libavformat.

#include <string>
#include <vector>

namespace orbanu::test {

struct ProbedStream {
  std::string type;   // "video", "audio"
  std::string codec;  // libavcodec's codec name: "mpeg4", "mp3"
  unsigned codecTag = 0;
  int width = 0;
  int height = 0;
  double frameRate = 0;
  double displayAspect = 0;
  int sampleRate = 0;
  int channels = 0;
  std::string language;
};

struct ProbedFile {
  bool opened = false;
  std::string error;
  std::string format;
  double seconds = 0;
  double startSeconds = 0;
  std::vector<ProbedStream> streams;
  const ProbedStream* Find(const std::string& type) const;
  int Count(const std::string& type) const;
};

ProbedFile ProbeOutput(const std::string& path);

}  // namespace orbanu::test
