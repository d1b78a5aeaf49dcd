#pragma once
// Table types of the output format catalog. The main window's catalog, the
// Settings dialog's catalog and the main window's first-generation catalog
// are all data sets of these types; the rules that read them live elsewhere.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "catalog/tables/choice_types.h"

namespace orbanu {

// One item of a category menu or chooser.
struct FormatCategory {
  std::string_view caption;
  int imageIndex = 0;
  int formatListKey = 0;          // selects the FormatList
  std::string_view pictureLabel;  // label drawn into our own category picture
};

// One item of the format chooser. The main window's catalog sets only the
// caption and the picture; the other generations also set a title.
struct OutputFormat {
  std::string_view caption;
  int imageIndex = 0;
  std::string_view title = {};
};

struct FormatList {
  int key = 0;  // FormatListKey
  std::span<const OutputFormat> formats;
};

// The format lists of a generation whose lists are keyed by their position,
// in that order.
template <std::size_t N>
constexpr std::array<FormatList, N> ListsByPosition(const std::span<const OutputFormat> (&lists)[N]) {
  std::array<FormatList, N> table{};
  for (std::size_t i = 0; i < N; ++i) table[i] = {static_cast<int>(i), lists[i]};
  return table;
}

// A cell of a defaults row: a value that the field receives, or nothing,
// which leaves the field as it was (the Settings dialog's and the
// first-generation catalogs have such cells).
using TextCell = std::optional<std::string_view>;
using IntCell = std::optional<int>;
using BoolCell = std::optional<bool>;
inline constexpr std::nullopt_t kKeep = std::nullopt;

// Per-format job defaults, keyed by the format key, as the table writes
// them. Members are named after the main window's "Video_" fields, in the
// order of the table; the catalog's rules read each into a job's typed
// settings.
struct FormatDefaults {
  int key = 0;                  // All_Trant_Number
  std::string_view outputExt;   // with its dot; names the output file
  TextCell Video_FileExt;
  TextCell Video_VideoCodec;
  TextCell Video_AudioCodec;
  TextCell Video_AudioChannels;
  TextCell Video_VideoTag;
  TextCell Video_FrameSize;
  IntCell Video_VideoBitrate;   // bit/s; -1 and -1000 mean not set
  TextCell Video_FrameRate;
  IntCell Video_AudioBitrate;   // bit/s
  TextCell Video_AudioSampleRate;
  TextCell Video_FrameAspectRatio;
  BoolCell Video_DisableVideo;
  TextCell Video_TargetType;
  TextCell Video_NormType;
  // Not columns of the main window's table: every one of its rows sets them
  // to these values. Other generations may keep or vary them.
  TextCell Video_AudioVolume = "256";
  TextCell Video_VideoFilters = "";
  TextCell Video_CopyTimestamp = "";
  TextCell Video_FileFormat = "";
};

// One generation of the catalog. Categories are in menu order; format lists,
// defaults and profiles in ascending key order.
struct CatalogGeneration {
  std::span<const FormatCategory> categories;
  std::span<const FormatList> formatLists;
  std::span<const FormatDefaults> defaults;
  std::span<const ChoiceList> choiceLists;
  std::span<const ChoiceProfile> profiles;
};

// The format key shared by every per-format table: format index +
// (FormatListKey + 1) * 100.
constexpr int FormatKey(int formatListKey, int formatIndex) {
  return formatIndex + (formatListKey + 1) * 100;
}

// Lookups; nullptr when the generation has no such entry.
const FormatCategory* FindCategory(const CatalogGeneration& g, int index);
const FormatList* FindFormatList(const CatalogGeneration& g, int formatListKey);
const FormatDefaults* FindFormatDefaults(const CatalogGeneration& g, int key);
const ChoiceProfile* FindChoiceProfile(const CatalogGeneration& g, int key);
const ChoiceList* FindChoiceList(const CatalogGeneration& g, std::string_view id);

// The main window's catalog: 27 categories, 227 formats, 78 choice lists.
const CatalogGeneration& CurrentCatalog();

}  // namespace orbanu
