#pragma once
// Invariants that every catalog keeps, written once and run over each
// catalog by its own test program: each program describes its catalog in a
// CatalogFacts and instantiates the suite with it, e.g.
//   INSTANTIATE_TEST_SUITE_P(Current, CatalogInvariants, testing::Values(CurrentFacts()));
// Include this header from one source file of a program only.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/tables/catalog_types.h"

namespace orbanu {

// What sets one catalog apart; the invariants below read it.
struct CatalogFacts {
  const CatalogGeneration& (*catalog)() = nullptr;
  size_t categories = 0;
  size_t formats = 0;
  size_t choiceLists = 0;
  int firstKey = 0;
  int lastKey = 0;
  std::vector<int> keysWithoutFormat;  // defaults rows that name no format
  std::vector<int> missingKeys;        // keys that no lookup finds
  std::string_view missingListId;
  // The text of a format that ends in "(*.ext)", and the formats whose
  // output extension is another one.
  std::string_view OutputFormat::*namedExtension = &OutputFormat::caption;
  std::map<int, std::string> otherOutputExt;
  // The pictures of a list repeat after this many formats (0: they follow
  // no rule), but in these lists (by list key).
  int pictureCycle = 2;
  std::map<int, std::vector<int>> otherPictures;
  std::array<std::string_view, kSelectorCount> listPrefixes;  // in Selector order
  std::set<int> audioOnly;
  // The lists of the four video selectors that mark a format audio-only:
  // resolution, video bitrate, frame rate, aspect.
  std::array<std::string_view, 4> audioOnlyLists;
  BoolCell videoDisabledElsewhere;  // Video_DisableVideo of the other rows
  TextCell audioOnlyVideoText;      // the video text columns of audio-only rows
  IntCell audioOnlyVideoBitrate;
  std::set<int> disc;
  std::string_view discNorm;  // empty: any norm
  TextCell discFileExt;
};

// Names the catalog in the test's messages.
inline void PrintTo(const CatalogFacts& f, std::ostream* os) {
  *os << "catalog of " << f.categories << " categories";
}

// "...(*.mp4)" -> ".mp4"; empty when the text does not end so.
inline std::string CaptionExt(std::string_view caption) {
  if (caption.size() < 5 || caption.back() != ')') return {};
  const size_t open = caption.rfind("(*.");
  if (open == std::string_view::npos) return {};
  return std::string(caption.substr(open + 2, caption.size() - open - 3));
}

class CatalogInvariants : public testing::TestWithParam<CatalogFacts> {
 protected:
  const CatalogFacts& F() const { return GetParam(); }
  const CatalogGeneration& G() const { return F().catalog(); }

