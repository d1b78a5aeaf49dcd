#include "catalog/tables/job_options.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace orbanu {
namespace {

constexpr std::string_view kEmpty[] = {""};
constexpr std::string_view kEmptyOrAuto[] = {"", "AUTO"};
// -1000 and -2000 mark a bitrate the engine chooses.
constexpr std::string_view kVideoBitrateNotSet[] = {"-1000"};
constexpr std::string_view kAudioBitrateNotSet[] = {"-1000", "-2000"};
constexpr std::string_view kAudioBitrateNotSetInRow[] = {"", "-1000", "-2000"};
constexpr std::span<const std::string_view> kNothing;

constexpr std::array kTable = {
    JobOption{.column = colVideoCodec, .settings = &JobSettings::Video_VideoCodec, .record = &TOutputOptions::VideoCodec,
              .keepFromSettings = kEmpty, .keepFromRow = kEmpty, .setsPreset = true},
    JobOption{colAudioCodec, &JobSettings::Video_AudioCodec, &TOutputOptions::AudioCodec, kEmptyOrAuto, kEmptyOrAuto},
    JobOption{colAudioChannels, &JobSettings::Video_AudioChannels, &TOutputOptions::AudioChannels, kEmpty, kEmpty},
    // From the row an empty tag column clears the tag.
    JobOption{.column = colVideoTag, .settings = &JobSettings::Video_VideoTag, .record = &TOutputOptions::VideoTag,
              .keepFromSettings = kEmpty, .keepFromRow = kNothing, .noneWithX264 = true},
    JobOption{.column = colFileExt, .settings = &JobSettings::Video_FileExt, .record = &TOutputOptions::FileExt,
              .keepFromSettings = kEmpty, .keepFromRow = kEmpty, .fromSettings = false},
    JobOption{colFrameSize, &JobSettings::Video_FrameSize, &TOutputOptions::FrameSize, kEmpty, kEmpty},
    // From the row -1000 is a value like any other.
    JobOption{colVideoBitrate, &JobSettings::Video_VideoBitrate, &TOutputOptions::VideoBitrate, kVideoBitrateNotSet, kEmpty},
    JobOption{colFrameRate, &JobSettings::Video_FrameRate, &TOutputOptions::FrameRate, kEmpty, kEmpty},
    JobOption{colAudioBitrate, &JobSettings::Video_AudioBitrate, &TOutputOptions::AudioBitrate, kAudioBitrateNotSet,
              kAudioBitrateNotSetInRow},
    JobOption{colSampleRate, &JobSettings::Video_AudioSampleRate, &TOutputOptions::AudioSampleRate, kEmptyOrAuto, kEmptyOrAuto},
    JobOption{colAspectRatio, &JobSettings::Video_FrameAspectRatio, &TOutputOptions::FrameAspectRatio, kEmpty, kEmpty},
    JobOption{colVideoDisabled, &JobSettings::Video_DisableVideo, &TOutputOptions::DisableVideo, kNothing, kNothing},
    JobOption{colTargetType, &JobSettings::Video_TargetType, &TOutputOptions::TargetType, kEmpty, kEmpty},
    JobOption{colNormType, &JobSettings::Video_NormType, &TOutputOptions::NormType, kNothing, kNothing},
    JobOption{kNoColumn, &JobSettings::Video_AudioVolume, &TOutputOptions::AudioVolume, kNothing, kNothing},
    JobOption{kNoColumn, &JobSettings::Video_FileFormat, &TOutputOptions::FileFormat, kEmpty, kNothing},
    JobOption{kNoColumn, &JobSettings::Video_VideoFilters, &TOutputOptions::VideoFilters, kEmpty, kNothing},
};

// Every option column once, in column order.
constexpr bool CoversTheOptionColumns() {
  int column = colVideoCodec;
  for (const JobOption& option : kTable) {
    if (option.column == kNoColumn) continue;
    if (option.column != column++) return false;
  }
  return column == kJobColumnCount;
}
static_assert(CoversTheOptionColumns());

constexpr std::string_view kX264 = "libx264";
constexpr std::string_view kX264DefaultPreset = "libx264-default";

TTargetType TargetTypeOf(std::string_view text) {
  if (text == "vcd") return TTargetType::ttVCD;
  if (text == "svcd") return TTargetType::ttSVCD;
  if (text == "dvd") return TTargetType::ttDVD;
  return TTargetType::ttIgnore;
}

TNormType NormTypeOf(std::string_view text) {
  if (text == "PAL") return TNormType::ntPAL;
  if (text == "NTSC") return TNormType::ntNTSC;
  return TNormType::ntAuto;
}

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Writes one text into the record's field.
struct Writer {
  const std::string& text;
  TOutputOptions& record;
  void operator()(std::string TOutputOptions::*field) const { record.*field = text; }
  void operator()(int TOutputOptions::*field) const {
    if (const auto number = WholeNumber(text)) record.*field = *number;
  }
  void operator()(bool TOutputOptions::*field) const { record.*field = text == "True"; }
  void operator()(TTargetType TOutputOptions::*field) const { record.*field = TargetTypeOf(text); }
  void operator()(TNormType TOutputOptions::*field) const { record.*field = NormTypeOf(text); }
};

}  // namespace

std::span<const JobOption> JobOptions() { return kTable; }

std::string SettingsText(const JobOption& option, const JobSettings& settings) {
  return std::visit(
      [&settings](auto field) -> std::string {
        const auto& value = settings.*field;
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return value;
        } else if constexpr (std::is_same_v<T, bool>) {
          return value ? "True" : "False";
        } else {
          return std::to_string(value);
        }
      },
      option.settings);
}

std::string NewRowText(const JobOption& option, const TOutputOptions& added, const JobSettings& settings) {
  if (option.fromSettings) {
    if (const auto* text = std::get_if<std::string TOutputOptions::*>(&option.record)) return added.**text;
    if (const auto* number = std::get_if<int TOutputOptions::*>(&option.record)) return std::to_string(added.**number);
    if (const auto* flag = std::get_if<bool TOutputOptions::*>(&option.record)) return added.**flag ? "True" : "False";
  }
  return SettingsText(option, settings);
}

void ApplyOptionTexts(OptionSource source, const std::function<std::string(const JobOption&)>& textOf,
                      TOutputOptions& record) {
  bool x264 = false;  // the codec comes before the tag
  for (const JobOption& option : kTable) {
    if (source == OptionSource::Settings ? !option.fromSettings : option.column == kNoColumn) continue;
    std::string text = textOf(option);
    if (option.setsPreset) x264 = text == kX264;
    if (option.noneWithX264 && source == OptionSource::Row && x264) text.clear();
    const auto keep = source == OptionSource::Settings ? option.keepFromSettings : option.keepFromRow;
    if (std::find(keep.begin(), keep.end(), text) != keep.end()) {
      // No value: the engine's choice, whatever the record held before.
      std::visit([&record](auto field) { record.*field = TOutputOptions{}.*field; }, option.record);
      if (option.setsPreset) record.VideoPreset = TOutputOptions{}.VideoPreset;
      continue;
    }
    std::visit(Writer{text, record}, option.record);
    if (option.setsPreset) record.VideoPreset = x264 ? std::string(kX264DefaultPreset) : std::string();
  }
}

std::optional<int> WholeNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace orbanu
