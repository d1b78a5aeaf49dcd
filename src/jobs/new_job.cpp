#include "jobs/new_job.h"

#include "catalog/rules/output_name.h"
#include "job_rows/job_text.h"
#include "platform/paths.h"

#include <optional>

namespace orbanu {
namespace {

// An integer text, or nothing; "AUTO" and empty texts leave the default.
std::optional<int> Integer(const std::string& text) {
  bool ok = false;
  const int value = QString::fromStdString(text).trimmed().toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

TTargetType TargetTypeOf(const std::string& text) {
  if (text == "vcd") return TTargetType::ttVCD;
  if (text == "svcd") return TTargetType::ttSVCD;
  if (text == "dvd") return TTargetType::ttDVD;
  return TTargetType::ttIgnore;
}

TNormType NormTypeOf(const std::string& text) {
  if (text == "PAL") return TNormType::ntPAL;
  if (text == "NTSC") return TNormType::ntNTSC;
  return TNormType::ntAuto;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TOutputOptions OutputRecordFrom(const JobSettings& s) {
  TOutputOptions o;
  InitOutputOptions(o);
  if (!s.Video_VideoCodec.empty()) {
    o.VideoCodec = s.Video_VideoCodec;
    o.VideoPreset = s.Video_VideoCodec == "libx264" ? "libx264-default" : "";
  }
  if (!s.Video_AudioCodec.empty() && s.Video_AudioCodec != "AUTO") o.AudioCodec = s.Video_AudioCodec;
  o.DisableVideo = s.Video_DisableVideo;
  if (!s.Video_FrameRate.empty()) o.FrameRate = s.Video_FrameRate;
  if (const auto channels = Integer(s.Video_AudioChannels)) o.AudioChannels = *channels;
  if (s.Video_AudioSampleRate != "AUTO") {
    if (const auto rate = Integer(s.Video_AudioSampleRate)) o.AudioSampleRate = *rate;
  }
  if (!s.Video_FrameSize.empty()) o.FrameSize = s.Video_FrameSize;
  if (!s.Video_TargetType.empty()) o.TargetType = TargetTypeOf(s.Video_TargetType);
  o.NormType = NormTypeOf(s.Video_NormType);
  if (const auto volume = Integer(s.Video_AudioVolume)) o.AudioVolume = *volume;
  if (!s.Video_FrameAspectRatio.empty()) o.FrameAspectRatio = s.Video_FrameAspectRatio;
  if (s.Video_AudioBitrate != -1000 && s.Video_AudioBitrate != -2000) o.AudioBitrate = s.Video_AudioBitrate;
  if (!s.Video_FileFormat.empty()) o.FileFormat = s.Video_FileFormat;
  if (!s.Video_VideoFilters.empty()) o.VideoFilters = s.Video_VideoFilters;
  if (!s.Video_VideoTag.empty()) o.VideoTag = s.Video_VideoTag;
  if (s.Video_VideoBitrate != -1000) o.VideoBitrate = s.Video_VideoBitrate;
  return o;
}

JobRow NewJobRow(const NewJobFacts& facts, const TOutputOptions& o, const JobSettings& s) {
  JobRow row;
  row.caption = facts.inputPath;
  const auto set = [&row](int column, const QString& text) { row.Column(column) = text; };
  set(colDuration, facts.durationMicroseconds > 0 ? SecToDate(facts.durationMicroseconds / 1000000)
                                                  : QStringLiteral("N/A"));
  set(colSize, SizeToMB(facts.sizeBytes));
  set(colOutputName, PathText(FileNamePart(o.FileName)));
  set(colTaskNumber, QString::number(facts.taskIndex + 1));
  set(colCategoryCode, QString::number(facts.categoryCode));
  set(colOptionIndexCode, facts.optionIndexCode);
  set(colVideoCodec, Q(o.VideoCodec));
  set(colAudioCodec, Q(o.AudioCodec));
  set(colAudioChannels, QString::number(o.AudioChannels));
  set(colVideoTag, Q(o.VideoTag));
  set(colFileExt, Q(s.Video_FileExt));
  set(colFrameSize, Q(o.FrameSize));
  set(colVideoBitrate, QString::number(o.VideoBitrate));
  set(colFrameRate, Q(o.FrameRate));
  set(colAudioBitrate, QString::number(o.AudioBitrate));
  set(colSampleRate, QString::number(o.AudioSampleRate));
  set(colAspectRatio, Q(o.FrameAspectRatio));
  set(colVideoDisabled, s.Video_DisableVideo ? QStringLiteral("True") : QStringLiteral("False"));
  set(colTargetType, Q(s.Video_TargetType));
  set(colNormType, Q(s.Video_NormType));
  return row;
}

}  // namespace orbanu
