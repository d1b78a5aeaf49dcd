#pragma once
// The disc targets "vcd", "svcd" and "dvd" as the ffmpeg tool's -target
// defines them: codecs, picture, rates, bitrates and the muxer's packets.

#include <cstdint>
#include <string>

extern "C" {
#include <libavutil/rational.h>
}

#include "media/engine_records.h"

namespace orbanu {

struct TargetPreset {
  std::string muxer;
  std::string videoEncoder;
  std::string audioEncoder;
  int width = 0;
  int height = 0;
  AVRational frameRate{25, 1};
  int gopSize = 0;  // 0: the encoder's default
  int64_t videoBitrate = 0;
  int64_t maxRate = 0;
  int64_t minRate = 0;
  int bufferSize = 0;  // bits
  bool scanOffset = false;
  int64_t audioBitrate = 0;
  int sampleRate = 0;
  int channels = 2;
  int packetSize = 0;
  int64_t muxRate = 0;  // bit/s; 0 leaves the muxer's own
};

// ntAuto is decided from the input's frame rate: 25 (or unknown) is PAL,
// anything nearer to 30 is NTSC.
TNormType ResolveNorm(TNormType norm, AVRational inputFrameRate);
// Preset of a target other than ttIgnore for a resolved norm (PAL or NTSC).
TargetPreset PresetFor(TTargetType target, TNormType norm);

}  // namespace orbanu
