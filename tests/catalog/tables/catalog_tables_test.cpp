// Invariants that hold across the main window's catalog tables: every format
// key has its caption, defaults and profile, and the groups of formats
// (audio-only, disc, odd extensions) are exactly where they belong.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog/tables/catalog_types.h"

namespace orbanu {
namespace {

const CatalogGeneration& G() { return CurrentCatalog(); }

// Keys of all formats reachable from the category menu, through the
// categories (not through the stored list keys alone).
std::vector<int> FormatKeysViaCategories() {
  std::vector<int> keys;
  for (const FormatCategory& c : G().categories) {
    const FormatList* list = FindFormatList(G(), c.formatListKey);
    if (list == nullptr) continue;
    for (size_t i = 0; i < list->formats.size(); ++i)
      keys.push_back(FormatKey(c.formatListKey, static_cast<int>(i)));
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

const std::set<int> kAudioOnlyKeys = {504,  505,  1405, 1406, 2600, 2601, 2602, 2603,
                                      2700, 2701, 2702, 2703, 2800, 2801, 2802, 2803,
                                      3000, 3001, 3002, 3003, 3004, 3005, 3006, 3007,
                                      3008, 3009, 3010, 3011, 3012, 3215};
const std::set<int> kDiscKeys = {408,  409,  410,  1500, 1501, 1502, 1504, 1505, 1506, 1507,
                                 1700, 1701, 1702, 1703, 1704, 1705, 1706, 1811, 1812, 1813};

std::string CaptionExt(std::string_view caption) {
  // "...(*.mp4)" -> ".mp4"
  if (caption.size() < 5 || caption.back() != ')') return {};
  size_t open = caption.rfind("(*.");
  if (open == std::string_view::npos) return {};
  return std::string(caption.substr(open + 2, caption.size() - open - 3));
}

const FormatList* ListOfKey(int key) { return FindFormatList(G(), key / 100 - 1); }

TEST(CatalogTables, CategoriesOpenTwentySevenDistinctLists) {
  ASSERT_EQ(G().categories.size(), 27u);
  ASSERT_EQ(G().formatLists.size(), 27u);
  std::set<int> opened;
  for (const FormatCategory& c : G().categories) {
    EXPECT_EQ(c.imageIndex, c.formatListKey) << c.caption;
    EXPECT_NE(FindFormatList(G(), c.formatListKey), nullptr) << c.caption;
    opened.insert(c.formatListKey);
  }
  EXPECT_EQ(opened.size(), 27u);
  for (int unused : {1, 18, 23, 24, 28, 30, 32, 33})
    EXPECT_EQ(FindFormatList(G(), unused), nullptr) << unused;
}

TEST(CatalogTables, KeysRunFrom100To3512OutsideTheUnusedRanges) {
  std::vector<int> keys = FormatKeysViaCategories();
  ASSERT_EQ(keys.size(), 227u);
  EXPECT_EQ(keys.front(), 100);
  EXPECT_EQ(keys.back(), 3512);
  EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
  const std::pair<int, int> unused[] = {{200, 299},   {1900, 1999}, {2400, 2599},
                                        {2900, 2999}, {3100, 3199}, {3300, 3499}};
  for (int k : keys)
    for (auto [lo, hi] : unused) EXPECT_FALSE(k >= lo && k <= hi) << k;
}

TEST(CatalogTables, EveryKeyHasExactlyOneDefaultsRowAndOneProfile) {
  std::vector<int> keys = FormatKeysViaCategories();
  std::vector<int> defaultKeys, profileKeys;
  for (const FormatDefaults& d : G().defaults) defaultKeys.push_back(d.key);
  for (const ChoiceProfile& p : G().profiles) profileKeys.push_back(p.key);
  // Sorted and unique as the lookups require, and the same set of keys.
  EXPECT_EQ(defaultKeys, keys);
  EXPECT_EQ(profileKeys, keys);
  for (int k : keys) {
    const FormatDefaults* d = FindFormatDefaults(G(), k);
    const ChoiceProfile* p = FindChoiceProfile(G(), k);
    ASSERT_NE(d, nullptr) << k;
    ASSERT_NE(p, nullptr) << k;
    EXPECT_EQ(d->key, k);
    EXPECT_EQ(p->key, k);
  }
}

TEST(CatalogTables, LookupsMissForKeysWithoutFormats) {
  for (int k : {-1, 0, 99, 109, 200, 715, 1900, 2450, 3513, 3600}) {
    EXPECT_EQ(FindFormatDefaults(G(), k), nullptr) << k;
    EXPECT_EQ(FindChoiceProfile(G(), k), nullptr) << k;
  }
  EXPECT_EQ(FindCategory(G(), -1), nullptr);
  EXPECT_EQ(FindCategory(G(), 27), nullptr);
  EXPECT_EQ(FindChoiceList(G(), "RES-26"), nullptr);
  EXPECT_EQ(FindChoiceList(G(), ""), nullptr);
}

TEST(CatalogTables, CaptionsEndWithAKnownExtensionAndPicturesAlternate) {
  const std::set<std::string> known = {".3gp", ".aac", ".ac3", ".aiff", ".amr", ".asf",
                                       ".avi", ".flac", ".flv", ".m4a", ".mkv", ".mov",
                                       ".mp2", ".mp3", ".mp4", ".mpg", ".ogg", ".ra",
                                       ".rm", ".swf", ".vob", ".wav", ".wma", ".wmv"};
  std::set<std::string> seen;
  int withoutDash = 0;
  for (const FormatList& list : G().formatLists) {
    ASSERT_GE(list.formats.size(), 4u);
    ASSERT_LE(list.formats.size(), 16u);
    for (size_t i = 0; i < list.formats.size(); ++i) {
      const OutputFormat& f = list.formats[i];
      std::string ext = CaptionExt(f.caption);
      EXPECT_TRUE(known.count(ext)) << f.caption;
      seen.insert(ext);
      EXPECT_TRUE(f.title.empty());
      if (f.caption.find(" - ") == std::string_view::npos) ++withoutDash;
      const int expected = list.key == 20 ? std::vector<int>{0, 1, 0, 1, 0, 1, 0, 0, 1}[i]
                                          : static_cast<int>(i % 2);
      EXPECT_EQ(f.imageIndex, expected) << list.key << ":" << i;
    }
  }
  EXPECT_EQ(seen, known);
  EXPECT_EQ(withoutDash, 17);
}

TEST(CatalogTables, OutputExtensionFollowsTheCaptionExceptInSixFormats) {
  const std::set<int> differing = {1602, 2001, 2006, 2009, 2102, 3200};
  for (const FormatDefaults& d : G().defaults) {
    const FormatList* list = ListOfKey(d.key);
    ASSERT_NE(list, nullptr);
    const std::string captionExt = CaptionExt(list->formats[d.key % 100].caption);
    if (differing.count(d.key))
      EXPECT_NE(d.outputExt, captionExt) << d.key;
    else
      EXPECT_EQ(d.outputExt, captionExt) << d.key;
  }
}

TEST(CatalogTables, FileExtIsEmptyOrDiffersOnlyWhereExpected) {
  std::set<int> emptyKeys = kDiscKeys;
  emptyKeys.insert({504, 505, 1405, 1406, 1814});
  const std::map<int, std::string> differing = {{1606, ".asf"}, {3006, ".rm"}};
  for (const FormatDefaults& d : G().defaults) {
    ASSERT_TRUE(d.Video_FileExt.has_value()) << d.key;
    if (emptyKeys.count(d.key))
      EXPECT_EQ(*d.Video_FileExt, "") << d.key;
    else if (differing.count(d.key))
      EXPECT_EQ(*d.Video_FileExt, differing.at(d.key));
    else
      EXPECT_EQ(*d.Video_FileExt, d.outputExt) << d.key;
  }
}

TEST(CatalogTables, EveryDefaultsRowAssignsEveryField) {
  for (const FormatDefaults& d : G().defaults) {
    SCOPED_TRACE(d.key);
    for (const TextCell* c : {&d.Video_FileExt, &d.Video_VideoCodec, &d.Video_AudioCodec,
                              &d.Video_AudioChannels, &d.Video_VideoTag, &d.Video_FrameSize,
                              &d.Video_FrameRate, &d.Video_AudioSampleRate,
                              &d.Video_FrameAspectRatio, &d.Video_TargetType,
                              &d.Video_NormType})
      EXPECT_TRUE(c->has_value());
    EXPECT_TRUE(d.Video_VideoBitrate.has_value());
    EXPECT_TRUE(d.Video_AudioBitrate.has_value());
    EXPECT_TRUE(d.Video_DisableVideo.has_value());
    EXPECT_EQ(d.Video_AudioVolume, "256");
    EXPECT_EQ(d.Video_VideoFilters, "");
    EXPECT_EQ(d.Video_CopyTimestamp, "");
    EXPECT_EQ(d.Video_FileFormat, "");
  }
}

TEST(CatalogTables, AudioOnlyFormatsAreExactlyTheThirty) {
  int audioOnly = 0;
  for (const FormatDefaults& d : G().defaults) {
    SCOPED_TRACE(d.key);
    const ChoiceProfile* p = FindChoiceProfile(G(), d.key);
    ASSERT_NE(p, nullptr);
    const bool expected = kAudioOnlyKeys.count(d.key) > 0;
    EXPECT_EQ(d.Video_DisableVideo, expected);
    EXPECT_EQ(p->audioOnly, expected);
    // The profile marks audio-only exactly by its four one-item video lists.
    EXPECT_EQ(p->resolution.listId == "RES-04", expected);
    if (expected) {
      ++audioOnly;
      EXPECT_EQ(p->videoBitrate.listId, "VBR-10");
      EXPECT_EQ(p->frameRate.listId, "FPS-03");
      EXPECT_EQ(p->aspect.listId, "ASP-02");
      EXPECT_EQ(d.Video_VideoCodec, "");
      EXPECT_EQ(d.Video_VideoTag, "");
      EXPECT_EQ(d.Video_FrameSize, "");
      EXPECT_EQ(d.Video_FrameRate, "");
      EXPECT_EQ(d.Video_FrameAspectRatio, "");
      EXPECT_EQ(d.Video_VideoBitrate, -1);
    } else {
      EXPECT_NE(p->videoBitrate.listId, "VBR-10");
      EXPECT_NE(p->frameRate.listId, "FPS-03");
      EXPECT_NE(p->aspect.listId, "ASP-02");
    }
  }
  EXPECT_EQ(audioOnly, 30);
}

TEST(CatalogTables, DiscFormatsLeaveCodecsAndRatesToTheTarget) {
  for (const FormatDefaults& d : G().defaults) {
    SCOPED_TRACE(d.key);
    const bool disc = kDiscKeys.count(d.key) > 0;
    EXPECT_EQ(*d.Video_TargetType != "", disc);
    EXPECT_EQ(*d.Video_NormType != "", disc);
    if (!disc) continue;
    EXPECT_TRUE(d.Video_TargetType == "dvd" || d.Video_TargetType == "svcd" ||
                d.Video_TargetType == "vcd");
    for (const TextCell* c : {&d.Video_VideoCodec, &d.Video_AudioCodec, &d.Video_AudioChannels,
                              &d.Video_FrameSize, &d.Video_FrameRate,
                              &d.Video_AudioSampleRate})
      EXPECT_EQ(*c, "");
    EXPECT_EQ(d.Video_VideoBitrate, -1000);
    EXPECT_EQ(d.Video_AudioBitrate, -1000);
  }
}

TEST(CatalogTables, ChoiceListsHaveTheirIdsSizesAndDistinctItems) {
  const std::map<std::string, int> perPrefix = {{"RES", 25}, {"VBR", 32}, {"FPS", 7},
                                                {"ASP", 3},  {"ABR", 5},  {"SR", 6}};
  ASSERT_EQ(G().choiceLists.size(), 78u);
  std::map<std::string, int> counted;
  for (const ChoiceList& l : G().choiceLists) {
    const std::string id(l.id);
    const std::string prefix = id.substr(0, id.find('-'));
    ASSERT_TRUE(perPrefix.count(prefix)) << id;
    const int n = ++counted[prefix];
    char expectedId[16];
    std::snprintf(expectedId, sizeof expectedId, "%s-%02d", prefix.c_str(), n);
    EXPECT_EQ(id, expectedId);
    EXPECT_EQ(FindChoiceList(G(), l.id), &l);
    EXPECT_GE(l.items.size(), 1u) << id;
    EXPECT_LE(l.items.size(), 28u) << id;
    std::set<std::string_view> distinct(l.items.begin(), l.items.end());
    EXPECT_EQ(distinct.size(), l.items.size()) << id;
  }
  EXPECT_EQ(counted, perPrefix);
}

TEST(CatalogTables, ProfilesUseListsOfTheirSelectorWithDefaultsInside) {
  const std::pair<Selector, std::string_view> prefixes[] = {
      {Selector::Resolution, "RES-"}, {Selector::VideoBitrate, "VBR-"},
      {Selector::FrameRate, "FPS-"},  {Selector::Aspect, "ASP-"},
      {Selector::AudioBitrate, "ABR-"}, {Selector::SampleRate, "SR-"}};
  std::set<std::string_view> used;
  int largestDefault = 0;
  // Ids are numbered per selector in the order of first use by ascending key.
  std::map<std::string_view, int> lastNumber;
  for (const ChoiceProfile& p : G().profiles) {
    for (auto [selector, prefix] : prefixes) {
      const ChoiceRef& ref = p.choice(selector);
      SCOPED_TRACE(testing::Message() << p.key << " " << ref.listId);
      ASSERT_TRUE(ref.listId.starts_with(prefix));
      const ChoiceList* list = FindChoiceList(G(), ref.listId);
      ASSERT_NE(list, nullptr);
      EXPECT_GE(ref.defaultIndex, 0);
      EXPECT_LT(ref.defaultIndex, static_cast<int>(list->items.size()));
      largestDefault = std::max(largestDefault, ref.defaultIndex);
      if (used.insert(ref.listId).second) {
        const int number = std::stoi(std::string(ref.listId.substr(prefix.size())));
        EXPECT_EQ(number, lastNumber[prefix] + 1);
        lastNumber[prefix] = number;
      }
    }
  }
  EXPECT_EQ(used.size(), G().choiceLists.size());
  EXPECT_EQ(largestDefault, 24);
}

}  // namespace
}  // namespace orbanu
