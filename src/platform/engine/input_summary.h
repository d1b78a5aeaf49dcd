#pragma once
// What the engine needs to know of an input before it plans an output: its
// chosen video and audio streams and their parameters.

#include <cstdint>
#include <string>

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

}  // namespace orbanu
