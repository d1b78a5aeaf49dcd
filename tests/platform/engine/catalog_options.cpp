/*
 * Builds engine output options from a catalog format's defaults, setting each field the way the
 * main window fills them from a job row.
 */
#include "catalog_options.h"

#include <cctype>

namespace orbanu::test {

// An empty cell reads as the empty string.
std::string Text(const TextCell& cell) { return std::string(cell.value_or("")); }

namespace {

// Only text starting with a digit is parsed, so "44100" gives 44100, while "" or "-5" gives -1.
int Number(const TextCell& cell) {
  const std::string text = Text(cell);
  return !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) ? std::stoi(text) : -1;
}

// Any text other than "vcd", "svcd" or "dvd" means no target.
TTargetType TargetOf(const std::string& t) {
  return t == "vcd" ? TTargetType::ttVCD : t == "svcd" ? TTargetType::ttSVCD : t == "dvd" ? TTargetType::ttDVD : TTargetType::ttIgnore;
}

}  // namespace

TOutputOptions OptionsOf(const FormatDefaults& d) {
  TOutputOptions o;
  InitOutputOptions(o);
  o.VideoCodec = Text(d.Video_VideoCodec);
  if (o.VideoCodec == "libx264") o.VideoPreset = "libx264-default";
  o.AudioCodec = Text(d.Video_AudioCodec);
  o.VideoTag = Text(d.Video_VideoTag);
  o.FileExt = Text(d.Video_FileExt);
  o.FrameSize = Text(d.Video_FrameSize);
  o.VideoBitrate = d.Video_VideoBitrate.value_or(-1);
  o.FrameRate = Text(d.Video_FrameRate);
  o.AudioBitrate = d.Video_AudioBitrate.value_or(-1);
  o.AudioSampleRate = Number(d.Video_AudioSampleRate);
  o.AudioChannels = Number(d.Video_AudioChannels);
  o.FrameAspectRatio = Text(d.Video_FrameAspectRatio);
  o.DisableVideo = d.Video_DisableVideo.value_or(false);
  o.TargetType = TargetOf(Text(d.Video_TargetType));
  const std::string norm = Text(d.Video_NormType);
  // Any other norm text, empty included, means automatic.
  o.NormType = norm == "PAL" ? TNormType::ntPAL : norm == "NTSC" ? TNormType::ntNTSC : TNormType::ntAuto;
  o.AudioVolume = Number(d.Video_AudioVolume);
  return o;
}

}  // namespace orbanu::test
