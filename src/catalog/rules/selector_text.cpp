/*
 * Turns the texts the six selectors show into option values. Each reader returns nothing for a
 * text it cannot read. The bitrate and aspect readers also return an empty Reading for texts that
 * leave the value unset, so these stay apart from unreadable ones. ApplySelectorTexts applies all
 * six on a copy in a fixed order.
 */
#include "catalog/rules/selector_text.h"

#include <limits>

#include "catalog/rules/option_values.h"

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
  // "128 kbps" gives "128"; any text ahead of the first "kbps" is returned, and ThousandthsOf
  // rejects what is not a number.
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
    // Checked after every digit, in 64 bits, so a long run of digits stops before it can wrap.
    if (whole > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  }
  // A leading dot, as in ".5", has no whole part and is refused.
  if (i == 0) return std::nullopt;
  std::int64_t fraction = 0;
  if (i < number.size()) {
    // Fractions are refused outright for video bitrates, and a trailing dot as in "4." is refused
    // always.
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
    // Pads to thousandths: "4.75" has two fraction digits, so 75 becomes 750 and the value is
    // 4750.
    for (; digits < 3; ++digits) fraction *= 10;
  }
  const std::int64_t value = whole * 1000 + fraction;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<PictureSize> SelectedFrameSize(std::string_view text) {
  // These texts give nothing, which ApplySelectorText writes, clearing the frame size.
  if (text == kKeepResolution || text == kFormatHasNoVideo) return std::nullopt;
  return PictureSizeFromText(text);
}

std::optional<DecimalNumber> SelectedFrameRate(std::string_view text) {
  if (text == kKeepFrameRate || text == kNoVideo) return std::nullopt;
  return DecimalFromText(text);
}

std::optional<int> SelectedSampleRate(std::string_view text) {
  if (text == kAutoSampleRate) return std::nullopt;
  return SampleRateOf(text);
}

std::optional<Reading<int>> SelectedVideoBitrate(std::string_view text) {
  // An empty Reading, which take still writes into the field, kept apart from an unreadable text.
  if (text == kNoVideo) return Reading<int>{};
  const auto number = KbpsNumber(text);
  if (!number) return std::nullopt;
  // No fraction for video: "1500 kbps" gives 1500000 bits per second.
  if (const auto bits = ThousandthsOf(*number, false)) return Reading<int>{*bits};
  return std::nullopt;
}

std::optional<Reading<int>> SelectedAudioBitrate(std::string_view text) {
  if (text == kAutoAudioBitrate) return Reading<int>{};
  const auto number = KbpsNumber(text);
  if (!number) return std::nullopt;
  if (const auto bits = ThousandthsOf(*number, true)) return Reading<int>{*bits};
  return std::nullopt;
}

std::optional<Reading<AspectRatio>> SelectedAspect(std::string_view text) {
  if (text == kKeepAspect || text == kNoVideo) return Reading<AspectRatio>{};
  if (text == "普通视频4:3模式") return Reading<AspectRatio>{AspectRatio{4, 3}};
  if (text == "宽屏视频16:9模式") return Reading<AspectRatio>{AspectRatio{16, 9}};
  if (text == "宽屏视频37:20模式") return Reading<AspectRatio>{AspectRatio{37, 20}};
  if (text == "宽屏视频47:20模式") return Reading<AspectRatio>{AspectRatio{47, 20}};
  return std::nullopt;
}

bool ApplySelectorText(TOutputOptions& options, Selector selector, std::string_view text) {
  // Writes only when the text was read; an unreadable text leaves the field and reports false.
  const auto take = [](auto& field, const auto& reading) {
    if (!reading) return false;
    field = reading->value;
    return true;
  };
  switch (selector) {
    case Selector::Resolution:
      options.FrameSize = SelectedFrameSize(text);
      return true;
    case Selector::VideoBitrate:
      return take(options.VideoBitrate, SelectedVideoBitrate(text));
    case Selector::FrameRate:
      options.FrameRate = SelectedFrameRate(text);
      return true;
    case Selector::Aspect:
      // An unknown aspect text leaves the field as it was, yet counts as applied.
      take(options.FrameAspectRatio, SelectedAspect(text));
      return true;
    case Selector::AudioBitrate:
      return take(options.AudioBitrate, SelectedAudioBitrate(text));
    case Selector::SampleRate:
      break;
  }
  // Sample rate, reached by the break above; like resolution and frame rate, it always overwrites
  // the field.
  options.AudioSampleRate = SelectedSampleRate(text);
  return true;
}

std::optional<Selector> ApplySelectorTexts(TOutputOptions& options, const SelectorTexts& texts,
                                           UnconvertibleText onUnconvertible) {
  // Refuse works on a copy, so a late failure leaves no earlier field written.
  TOutputOptions result = options;
  std::optional<Selector> failed;
  for (const Selector s : {Selector::Resolution, Selector::FrameRate, Selector::VideoBitrate,
                           Selector::SampleRate, Selector::AudioBitrate, Selector::Aspect}) {
    // texts is indexed by the Selector's value, not by this loop's order; the failure kept is the
    // first in loop order, and only the two bitrates can fail.
    if (!ApplySelectorText(result, s, texts[static_cast<size_t>(s)]) && !failed) {
      failed = s;
      if (onUnconvertible == UnconvertibleText::Refuse) return failed;
    }
  }
  // Reached with Refuse only when nothing failed; otherwise every readable text is committed and
  // the first failure is returned.
  options = std::move(result);
  return failed;
}

}  // namespace orbanu
