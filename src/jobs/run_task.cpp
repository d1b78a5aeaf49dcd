#include "jobs/run_task.h"

#include "platform/paths.h"

namespace orbanu {

namespace {

void SetText(std::string& field, const QString& text) {
  if (!text.isEmpty()) field = text.toStdString();
}

void SetNumber(int& field, const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (ok) field = value;
}

TTargetType TargetTypeOf(const QString& text) {
  if (text == "vcd") return TTargetType::ttVCD;
  if (text == "svcd") return TTargetType::ttSVCD;
  if (text == "dvd") return TTargetType::ttDVD;
  return TTargetType::ttIgnore;
}

TNormType NormTypeOf(const QString& text) {
  if (text == "PAL") return TNormType::ntPAL;
  if (text == "NTSC") return TNormType::ntNTSC;
  return TNormType::ntAuto;
}

}  // namespace

void WriteRowIntoSlot(const JobRow& row, TInputOptions& input, TOutputOptions& output) {
  const auto cell = [&row](int column) -> const QString& { return row.Column(column); };
  input.FileName = PathBytes(row.caption);

  const QString& videoCodec = cell(colVideoCodec);
  const bool x264 = videoCodec == "libx264";
  if (x264) {
    output.VideoCodec = "libx264";
    output.VideoPreset = "libx264-default";
  } else if (!videoCodec.isEmpty()) {
    output.VideoCodec = videoCodec.toStdString();
    output.VideoPreset.clear();
  }
  if (cell(colAudioCodec) != "AUTO") SetText(output.AudioCodec, cell(colAudioCodec));
  SetNumber(output.AudioChannels, cell(colAudioChannels));
  output.VideoTag = x264 ? std::string() : cell(colVideoTag).toStdString();
  SetText(output.FileExt, cell(colFileExt));
  SetText(output.FrameSize, cell(colFrameSize));
  SetNumber(output.VideoBitrate, cell(colVideoBitrate));
  SetText(output.FrameRate, cell(colFrameRate));
  // -1000 and -2000 mark "leave the engine's choice" and keep the slot's value.
  if (cell(colAudioBitrate) != "-1000" && cell(colAudioBitrate) != "-2000")
    SetNumber(output.AudioBitrate, cell(colAudioBitrate));
  if (cell(colSampleRate) != "AUTO") SetNumber(output.AudioSampleRate, cell(colSampleRate));
  SetText(output.FrameAspectRatio, cell(colAspectRatio));
  output.DisableVideo = cell(colVideoDisabled) == "True";
  if (!cell(colTargetType).isEmpty()) output.TargetType = TargetTypeOf(cell(colTargetType));
  output.NormType = NormTypeOf(cell(colNormType));
}

TOutputOptions EngineOutputOf(const TOutputOptions& slot) {
  TOutputOptions output = slot;
  output.AudioLanguage.clear();
  return output;
}

QString OutputPathOf(const QString& folder, const JobRow& row) {
  return folder + QLatin1Char('/') + row.Column(colOutputName);
}

}  // namespace orbanu
