#include "catalog/rules/selector_text.h"

#include <limits>

namespace orbanu {
namespace {

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The number in front of the first "kbps", blanks trimmed.
std::optional<std::string_view> KbpsNumber(std::string_view text) {
  const auto pos = text.find("kbps");
  if (pos == std::string_view::npos) return std::nullopt;
  return Trim(text.substr(0, pos));
}

// Reads digits[.digits] as a count of thousandths; exact, no floating point,
// so "4.75" is 4750 and never 4749.
std::optional<std::int32_t> ThousandthsOf(std::string_view number, bool allowFraction) {
  if (number.empty()) return std::nullopt;
  std::int64_t whole = 0;
  size_t i = 0;
  for (; i < number.size() && number[i] != '.'; ++i) {
    const char c = number[i];
    if (c < '0' || c > '9') return std::nullopt;
    whole = whole * 10 + (c - '0');
    if (whole > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  }
  if (i == 0) return std::nullopt;
  std::int64_t fraction = 0;
  if (i < number.size()) {
    if (!allowFraction || i + 1 == number.size()) return std::nullopt;
    int digits = 0;
    for (++i; i < number.size(); ++i, ++digits) {
      const char c = number[i];
      if (c < '0' || c > '9') return std::nullopt;
      if (digits < 3) {
        fraction = fraction * 10 + (c - '0');
      } else if (c != '0') {
        return std::nullopt;  // a fraction of a bit per second
      }
    }
    for (; digits < 3; ++digits) fraction *= 10;
  }
  const std::int64_t value = whole * 1000 + fraction;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::string FrameSizeFromText(std::string_view text) {
  if (text == kKeepResolution || text == kFormatHasNoVideo) return {};
  return std::string(text);
}

std::string FrameRateFromText(std::string_view text) {
  if (text == kKeepFrameRate || text == kNoVideo) return {};
  return std::string(text);
}

std::string SampleRateFromText(std::string_view text) {
  if (text == kAutoSampleRate) return "AUTO";
  return std::string(text);
}

std::optional<std::int32_t> VideoBitrateFromText(std::string_view text) {
  if (text == kNoVideo) return kBitrateNotSet;
  const auto number = KbpsNumber(text);
  if (!number) return std::nullopt;
  return ThousandthsOf(*number, false);
}

std::optional<std::int32_t> AudioBitrateFromText(std::string_view text) {
  if (text == kAutoAudioBitrate) return kBitrateNotSet;
  const auto number = KbpsNumber(text);
  if (!number) return std::nullopt;
  return ThousandthsOf(*number, true);
}

std::optional<std::string> AspectRatioFromText(std::string_view text) {
  if (text == kKeepAspect || text == kNoVideo) return std::string();
  if (text == "普通视频4:3模式") return "4:3";
  if (text == "宽屏视频16:9模式") return "16:9";
  if (text == "宽屏视频37:20模式") return "37:20";
  if (text == "宽屏视频47:20模式") return "47:20";
  return std::nullopt;
}

bool ApplySelectorText(JobSettings& settings, Selector selector, std::string_view text) {
  switch (selector) {
    case Selector::Resolution:
      settings.Video_FrameSize = FrameSizeFromText(text);
      return true;
    case Selector::VideoBitrate:
      if (const auto v = VideoBitrateFromText(text)) {
        settings.Video_VideoBitrate = *v;
        return true;
      }
      return false;
    case Selector::FrameRate:
      settings.Video_FrameRate = FrameRateFromText(text);
      return true;
    case Selector::Aspect:
      if (auto v = AspectRatioFromText(text)) settings.Video_FrameAspectRatio = std::move(*v);
      return true;
    case Selector::AudioBitrate:
      if (const auto v = AudioBitrateFromText(text)) {
        settings.Video_AudioBitrate = *v;
        return true;
      }
      return false;
    case Selector::SampleRate:
      break;
  }
  settings.Video_AudioSampleRate = SampleRateFromText(text);
  return true;
}

std::optional<Selector> ApplySelectorTexts(JobSettings& settings, const SelectorTexts& texts,
                                           UnconvertibleText onUnconvertible) {
  // Refuse works on a copy, so a late failure leaves no earlier field written.
  JobSettings result = settings;
  std::optional<Selector> failed;
  for (const Selector s : {Selector::Resolution, Selector::FrameRate, Selector::VideoBitrate,
                           Selector::SampleRate, Selector::AudioBitrate, Selector::Aspect}) {
    if (!ApplySelectorText(result, s, texts[static_cast<size_t>(s)]) && !failed) {
      failed = s;
      if (onUnconvertible == UnconvertibleText::Refuse) return failed;
    }
  }
  settings = std::move(result);
  return failed;
}

}  // namespace orbanu
