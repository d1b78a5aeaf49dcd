/*
 * Fills a job's settings for a chosen format. The category menu position becomes a format key, the
 * settings are reset while keeping the added file's name, the key's defaults row is copied cell by
 * cell, and the naming rule picks the output path. PrepareJobSettings runs these steps in that
 * order; PrepareJobSettingsForKey lets a caller skip the reset or name a file whose key has no
 * defaults row.
 */
#include "catalog/rules/job_defaults.h"

#include "catalog/rules/format_codes.h"
#include "catalog/rules/option_values.h"

namespace orbanu {
namespace {

// A cell that holds a value gives its field that value, read by `read`.
template <typename Field, typename Cell, typename Read>
void Assign(Field& field, const Cell& cell, Read read) {
  // An empty cell leaves the field untouched, so without a reset the field keeps whatever it held
  // before.
  if (cell) field = read(*cell);
}

std::string Text(std::string_view text) { return std::string(text); }

}  // namespace

void ResetJobSettings(JobSettings& settings) {
  JobSettings fresh;
  // Moved out before the assignment, which would otherwise replace it with the fresh default.
  fresh.Video_AddFileName = std::move(settings.Video_AddFileName);
  settings = std::move(fresh);
}

void ApplyFormatDefaults(TOutputOptions& o, const FormatDefaults& row) {
  Assign(o.FileExt, row.Video_FileExt, Text);
  // The codec goes before the tag because SetVideoTag reads the codec already set; a row with a
  // tag but no codec is judged against the codec the options already held.
  if (row.Video_VideoCodec) SetVideoCodec(o, *row.Video_VideoCodec);
  Assign(o.AudioCodec, row.Video_AudioCodec, CodecOf);
  Assign(o.AudioChannels, row.Video_AudioChannels, WholeNumber);
  if (row.Video_VideoTag) SetVideoTag(o, *row.Video_VideoTag);
  Assign(o.FrameSize, row.Video_FrameSize, PictureSizeFromText);
  Assign(o.VideoBitrate, row.Video_VideoBitrate, BitrateOf);
  Assign(o.FrameRate, row.Video_FrameRate, DecimalFromText);
  Assign(o.AudioBitrate, row.Video_AudioBitrate, BitrateOf);
  Assign(o.AudioSampleRate, row.Video_AudioSampleRate, SampleRateOf);
  Assign(o.FrameAspectRatio, row.Video_FrameAspectRatio, AspectRatioFromText);
  if (row.Video_DisableVideo) o.DisableVideo = *row.Video_DisableVideo;
  Assign(o.TargetType, row.Video_TargetType, TargetTypeOf);
  Assign(o.NormType, row.Video_NormType, NormTypeOf);
  Assign(o.AudioVolume, row.Video_AudioVolume, WholeNumber);
  Assign(o.VideoFilters, row.Video_VideoFilters, Text);
  Assign(o.FileFormat, row.Video_FileFormat, Text);
}

int FormatKeyOf(const CatalogGeneration& catalog, int categoryMenuIndex, int formatIndex) {
  const FormatCategory* category = FindCategory(catalog, categoryMenuIndex);
  return category ? FormatKey(category->formatListKey, formatIndex) : -1;
}

bool PrepareJobSettingsForKey(JobSettings& settings, const CatalogGeneration& catalog, int key,
                              const OutputTarget& target, const PrepareSteps& steps) {
  if (steps.resetFirst) ResetJobSettings(settings);
  // Video is turned on before the row is applied, so only a row whose DisableVideo cell is set
  // turns it off.
  settings.options.DisableVideo = false;
  std::optional<std::string> path;
  if (const FormatDefaults* row = FindFormatDefaults(catalog, key)) {
    ApplyFormatDefaults(settings.options, *row);
    path = OutputPathForInput(target.folder, settings.Video_AddFileName, row->outputExt,
                              target.mode, target.claims);
  } else if (steps.nameWithoutDefaults) {
    // The held output name is cut to its file-name part, so a name from another folder lands in
    // the target folder.
    const std::string name = FileNamePart(settings.Video_OutPutFileName);
    if (auto free = ApplyNamingRule(target.folder, name, target.mode, target.claims, true)) {
      path = JoinPath(target.folder, *free);
    }
  } else {
    // Neither branch applies: the output name is left as it was and the call reports success.
    return true;
  }
  // No free name: an empty output name rather than one that overwrites.
  settings.Video_OutPutFileName = path.value_or(std::string());
  return path.has_value();
}

int PrepareJobSettings(JobSettings& settings, const CatalogGeneration& catalog,
                       int categoryMenuIndex, int formatIndex, const OutputTarget& target) {
  const int key = FormatKeyOf(catalog, categoryMenuIndex, formatIndex);
  // Default steps reset first; a caller learns that no name was free only from the empty
  // Video_OutPutFileName.
  PrepareJobSettingsForKey(settings, catalog, key, target);
  return key;
}

}  // namespace orbanu
