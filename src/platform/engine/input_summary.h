#pragma once
// What the engine needs to know of an input before it plans an output: its
// chosen video and audio streams and their parameters.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "platform/engine/upright.h"

extern "C" {
#include <libavutil/rational.h>
}

namespace orbanu {

struct TVideoSummary {
  bool present = false;
  int width = 0;
  int height = 0;
  AVRational frameRate{0, 1};  // {0,1} when unknown
  AVRational sampleAspect{0, 1};
  TUpright upright;  // width and height are the stored picture's
};

struct TAudioSummary {
  bool present = false;
  int sampleRate = 0;
  int channels = 0;
};

struct TInputSummary {
  std::string fileName;
  TVideoSummary video;
  TAudioSummary audio;
  int64_t duration = -1;  // microseconds; -1 when unknown
};

// Opens `fileName` (with the forced demuxer `formatName` when not empty),
// reads its stream information and closes it again. False with `error`.
bool SummarizeInput(const std::string& fileName, const std::string& formatName, TInputSummary& out,
                    std::string& error);

// Summaries of files that have not changed since (same size and time of
// change), so that rebuilding hundreds of tasks at Start does not analyse
// every input again.
class InputSummaryCache {
 public:
  bool Summarize(const std::string& fileName, const std::string& formatName, TInputSummary& out, std::string& error);

 private:
  struct Entry {
    int64_t size = -1;
    int64_t changedNs = 0;
    TInputSummary summary;
  };
  std::mutex mutex_;
  std::map<std::pair<std::string, std::string>, Entry> entries_;
};

}  // namespace orbanu
