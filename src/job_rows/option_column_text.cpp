#include "job_rows/option_column_text.h"

#include "job_rows/job_columns.h"

namespace orbanu {
namespace {

std::string TargetTypeText(TTargetType type) {
  switch (type) {
    case TTargetType::ttVCD: return "vcd";
    case TTargetType::ttSVCD: return "svcd";
    case TTargetType::ttDVD: return "dvd";
    case TTargetType::ttIgnore: break;
  }
  return {};
}

std::string NormTypeText(TNormType type) {
  switch (type) {
    case TNormType::ntPAL: return "PAL";
    case TNormType::ntNTSC: return "NTSC";
    case TNormType::ntAuto: break;
  }
  return {};
}

}  // namespace

std::string OptionColumnText(const TOutputOptions& o, int column) {
  const auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
  switch (column) {
    case colVideoCodec: return o.VideoCodec;
    case colAudioCodec: return o.AudioCodec;
    case colAudioChannels: return std::to_string(o.AudioChannels);
    case colVideoTag: return o.VideoTag;
    case colFileExt: return o.FileExt;
    case colFrameSize: return o.FrameSize;
    case colVideoBitrate: return std::to_string(o.VideoBitrate);
    case colFrameRate: return o.FrameRate;
    case colAudioBitrate: return std::to_string(o.AudioBitrate);
    case colSampleRate: return std::to_string(o.AudioSampleRate);
    case colAspectRatio: return o.FrameAspectRatio;
    case colVideoDisabled: return flag(o.DisableVideo);
    case colTargetType: return TargetTypeText(o.TargetType);
    case colNormType: return NormTypeText(o.NormType);
    default: return {};
  }
}

}  // namespace orbanu
