#pragma once
// How one task's output is made: the container, and for each stream the
// encoder and its settings, all resolved from TOutputOptions and the input
// before anything runs. The resolution logs what it changes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec_support.h"
#include "media/engine_records.h"
#include "media/input_summary.h"

namespace orbanu {

struct VideoPlan {
  bool enabled = false;
  EncoderChoice encoder;
  int width = 0;
  int height = 0;
  AVRational frameRate{25, 1};
  AVRational displayAspect{0, 1};  // {0,1}: keep the picture's own
  int64_t bitRate = 0;             // 0: the encoder's default
  int64_t maxRate = 0;
  int64_t minRate = 0;
  int bufferSize = 0;
  int gopSize = 0;
  bool scanOffset = false;
  uint32_t codecTag = 0;
  std::string x264Preset;  // x264's preset name; empty: x264's default
  std::string uprightFilters;  // before everything else
  std::string extraFilters;
};

struct AudioPlan {
  bool enabled = false;
  EncoderChoice encoder;
  int sampleRate = 0;
  int channels = 0;
  int64_t bitRate = 0;
  double volume = 1.0;
};

struct OutputPlan {
  std::string fileName;
  std::string folder;  // the one the task holds (TempOutput::FolderToHold)
  const AVOutputFormat* format = nullptr;
  VideoPlan video;
  AudioPlan audio;
  int packetSize = 0;
  int64_t muxRate = 0;
  std::vector<std::string> notes;  // one log line per choice the engine made
};

// Throws EngineError when nothing of the input can be written to this
// output (unknown container, no stream fits, pictures larger than the
// encoder can encode).
OutputPlan PlanOutput(const InputSummary& input, const std::string& fileName, const TOutputOptions& options);

// Throws EngineError for a size no picture can have.
void CheckFrameSize(const PictureSize& size);
// The rate a decimal frame rate stands for: NTSC rates written as decimals
// (29.97, 23.976, 23.98, 59.94) are their exact fractions; nothing for a
// rate of 0.
std::optional<AVRational> FrameRateOf(const DecimalNumber& number);

}  // namespace orbanu
