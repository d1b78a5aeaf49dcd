#include "catalog/rules/job_defaults.h"

#include "catalog/rules/format_codes.h"

namespace orbanu {
namespace {

void Assign(std::string& field, const TextCell& cell) {
  if (cell) field = std::string(*cell);
}

template <typename T, typename Cell>
void Assign(T& field, const Cell& cell) {
  if (cell) field = *cell;
}

}  // namespace

void ResetJobSettings(JobSettings& settings) {
  JobSettings fresh;
  fresh.Video_AddFileName = std::move(settings.Video_AddFileName);
  settings = std::move(fresh);
}

void ApplyFormatDefaults(JobSettings& s, const FormatDefaults& row) {
  Assign(s.Video_FileExt, row.Video_FileExt);
  Assign(s.Video_VideoCodec, row.Video_VideoCodec);
  Assign(s.Video_AudioCodec, row.Video_AudioCodec);
  Assign(s.Video_AudioChannels, row.Video_AudioChannels);
  Assign(s.Video_VideoTag, row.Video_VideoTag);
  Assign(s.Video_FrameSize, row.Video_FrameSize);
  Assign(s.Video_VideoBitrate, row.Video_VideoBitrate);
  Assign(s.Video_FrameRate, row.Video_FrameRate);
  Assign(s.Video_AudioBitrate, row.Video_AudioBitrate);
  Assign(s.Video_AudioSampleRate, row.Video_AudioSampleRate);
  Assign(s.Video_FrameAspectRatio, row.Video_FrameAspectRatio);
  Assign(s.Video_DisableVideo, row.Video_DisableVideo);
  Assign(s.Video_TargetType, row.Video_TargetType);
  Assign(s.Video_NormType, row.Video_NormType);
  Assign(s.Video_AudioVolume, row.Video_AudioVolume);
  Assign(s.Video_VideoFilters, row.Video_VideoFilters);
  Assign(s.Video_CopyTimestamp, row.Video_CopyTimestamp);
  Assign(s.Video_FileFormat, row.Video_FileFormat);
}

int FormatKeyOf(const CatalogGeneration& catalog, int categoryMenuIndex, int formatIndex) {
  const FormatCategory* category = FindCategory(catalog, categoryMenuIndex);
  return category ? FormatKey(category->formatListKey, formatIndex) : -1;
}

bool PrepareJobSettingsForKey(JobSettings& settings, const CatalogGeneration& catalog, int key,
                              const OutputTarget& target, const PrepareSteps& steps) {
  if (steps.resetFirst) ResetJobSettings(settings);
  settings.Video_DisableVideo = false;
  std::optional<std::string> path;
  if (const FormatDefaults* row = FindFormatDefaults(catalog, key)) {
    ApplyFormatDefaults(settings, *row);
    path = OutputPathForInput(target.folder, settings.Video_AddFileName, row->outputExt,
                              target.mode, target.claims);
  } else if (steps.nameWithoutDefaults) {
    const std::string name = FileNamePart(settings.Video_OutPutFileName);
    if (auto free = ApplyNamingRule(target.folder, name, target.mode, target.claims, true)) {
      path = JoinPath(target.folder, *free);
    }
  } else {
    return true;
  }
  // No free name: an empty output name rather than one that overwrites.
  settings.Video_OutPutFileName = path.value_or(std::string());
  return path.has_value();
}

int PrepareJobSettings(JobSettings& settings, const CatalogGeneration& catalog,
                       int categoryMenuIndex, int formatIndex, const OutputTarget& target) {
  const int key = FormatKeyOf(catalog, categoryMenuIndex, formatIndex);
  PrepareJobSettingsForKey(settings, catalog, key, target);
  return key;
}

}  // namespace orbanu
