// The main window's catalog tables: the invariants every catalog keeps, and
// what is its own: the lists no category opens, the unused key ranges, the
// captions' extensions and the cells every defaults row assigns.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "catalog/tables/catalog_types.h"
#include "support/catalog_invariants.h"

namespace orbanu {
namespace {

const CatalogGeneration& G() { return CurrentCatalog(); }

// The keys whose defaults rows must carry an empty FileExt; the shared suite also receives them as
// the disc keys.
const std::set<int> kDiscKeys = {408,  409,  410,  1500, 1501, 1502, 1504, 1505, 1506, 1507,
                                 1700, 1701, 1702, 1703, 1704, 1705, 1706, 1811, 1812, 1813};

// Gathers the counts, keys, list ids and field values that the parameterized invariant suite
// checks this catalog against.
CatalogFacts CurrentFacts() {
  CatalogFacts f;
  f.catalog = &CurrentCatalog;
  f.categories = 27;
  f.formats = 227;
  f.choiceLists = 78;
  f.firstKey = 100;
  f.lastKey = 3512;
  // Includes negative, zero and in-gap keys; each of these must find no format.
  f.missingKeys = {-1, 0, 99, 109, 200, 715, 1900, 2450, 3513, 3600};
  f.missingListId = "RES-26";
  f.namedExtension = &OutputFormat::caption;
  f.otherOutputExt = {{1602, ".mp4"}, {2001, ".mpeg"}, {2006, ".avi"},
                      {2009, ".mp4"}, {2102, ".avi"},  {3200, ".avi"}};
  f.otherPictures = {{20, {0, 1, 0, 1, 0, 1, 0, 0, 1}}};
  f.listPrefixes = {"RES-", "VBR-", "FPS-", "ASP-", "ABR-", "SR-"};
  f.audioOnly = {504,  505,  1405, 1406, 2600, 2601, 2602, 2603, 2700, 2701,
                 2702, 2703, 2800, 2801, 2802, 2803, 3000, 3001, 3002, 3003,
                 3004, 3005, 3006, 3007, 3008, 3009, 3010, 3011, 3012, 3215};
  f.audioOnlyLists = {"RES-04", "VBR-10", "FPS-03", "ASP-02"};
  f.videoDisabledElsewhere = false;
  f.audioOnlyVideoText = "";
  f.audioOnlyVideoBitrate = -1;
  f.disc = kDiscKeys;
  f.discFileExt = "";
  return f;
}

// Runs the shared CatalogInvariants suite once, with these facts as its only parameter.
INSTANTIATE_TEST_SUITE_P(Current, CatalogInvariants, testing::Values(CurrentFacts()));

// Each category's image index equals its list key. The eight keys below are the list keys with no
// list, so FindFormatList must return null for them.
TEST(CatalogTables, CategoriesShowTheirListsPictureAndLeaveEightListKeysUnused) {
  for (const FormatCategory& c : G().categories)
    EXPECT_EQ(c.imageIndex, c.formatListKey) << c.caption;
  for (int unused : {1, 18, 23, 24, 28, 30, 32, 33})
    EXPECT_EQ(FindFormatList(G(), unused), nullptr) << unused;
}

// Rebuilds every key from its list key and position and checks that it falls in none of the six
// closed ranges.
TEST(CatalogTables, NoKeyLiesInTheUnusedRanges) {
  const std::pair<int, int> unused[] = {{200, 299},   {1900, 1999}, {2400, 2599},
                                        {2900, 2999}, {3100, 3199}, {3300, 3499}};
  for (const FormatList& list : G().formatLists)
    for (size_t i = 0; i < list.formats.size(); ++i) {
      const int k = FormatKey(list.key, static_cast<int>(i));
      for (auto [lo, hi] : unused) EXPECT_FALSE(k >= lo && k <= hi) << k;
    }
}

// Every list holds 4 to 16 formats and every caption ends in a known extension. The set equality
// at the end also requires each known extension to occur at least once.
TEST(CatalogTables, CaptionsEndWithAKnownExtensionAndListsHoldFourToSixteen) {
  const std::set<std::string> known = {".3gp", ".aac", ".ac3", ".aiff", ".amr", ".asf",
                                       ".avi", ".flac", ".flv", ".m4a", ".mkv", ".mov",
                                       ".mp2", ".mp3", ".mp4", ".mpg", ".ogg", ".ra",
                                       ".rm", ".swf", ".vob", ".wav", ".wma", ".wmv"};
  std::set<std::string> seen;
  int withoutDash = 0;
  for (const FormatList& list : G().formatLists) {
    ASSERT_GE(list.formats.size(), 4u);
    ASSERT_LE(list.formats.size(), 16u);
    for (const OutputFormat& f : list.formats) {
      std::string ext = CaptionExt(f.caption);
      EXPECT_TRUE(known.count(ext)) << f.caption;
      seen.insert(ext);
      EXPECT_TRUE(f.title.empty());
      if (f.caption.find(" - ") == std::string_view::npos) ++withoutDash;
    }
  }
  EXPECT_EQ(seen, known);
  // Exactly 17 captions lack " - ", for example "PSP MPEG-4视频(*.mp4)".
  EXPECT_EQ(withoutDash, 17);
}

TEST(CatalogTables, FileExtIsEmptyOrDiffersOnlyWhereExpected) {
  std::set<int> emptyKeys = kDiscKeys;
  // The five non-disc keys whose FileExt is also empty.
  emptyKeys.insert({504, 505, 1405, 1406, 1814});
  const std::map<int, std::string> differing = {{1606, ".asf"}, {3006, ".rm"}};
  for (const FormatDefaults& d : G().defaults) {
    ASSERT_TRUE(d.Video_FileExt.has_value()) << d.key;
    // Three cases: an empty FileExt for the listed keys, a fixed other extension for 1606 and
    // 3006, and otherwise the output extension itself.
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
    // These four fields hold the same value in every row.
    EXPECT_EQ(d.Video_AudioVolume, "256");
    EXPECT_EQ(d.Video_VideoFilters, "");
    EXPECT_EQ(d.Video_CopyTimestamp, "");
    EXPECT_EQ(d.Video_FileFormat, "");
  }
}

// Ids must count 01, 02, … per prefix in table order. The totals 25+32+7+3+5+6 = 78 match the
// choice-list count given in CurrentFacts.
TEST(CatalogTables, ChoiceListIdsAreNumberedPerSelector) {
  const std::map<std::string, int> perPrefix = {{"RES", 25}, {"VBR", 32}, {"FPS", 7},
                                                {"ASP", 3},  {"ABR", 5},  {"SR", 6}};
  std::map<std::string, int> counted;
  for (const ChoiceList& l : G().choiceLists) {
    const std::string id(l.id);
    const std::string prefix = id.substr(0, id.find('-'));
    ASSERT_TRUE(perPrefix.count(prefix)) << id;
    const int n = ++counted[prefix];
    // Sixteen bytes fit a prefix of up to three letters, the dash, the digits and the terminator.
    char expectedId[16];
    std::snprintf(expectedId, sizeof expectedId, "%s-%02d", prefix.c_str(), n);
    EXPECT_EQ(id, expectedId);
  }
  EXPECT_EQ(counted, perPrefix);
}

TEST(CatalogTables, ProfilesUseEveryListNumberedInTheOrderOfFirstUse) {
  std::set<std::string_view> used;
  int largestDefault = 0;
  // Ids are numbered per selector in the order of first use by ascending key.
  std::map<std::string_view, int> lastNumber;
  for (const ChoiceProfile& p : G().profiles) {
    for (const Selector selector : kAllSelectors) {
      const ChoiceRef& ref = p.choice(selector);
      SCOPED_TRACE(testing::Message() << p.key << " " << ref.listId);
      largestDefault = std::max(largestDefault, ref.defaultIndex);
      if (used.insert(ref.listId).second) {
        // The prefix keeps its dash ("RES-"), and stoi reads "07" as 7.
        const size_t dash = ref.listId.find('-') + 1;
        const std::string_view prefix = ref.listId.substr(0, dash);
        const int number = std::stoi(std::string(ref.listId.substr(dash)));
        EXPECT_EQ(number, lastNumber[prefix] + 1);
        lastNumber[prefix] = number;
      }
    }
  }
  // An id is counted only on its first use, so matching the table size means every list is used by
  // some profile. The largest default index across all references is 24.
  EXPECT_EQ(used.size(), G().choiceLists.size());
  EXPECT_EQ(largestDefault, 24);
}

}  // namespace
}  // namespace orbanu
