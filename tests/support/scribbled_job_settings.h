#pragma once
// Job settings holding values that no catalog gives, so that a field a
// procedure leaves alone shows as such: texts "x", numbers 9.

#include "catalog/tables/job_settings.h"

namespace orbanu::testing {

inline JobSettings Scribbled() {
  JobSettings s;
  s.Video_OutPutFileName = "/old/out.avi";
  s.Video_FileExt = s.Video_AudioChannels = s.Video_AudioSampleRate = "x";
  s.Video_FrameSize = s.Video_FrameRate = s.Video_NormType = s.Video_VideoFilters = "x";
  s.Video_AudioVolume = s.Video_FrameAspectRatio = s.Video_VideoCodec = "x";
  s.Video_AudioCodec = s.Video_CopyTimestamp = s.Video_FileFormat = "x";
  s.Video_TargetType = s.Video_VideoTag = "x";
  s.Video_VideoBitrate = s.Video_AudioBitrate = s.Video_TimeStart = s.Video_TimeLength = 9;
  return s;
}

}  // namespace orbanu::testing
