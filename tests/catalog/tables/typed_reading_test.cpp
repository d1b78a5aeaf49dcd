// Every text of the three catalogs that becomes a typed value reads back
// byte for byte: the defaults' cells through ApplyFormatDefaults, the items
// of every list a selector shows through ApplySelectorText. A text the typed
// reading would lose, or a form it does not know, fails here.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "catalog/rules/job_defaults.h"
#include "catalog/rules/selector_text.h"
#include "catalog/tables/catalog_types.h"
#include "support/option_texts.h"
#include "unreached/first_generation/tables/first_generation_tables.h"
#include "unreached/settings_dialog/tables/dialog_catalog.h"

namespace orbanu {
namespace {

using testing::AspectText;
using testing::RateText;
using testing::SizeText;

struct NamedCatalog {
  const char* name;
  const CatalogGeneration& (*catalog)();
};

const NamedCatalog kCatalogs[] = {
    {"main window", &CurrentCatalog},
    {"Settings dialog", &SettingsDialogCatalog},
    {"first generation", &FirstGenerationTables},
};

// Values no cell and no item gives, so that a field left alone shows.
TOutputOptions Marked() {
  TOutputOptions o;
  o.FrameSize = PictureSize{7, 7};
  o.FrameRate = DecimalNumber{7, 3};
  o.FrameAspectRatio = AspectRatio{7, 7};
  o.VideoBitrate = o.AudioBitrate = o.AudioChannels = o.AudioSampleRate = 7;
  return o;
}

std::string NumberText(const std::optional<int>& number) {
  return number ? std::to_string(*number) : std::string();
}

// What a cell gives its field, in the cell's own text: empty for a cell that
// sets none; the marked value's text for a cell that keeps the field.
template <typename Text>
void ExpectTextCell(const TextCell& cell, std::string_view field, const Text& written,
                    const Text& marked, std::initializer_list<std::string_view> notSet) {
  if (!cell) {
    EXPECT_EQ(written, marked) << field << " kept";
    return;
  }
  bool none = false;
  for (const std::string_view text : notSet) none = none || *cell == text;
  EXPECT_EQ(written, none ? std::string() : std::string(*cell)) << field << " \"" << *cell << "\"";
}

void ExpectBitrateCell(const IntCell& cell, std::string_view field, const std::optional<int>& written) {
  if (!cell) {
    EXPECT_EQ(written, 7) << field << " kept";
    return;
  }
  const bool none = *cell == -1 || *cell == -1000 || *cell == -2000;
  EXPECT_EQ(written, none ? std::nullopt : std::optional<int>(*cell)) << field << " " << *cell;
}

class TypedReading : public ::testing::TestWithParam<NamedCatalog> {
 protected:
  const CatalogGeneration& G() const { return GetParam().catalog(); }
};

TEST_P(TypedReading, DefaultsCellsReadBackByteForByte) {
  const TOutputOptions marked = Marked();
  for (const FormatDefaults& row : G().defaults) {
    SCOPED_TRACE(row.key);
    TOutputOptions o = Marked();
    ApplyFormatDefaults(o, row);
    ExpectTextCell(row.Video_FrameSize, "FrameSize", SizeText(o.FrameSize), SizeText(marked.FrameSize), {""});
    ExpectTextCell(row.Video_FrameRate, "FrameRate", RateText(o.FrameRate), RateText(marked.FrameRate), {""});
    ExpectTextCell(row.Video_FrameAspectRatio, "FrameAspectRatio", AspectText(o.FrameAspectRatio),
                   AspectText(marked.FrameAspectRatio), {""});
    ExpectTextCell(row.Video_AudioSampleRate, "AudioSampleRate", NumberText(o.AudioSampleRate),
                   NumberText(marked.AudioSampleRate), {"", "AUTO"});
    ExpectTextCell(row.Video_AudioChannels, "AudioChannels", NumberText(o.AudioChannels),
                   NumberText(marked.AudioChannels), {""});
    ExpectBitrateCell(row.Video_VideoBitrate, "VideoBitrate", o.VideoBitrate);
    ExpectBitrateCell(row.Video_AudioBitrate, "AudioBitrate", o.AudioBitrate);
  }
}

// The texts of each selector that set none: the engine's choice.
bool IsKeepText(Selector selector, std::string_view item) {
  switch (selector) {
    case Selector::Resolution: return item == kKeepResolution || item == kFormatHasNoVideo;
    case Selector::FrameRate: return item == kKeepFrameRate || item == kNoVideo;
    case Selector::Aspect: return item == kKeepAspect || item == kNoVideo;
    case Selector::VideoBitrate: return item == kNoVideo;
    case Selector::AudioBitrate: return item == kAutoAudioBitrate;
    case Selector::SampleRate: break;
  }
  return item == kAutoSampleRate;
}

// A bitrate in the "kbps" items' form: 4750 -> "4.75 kbps".
std::string KbpsText(int bitsPerSecond) {
  std::string text = std::to_string(bitsPerSecond / 1000);
  if (const int rest = bitsPerSecond % 1000) {
    std::string fraction = std::to_string(1000 + rest).substr(1);
    while (fraction.back() == '0') fraction.pop_back();
    text += "." + fraction;
  }
  return text + " kbps";
}

// The ratio an aspect item names: "宽屏视频16:9模式" -> "16:9".
std::string RatioPart(std::string_view item) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const size_t colon = item.find(':');
  if (colon == std::string_view::npos) return {};
  size_t begin = colon;
  while (begin > 0 && digit(item[begin - 1])) --begin;
  size_t end = colon + 1;
  while (end < item.size() && digit(item[end])) ++end;
  return std::string(item.substr(begin, end - begin));
}

// The field a selector writes, in the text its items write it in.
std::string SelectedText(const TOutputOptions& o, Selector selector) {
  switch (selector) {
    case Selector::Resolution: return SizeText(o.FrameSize);
    case Selector::FrameRate: return RateText(o.FrameRate);
    case Selector::Aspect: return AspectText(o.FrameAspectRatio);
    case Selector::VideoBitrate: return o.VideoBitrate ? KbpsText(*o.VideoBitrate) : std::string();
    case Selector::AudioBitrate: return o.AudioBitrate ? KbpsText(*o.AudioBitrate) : std::string();
    case Selector::SampleRate: break;
  }
  return NumberText(o.AudioSampleRate);
}

TEST_P(TypedReading, SelectorItemsReadBackOrAreKeepTexts) {
  std::set<std::pair<Selector, std::string_view>> shown;  // each list once per selector
  for (const ChoiceProfile& profile : G().profiles)
    for (const Selector s : kAllSelectors) shown.insert({s, profile.choice(s).listId});
  int items = 0;
  for (const auto& [selector, listId] : shown) {
    const ChoiceList* list = FindChoiceList(G(), listId);
    if (list == nullptr) continue;  // a missing list is the invariants' concern
    for (const std::string_view item : list->items) {
      ++items;
      SCOPED_TRACE(std::string(listId) + " \"" + std::string(item) + "\"");
      TOutputOptions o = Marked();
      ASSERT_TRUE(ApplySelectorText(o, selector, item)) << "does not convert";
      const std::string text = SelectedText(o, selector);
      if (IsKeepText(selector, item)) {
        EXPECT_EQ(text, "") << "sets none";
      } else if (selector == Selector::Aspect) {
        EXPECT_EQ(text, RatioPart(item));
        EXPECT_NE(text, "");
      } else {
        EXPECT_EQ(text, item);
      }
    }
  }
  EXPECT_GT(items, 0);
}

INSTANTIATE_TEST_SUITE_P(ThreeCatalogs, TypedReading, ::testing::ValuesIn(kCatalogs),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace orbanu
