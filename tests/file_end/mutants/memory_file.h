#pragma once
// A file in memory that OpenMediaInput opens by its name like any other,
// whose bytes can be replaced under an input already open on it: the
// readers of the file's end then read the new bytes through the demuxer's
// streams of the old, as they would a file damaged after its probe.

#include <string>

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu::test {

class MemoryFile {
 public:
  MemoryFile();
  ~MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  // Holds `bytes` from now on, and nothing else.
  void Hold(const std::string& bytes);
  const std::string& Name() const { return name_; }

 private:
  int fd_ = -1;
  std::string name_;
};

// What the engine asks of an input's end: whether the file is whole, and
// the length it states for all its streams.
void ReadEnds(const AVFormatContext* in);

}  // namespace orbanu::test
