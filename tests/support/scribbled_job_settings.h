#pragma once
// Job settings holding values that no catalog gives, so that a field a
// procedure leaves alone shows as such: texts "x", numbers 9, a size, rate
// and ratio of nines.

#include "catalog/tables/job_settings.h"

namespace orbanu::testing {

inline JobSettings Scribbled() {
  JobSettings s;
  s.Video_OutPutFileName = "/old/out.avi";
  TOutputOptions& o = s.options;
  o.FileExt = o.FileFormat = o.VideoCodec = o.VideoPreset = o.AudioCodec = "x";
  o.VideoTag = o.VideoFilters = o.AudioLanguage = "x";
  o.FrameSize = PictureSize{9, 9};
  o.FrameRate = DecimalNumber{9, 0};
  o.FrameAspectRatio = AspectRatio{9, 9};
  o.VideoBitrate = o.AudioBitrate = o.AudioChannels = o.AudioSampleRate = o.AudioVolume = 9;
  return s;
}

}  // namespace orbanu::testing
