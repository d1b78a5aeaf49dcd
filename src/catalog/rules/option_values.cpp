/*
 * Reads catalog cells into typed option values. The catalog's marks for an engine-chosen value
 * ("AUTO", -1, -1000, -2000) become an empty result, and the video codec and tag are kept
 * consistent whichever of the two is set first.
 */
#include "catalog/rules/option_values.h"

#include <charconv>

namespace orbanu {
namespace {

constexpr std::int32_t kUnset = -1;
// -1000 and -2000 mark a bitrate the engine chooses.
constexpr std::int32_t kBitrateChosen = -1000;
constexpr std::int32_t kAudioBitrateChosen = -2000;
constexpr std::string_view kAuto = "AUTO";
constexpr std::string_view kX264 = "libx264";
constexpr std::string_view kX264DefaultPreset = "libx264-default";

// Space, plus the control range from tab through carriage return.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::optional<int> WholeNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // std::from_chars takes no leading plus, so it is dropped here; a digit must follow, so "+-5"
  // and "+" stay unread.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Overflow, no digits, or trailing text such as "12ab" all give nothing; " -7 " gives -7.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> BitrateOf(std::int32_t bitsPerSecond) {
  if (bitsPerSecond == kUnset || bitsPerSecond == kBitrateChosen || bitsPerSecond == kAudioBitrateChosen)
    return std::nullopt;
  // Any other value passes through unchanged, zero included.
  return bitsPerSecond;
}

std::optional<int> SampleRateOf(std::string_view text) {
  if (text == kAuto) return std::nullopt;
  return WholeNumber(text);
}

std::string CodecOf(std::string_view text) { return text == kAuto ? std::string() : std::string(text); }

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

void SetVideoCodec(TOutputOptions& options, std::string_view codec) {
  options.VideoCodec = std::string(codec);
  const bool x264 = codec == kX264;
  options.VideoPreset = x264 ? std::string(kX264DefaultPreset) : std::string();
  // An x264 codec drops a tag set earlier, and SetVideoTag refuses any later one.
  if (x264) options.VideoTag.clear();
}

void SetVideoTag(TOutputOptions& options, std::string_view tag) {
  options.VideoTag = options.VideoCodec == kX264 ? std::string() : std::string(tag);
}

}  // namespace orbanu