  // Keys of all formats reachable from the categories, sorted.
  std::vector<int> FormatKeysViaCategories() const {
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
};

TEST_P(CatalogInvariants, CategoriesOpenEveryListOnce) {
  ASSERT_EQ(G().categories.size(), F().categories);
  std::set<int> opened;
  for (const FormatCategory& c : G().categories) {
    EXPECT_NE(FindFormatList(G(), c.formatListKey), nullptr) << c.caption;
    opened.insert(c.formatListKey);
  }
  EXPECT_EQ(opened.size(), F().categories);
  EXPECT_EQ(G().formatLists.size(), F().categories);
}

TEST_P(CatalogInvariants, EveryKeyHasItsDefaultsAndProfileInKeyOrder) {
  const std::vector<int> keys = FormatKeysViaCategories();
  ASSERT_EQ(keys.size(), F().formats);
  EXPECT_EQ(keys.front(), F().firstKey);
  EXPECT_EQ(keys.back(), F().lastKey);
  EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
  std::vector<int> withDefaults = keys;
  for (int k : F().keysWithoutFormat)
    withDefaults.insert(std::upper_bound(withDefaults.begin(), withDefaults.end(), k), k);
  std::vector<int> defaultKeys, profileKeys;
  for (const FormatDefaults& d : G().defaults) defaultKeys.push_back(d.key);
  for (const ChoiceProfile& p : G().profiles) profileKeys.push_back(p.key);
  // Sorted and unique, as the lookups need.
  EXPECT_EQ(defaultKeys, withDefaults);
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

TEST_P(CatalogInvariants, LookupsMissOutsideTheTables) {
  std::vector<int> missing = F().missingKeys;
  for (const FormatList& list : G().formatLists)
    missing.push_back(FormatKey(list.key, static_cast<int>(list.formats.size())));
  const std::set<int> withoutFormat(F().keysWithoutFormat.begin(), F().keysWithoutFormat.end());
  for (int k : missing) {
    if (!withoutFormat.contains(k)) {
      EXPECT_EQ(FindFormatDefaults(G(), k), nullptr) << k;
    }
    EXPECT_EQ(FindChoiceProfile(G(), k), nullptr) << k;
  }
  EXPECT_EQ(FindCategory(G(), -1), nullptr);
  EXPECT_EQ(FindCategory(G(), static_cast<int>(F().categories)), nullptr);
  EXPECT_EQ(FindChoiceList(G(), F().missingListId), nullptr);
  EXPECT_EQ(FindChoiceList(G(), ""), nullptr);
}

TEST_P(CatalogInvariants, PicturesRepeatWithinEachList) {
  if (F().pictureCycle == 0) GTEST_SKIP() << "this catalog's pictures follow no rule";
  for (const FormatList& list : G().formatLists) {
    const auto other = F().otherPictures.find(list.key);
    for (size_t i = 0; i < list.formats.size(); ++i) {
      const int expected =
          other != F().otherPictures.end() ? other->second.at(i)
                                           : static_cast<int>(i) % F().pictureCycle;
      EXPECT_EQ(list.formats[i].imageIndex, expected) << list.key << ":" << i;
    }
  }
}

TEST_P(CatalogInvariants, OutputExtensionFollowsTheFormatsTextButWhereListed) {
  for (const FormatDefaults& d : G().defaults) {
    const FormatList* list = FindFormatList(G(), d.key / 100 - 1);
    ASSERT_NE(list, nullptr) << d.key;
    if (static_cast<size_t>(d.key % 100) >= list->formats.size()) continue;  // names no format
    const auto other = F().otherOutputExt.find(d.key);
    EXPECT_EQ(d.outputExt, other != F().otherOutputExt.end()
                               ? other->second
                               : CaptionExt(list->formats[d.key % 100].*F().namedExtension))
        << d.key;
  }
}

TEST_P(CatalogInvariants, AudioOnlyFormatsAreExactlyTheListed) {
  const Selector video[] = {Selector::Resolution, Selector::VideoBitrate, Selector::FrameRate,
                            Selector::Aspect};
  size_t audioOnly = 0;
  for (const ChoiceProfile& p : G().profiles) {
    SCOPED_TRACE(p.key);
    const bool expected = F().audioOnly.contains(p.key);
    audioOnly += expected;
    EXPECT_EQ(p.audioOnly, expected);
    // The profile marks audio-only exactly by its video selectors' lists.
    for (size_t s = 0; s < std::size(video); ++s)
      EXPECT_EQ(p.choice(video[s]).listId == F().audioOnlyLists[s], expected) << s;
  }
  EXPECT_EQ(audioOnly, F().audioOnly.size());
  for (const FormatDefaults& d : G().defaults) {
    SCOPED_TRACE(d.key);
    const bool expected = F().audioOnly.contains(d.key);
    EXPECT_EQ(d.Video_DisableVideo, expected ? BoolCell(true) : F().videoDisabledElsewhere);
    if (!expected) continue;
    for (const TextCell* c : {&d.Video_VideoCodec, &d.Video_VideoTag, &d.Video_FrameSize,
                              &d.Video_FrameRate, &d.Video_FrameAspectRatio,
                              &d.Video_VideoFilters})
      EXPECT_EQ(*c, F().audioOnlyVideoText);
    EXPECT_EQ(d.Video_VideoBitrate, F().audioOnlyVideoBitrate);
  }
}

TEST_P(CatalogInvariants, DiscFormatsLeaveCodecsAndRatesToTheTarget) {
  for (const FormatDefaults& d : G().defaults) {
    SCOPED_TRACE(d.key);
    const bool disc = F().disc.contains(d.key);
    ASSERT_TRUE(d.Video_NormType.has_value());
    EXPECT_EQ(*d.Video_NormType != "", disc);
    EXPECT_EQ(d.Video_TargetType.value_or("") != "", disc);
    if (!disc) continue;
    if (!F().discNorm.empty()) {
      EXPECT_EQ(d.Video_NormType, F().discNorm);
    }
    EXPECT_TRUE(d.Video_TargetType == "dvd" || d.Video_TargetType == "svcd" ||
                d.Video_TargetType == "vcd");
    for (const TextCell* c : {&d.Video_VideoCodec, &d.Video_AudioCodec, &d.Video_AudioChannels,
                              &d.Video_FrameSize, &d.Video_FrameRate,
                              &d.Video_AudioSampleRate})
      EXPECT_EQ(*c, "");
    EXPECT_EQ(d.Video_VideoBitrate, -1000);
    EXPECT_EQ(d.Video_AudioBitrate, -1000);
    EXPECT_EQ(d.Video_FileExt, F().discFileExt);
  }
}

TEST_P(CatalogInvariants, ProfilesNameListsOfTheirSelectorWithDefaultsInside) {
  for (const ChoiceProfile& p : G().profiles) {
    for (int s = 0; s < kSelectorCount; ++s) {
      const ChoiceRef& ref = p.choice(kAllSelectors[s]);
      SCOPED_TRACE(testing::Message() << p.key << " " << ref.listId);
      EXPECT_TRUE(ref.listId.starts_with(F().listPrefixes[s]));
      const ChoiceList* list = FindChoiceList(G(), ref.listId);
      ASSERT_NE(list, nullptr);
      EXPECT_GE(ref.defaultIndex, 0);
      EXPECT_LT(ref.defaultIndex, static_cast<int>(list->items.size()));
    }
  }
}

TEST_P(CatalogInvariants, ChoiceListsHoldOneToTwentyEightDistinctItems) {
  ASSERT_EQ(G().choiceLists.size(), F().choiceLists);
  for (const ChoiceList& l : G().choiceLists) {
    SCOPED_TRACE(std::string(l.id));
    EXPECT_EQ(FindChoiceList(G(), l.id), &l);
    EXPECT_GE(l.items.size(), 1u);
    EXPECT_LE(l.items.size(), 28u);
    const std::set<std::string_view> distinct(l.items.begin(), l.items.end());
    EXPECT_EQ(distinct.size(), l.items.size());
  }
}

}  // namespace orbanu
