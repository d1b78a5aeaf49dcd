/*
 * Turns the catalog's job settings into an output options record. OutputRecordFrom maps every
 * field, replacing marker values and text with what the record expects. TakeSelectorValue copies a
 * single selector's field out of that mapping. WholeNumber parses the numeric texts.
 */
#include "catalog/tables/job_options.h"

#include <charconv>
#include <string>

namespace orbanu {
namespace {

// -1000 and -2000 mark a bitrate the engine chooses.
constexpr std::int32_t kBitrateChosen = -1000;
constexpr std::int32_t kAudioBitrateChosen = -2000;
constexpr std::string_view kAuto = "AUTO";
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

// This is a space, or any character from '\t' to '\r': tab, line feed, vertical tab, form feed and
// carriage return.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A number the catalog gives as text; a text that is none sets no value (-1,
// as in a new record).
int NumberOf(std::string_view text) { return WholeNumber(text).value_or(-1); }

// Only the exact text AUTO becomes empty; any other text, an empty one included, passes through
// unchanged.
std::string TextOrChosen(const std::string& text) { return text == kAuto ? std::string() : text; }

}  // namespace

TOutputOptions OutputRecordFrom(const JobSettings& s) {
  TOutputOptions o;
  o.VideoCodec = s.Video_VideoCodec;
  // Only the exact text libx264 counts. In that case the preset is set and VideoTag keeps the
  // record's default.
  const bool x264 = o.VideoCodec == kX264;
  o.VideoPreset = x264 ? std::string(kX264DefaultPreset) : std::string();
  o.AudioCodec = TextOrChosen(s.Video_AudioCodec);
  o.AudioChannels = NumberOf(s.Video_AudioChannels);
  if (!x264) o.VideoTag = s.Video_VideoTag;
  o.FileExt = s.Video_FileExt;
  o.FrameSize = s.Video_FrameSize;
  // The marker is replaced by whatever a freshly built TOutputOptions holds, rather than being
  // copied.
  o.VideoBitrate = s.Video_VideoBitrate == kBitrateChosen ? TOutputOptions{}.VideoBitrate : s.Video_VideoBitrate;
  o.FrameRate = s.Video_FrameRate;
  o.AudioBitrate = s.Video_AudioBitrate == kBitrateChosen || s.Video_AudioBitrate == kAudioBitrateChosen
                       ? TOutputOptions{}.AudioBitrate
                       : s.Video_AudioBitrate;
  // Any non-AUTO text that WholeNumber rejects, such as "44.1", gives -1.
  o.AudioSampleRate = s.Video_AudioSampleRate == kAuto ? TOutputOptions{}.AudioSampleRate
                                                        : NumberOf(s.Video_AudioSampleRate);
  o.FrameAspectRatio = s.Video_FrameAspectRatio;
  o.DisableVideo = s.Video_DisableVideo;
  // Matching is exact and case-sensitive: "DVD" gives ttIgnore, "PAL" gives ntPAL, and "pal" gives
  // ntAuto.
  o.TargetType = TargetTypeOf(s.Video_TargetType);
  o.NormType = NormTypeOf(s.Video_NormType);
  o.AudioVolume = NumberOf(s.Video_AudioVolume);
  o.FileFormat = s.Video_FileFormat;
  o.VideoFilters = s.Video_VideoFilters;
  return o;
}

void TakeSelectorValue(TOutputOptions& record, const JobSettings& settings, Selector selector) {
  // The whole record is mapped first, then only one field is copied; every other field of record
  // stays as it was.
  const TOutputOptions from = OutputRecordFrom(settings);
  switch (selector) {
    case Selector::Resolution: record.FrameSize = from.FrameSize; return;
    case Selector::VideoBitrate: record.VideoBitrate = from.VideoBitrate; return;
    case Selector::FrameRate: record.FrameRate = from.FrameRate; return;
    case Selector::Aspect: record.FrameAspectRatio = from.FrameAspectRatio; return;
    case Selector::AudioBitrate: record.AudioBitrate = from.AudioBitrate; return;
    case Selector::SampleRate: record.AudioSampleRate = from.AudioSampleRate; return;
  }
}

std::optional<int> WholeNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // from_chars accepts no plus sign, so it is dropped here. A lone "+" or a second sign, as in
  // "+-5", is refused.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters, empty text and out-of-range values all give nullopt. For example, " 42\n"
  // gives 42 and "12k" gives nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace orbanu
