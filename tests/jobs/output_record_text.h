#pragma once
// An engine output record as one line, for messages of failed comparisons.

#include <sstream>
#include <string>

#include "media/engine_records.h"

namespace orbanu::testing {

inline std::string Describe(const TOutputOptions& o) {
  std::ostringstream out;
  out << "codec " << o.VideoCodec << " preset " << o.VideoPreset << " audio " << o.AudioCodec << " tag "
      << o.VideoTag << " ext " << o.FileExt << " format " << o.FileFormat << " size " << o.FrameSize << " rate "
      << o.FrameRate << " aspect " << o.FrameAspectRatio << " filters " << o.VideoFilters << " vbr "
      << o.VideoBitrate << " abr " << o.AudioBitrate << " channels " << o.AudioChannels << " hz "
      << o.AudioSampleRate << " volume " << o.AudioVolume << " novideo " << o.DisableVideo << " target "
      << static_cast<int>(o.TargetType) << " norm " << static_cast<int>(o.NormType);
  return out.str();
}

}  // namespace orbanu::testing
