/*
 * Writes an engine output record's codec, format, picture, sound and target fields as one line of
 * label and value pairs, so a failed comparison shows the whole record at once.
 */
#pragma once
// An engine output record as one line, for messages of failed comparisons.

#include <sstream>
#include <string>

#include "media/engine_records.h"
#include "support/option_texts.h"

namespace orbanu::testing {

inline std::string Describe(const TOutputOptions& o) {
  std::ostringstream out;
  // The two enum fields are cast to int so the stream prints their numbers; frame size, rate and
  // aspect go through their text helpers.
  out << "codec " << o.VideoCodec << " preset " << o.VideoPreset << " audio " << o.AudioCodec << " tag " << o.VideoTag
      << " ext " << o.FileExt << " format " << o.FileFormat << " size " << SizeText(o.FrameSize) << " rate "
      << RateText(o.FrameRate) << " aspect " << AspectText(o.FrameAspectRatio) << " filters " << o.VideoFilters
      << " vbr " << NumberOrNone(o.VideoBitrate) << " abr " << NumberOrNone(o.AudioBitrate) << " channels "
      << NumberOrNone(o.AudioChannels) << " hz " << NumberOrNone(o.AudioSampleRate) << " volume "
      << NumberOrNone(o.AudioVolume) << " novideo " << o.DisableVideo << " target " << static_cast<int>(o.TargetType)
      << " norm " << static_cast<int>(o.NormType);
  return out.str();
}

}  // namespace orbanu::testing
