/*
 * Turns a job's engine option record into the display text of one option column, choosing the
 * field by column and formatting it by type: strings as stored, optional numbers in decimal,
 * optional values through their own text functions, flags as "True" or "False", and enums by name.
 */
#include "job_rows/option_column_text.h"

#include "job_rows/job_columns.h"

namespace orbanu {
namespace {

// ttIgnore falls through to the empty string.
std::string TargetTypeText(TTargetType type) {
  switch (type) {
    case TTargetType::ttVCD: return "vcd";
    case TTargetType::ttSVCD: return "svcd";
    case TTargetType::ttDVD: return "dvd";
    case TTargetType::ttIgnore: break;
  }
  return {};
}

// ntAuto shows empty, like ttIgnore above.
std::string NormTypeText(TNormType type) {
  switch (type) {
    case TNormType::ntPAL: return "PAL";
    case TNormType::ntNTSC: return "NTSC";
    case TNormType::ntAuto: break;
  }
  return {};
}

// A number not set reads -1, the engine's "none".
std::string NumberText(const std::optional<int>& value) { return std::to_string(value.value_or(-1)); }

// The formatter is called only when the optional holds a value, so an unset size, rate or aspect
// shows empty, whereas an unset number shows -1.
template <typename T>
std::string ValueText(const std::optional<T>& value, std::string (*text)(const T&)) {
  return value ? text(*value) : std::string();
}

}  // namespace

std::string OptionColumnText(const TOutputOptions& o, int column) {
  const auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
  switch (column) {
    case colVideoCodec: return o.VideoCodec;
    case colAudioCodec: return o.AudioCodec;
    case colAudioChannels: return NumberText(o.AudioChannels);
    case colVideoTag: return o.VideoTag;
    case colFileExt: return o.FileExt;
    case colFrameSize: return ValueText(o.FrameSize, PictureSizeText);
    case colVideoBitrate: return NumberText(o.VideoBitrate);
    case colFrameRate: return ValueText(o.FrameRate, DecimalText);
    case colAudioBitrate: return NumberText(o.AudioBitrate);
    case colSampleRate: return NumberText(o.AudioSampleRate);
    case colAspectRatio: return ValueText(o.FrameAspectRatio, AspectRatioText);
    case colVideoDisabled: return flag(o.DisableVideo);
    case colTargetType: return TargetTypeText(o.TargetType);
    case colNormType: return NormTypeText(o.NormType);
    // Columns outside the option range give empty text.
    default: return {};
  }
}

}  // namespace orbanu
