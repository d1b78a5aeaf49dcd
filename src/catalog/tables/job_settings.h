#pragma once

#include <cstdint>
#include <string>

namespace orbanu {

// The working record of the job being prepared (the main window's "Video_"
// fields). Texts are UTF-8; an empty text leaves the engine's default.
// A bitrate of -1 or -1000 means "not set" (audio also -2000).
struct JobSettings {
  std::string Video_OutPutFileName;
  std::string Video_AddFileName;
  std::string Video_FileExt;
  std::string Video_AudioChannels;
  std::string Video_AudioSampleRate;
  std::string Video_FrameSize;
  std::string Video_FrameRate;
  std::string Video_NormType;
  std::string Video_VideoFilters;
  std::string Video_AudioVolume = "256";
  std::string Video_FrameAspectRatio;
  std::string Video_VideoCodec;
  std::string Video_AudioCodec;
  std::string Video_CopyTimestamp;
  std::string Video_FileFormat;
  std::string Video_TargetType;
  std::string Video_VideoTag;
  std::int32_t Video_VideoBitrate = -1;
  std::int32_t Video_AudioBitrate = -1;
  std::int32_t Video_TimeStart = -1;
  std::int32_t Video_TimeLength = -1;
  bool Video_DisableVideo = false;

  bool operator==(const JobSettings&) const = default;
};

}  // namespace orbanu
