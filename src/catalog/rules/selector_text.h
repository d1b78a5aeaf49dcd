#pragma once
// The one set of rules that turns the six parameter selectors' texts into
// the typed values of a job's settings.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalog/tables/catalog_types.h"
#include "base/option_records.h"

namespace orbanu {

// Fixed texts of the choice lists.
inline constexpr std::string_view kKeepResolution = "保持原分辨率";
inline constexpr std::string_view kFormatHasNoVideo = "该格式无视频";
inline constexpr std::string_view kKeepFrameRate = "保持原帧速率";
inline constexpr std::string_view kKeepAspect = "保持原视频模式";
inline constexpr std::string_view kNoVideo = "无视频";
inline constexpr std::string_view kAutoAudioBitrate = "自动音频比特率";
inline constexpr std::string_view kAutoSampleRate = "自动音频采样率";

// A selector's text read as its value. The "keep" texts (kKeepResolution,
// kAutoSampleRate, ...) read as none set: the engine's choice.
std::optional<PictureSize> SelectedFrameSize(std::string_view text);
std::optional<DecimalNumber> SelectedFrameRate(std::string_view text);
std::optional<int> SelectedSampleRate(std::string_view text);

// A text that names a value, or none set; a text of the other kind does
// not convert (nothing).
template <typename T>
struct Reading {
  std::optional<T> value;
};
// "1200 kbps" -> 1200000; does not convert when the text holds no whole
// number before "kbps".
std::optional<Reading<int>> SelectedVideoBitrate(std::string_view text);
// Like the video bitrate, but the number may have decimals: "4.75 kbps" ->
// 4750. Does not convert when the product is not a whole number of bit/s.
std::optional<Reading<int>> SelectedAudioBitrate(std::string_view text);
// Does not convert for a text that names no aspect mode: the field keeps
// its value.
std::optional<Reading<AspectRatio>> SelectedAspect(std::string_view text);

// Converts one selector's text into its field of `options`. A bitrate text
// that does not convert leaves the field as it was and gives false. An
// aspect text outside the six modes converts to nothing: the field stays,
// true. A size, rate or sample rate text that names no value sets none.
bool ApplySelectorText(TOutputOptions& options, Selector selector, std::string_view text);

// The texts the six selectors show, indexed by Selector.
using SelectorTexts = std::array<std::string, kSelectorCount>;

// What a text that does not convert does to the others.
enum class UnconvertibleText {
  KeepField,  // that field stays as it was, the other texts still apply
  Refuse,     // nothing is written at all
};

// All six texts into `options` (the "确认预置选项数据" procedure), in the
// order resolution, frame rate, video bitrate, sample rate, audio bitrate,
// aspect. Returns the first selector whose text does not convert.
std::optional<Selector> ApplySelectorTexts(
    TOutputOptions& options, const SelectorTexts& texts,
    UnconvertibleText onUnconvertible = UnconvertibleText::KeepField);

}  // namespace orbanu
