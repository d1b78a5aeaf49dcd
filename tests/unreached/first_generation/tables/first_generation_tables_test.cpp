// The first-generation catalog: the invariants every catalog keeps, and what
// is its own: its categories with their key blocks and pictures, the exact
// texts, key 506 and single entries with their exceptions.

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "catalog/rules/job_defaults.h"
#include "unreached/first_generation/tables/first_generation_tables.h"
#include "support/catalog_invariants.h"

namespace orbanu {
namespace {

// Every test reads the catalog through this accessor, the same function the facts below hand to
// the shared invariants suite.
const CatalogGeneration& G() { return FirstGenerationTables(); }

// One row of kCategories: index is both the category's position and the key of its format list,
// picture is the image it shows, and formats is the number of entries in that list.
struct CategoryCase {
  int index;
  const char* caption;
  int picture;
  int formats;
};

// Caption, picture and size of every category; its keys run from
// (index + 1) * 100 without gaps.
const CategoryCase kCategories[] = {
    {0, "常用视频", 0, 15},   {1, "常用音频", 1, 13},   {2, "HD视频", 2, 10},
    {3, "iPod视频", 3, 14},   {4, "iPhone视频", 4, 6},  {5, "PSP视频", 5, 5},
    {6, "3GP视频", 6, 14},    {7, "APPLE视频", 7, 5},   {8, "XboX视频", 8, 10},
    {9, "PMP视频", 9, 8},     {10, "MP4视频", 10, 5},   {11, "Flash视频", 11, 4},
    {12, "iPad视频", 15, 6},  {13, "MPG视频", 18, 11},  {14, "SWF视频", 19, 7},
    {15, "AVI视频", 13, 7},   {16, "MKV视频", 14, 7},
};

// Facts for the shared CatalogInvariants suite. The counts follow from kCategories: its sizes sum
// to 147 formats, and the last category, index 16, holds 7 formats, so its keys run from 1700 to
// 1706, the lastKey.
CatalogFacts FirstGenerationFacts() {
  CatalogFacts f;
  f.catalog = &FirstGenerationTables;
  f.categories = 17;
  f.formats = 147;
  f.choiceLists = 53;
  f.firstKey = 100;
  f.lastKey = 1706;
  // Category 4 holds 6 formats, keys 500 to 505, so 506 has a defaults entry but no format;
  // Key506GivesTheValuesOf500 checks what it gives.
  f.keysWithoutFormat = {506};
  // Keys on both sides of the range: those below 100, and 1800, the block that index 17, one past
  // the last category, would start.
  f.missingKeys = {-1, 0, 99, 1800};
  f.missingListId = "FGR21";
  // The output extension is the one in the format's title but for three
  // Xbox formats, whose entries name another.
  f.namedExtension = &OutputFormat::title;
  f.otherOutputExt = {{901, ".mpeg"}, {906, ".avi"}, {909, ".mp4"}};
  f.listPrefixes = {"FGR", "FGV", "FGF", "FGA", "FGB", "FGS"};
  // All thirteen keys of category 1, 200 to 212, then single audio formats from other categories.
  f.audioOnly = {200, 201, 202, 203, 204, 205, 206,  207,  208,
                 209, 210, 211, 212, 708, 1202, 1203, 1505, 1506};
  f.audioOnlyLists = {"FGR03", "FGV06", "FGF03", "FGA03"};
  f.videoDisabledElsewhere = kKeep;
  f.audioOnlyVideoText = kKeep;
  f.audioOnlyVideoBitrate = kKeep;
  // Three disc entries in category 0 and three in category 13; SingleEntriesWithTheirExceptions
  // checks 111 as dvd and 1410 as vcd.
  f.disc = {111, 112, 113, 1408, 1409, 1410};
  f.discNorm = "PAL";
  f.discFileExt = kKeep;
  return f;
}

INSTANTIATE_TEST_SUITE_P(FirstGeneration, CatalogInvariants,
                         testing::Values(FirstGenerationFacts()));

TEST(FirstGenerationTables, SeventeenCategoriesWithTheirKeyBlocks) {
  ASSERT_EQ(G().categories.size(), std::size(kCategories));
  for (const CategoryCase& c : kCategories) {
    SCOPED_TRACE(c.caption);
    // From index 12 on, the picture is not the index (iPad, at index 12, shows picture 15), so
    // each one is listed.
    const FormatCategory& category = G().categories[c.index];
    EXPECT_EQ(category.caption, c.caption);
    EXPECT_EQ(category.imageIndex, c.picture);
    // Asserted, because the lookup below goes by c.index and would read another category's list if
    // the key differed.
    ASSERT_EQ(category.formatListKey, c.index);
    const FormatList* list = FindFormatList(G(), c.index);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(static_cast<int>(list->formats.size()), c.formats);
    EXPECT_EQ(FormatKey(c.index, 0), (c.index + 1) * 100);
  }
}

TEST(FirstGenerationTables, FormatsNameTheirExtensionInTheTitleAndHaveACaption) {
  for (const FormatList& list : G().formatLists) {
    for (const OutputFormat& f : list.formats) {
      SCOPED_TRACE(std::string(f.title));
      // Every title closes on its extension pattern, such as "(*.avi)", the text that
      // namedExtension points the invariants at.
      EXPECT_TRUE(f.title.ends_with(")")) << "title ends in its extension";
      EXPECT_FALSE(f.caption.empty());
    }
  }
}

// Texts are compared exactly, so stray spaces, a closing bracket without its opening one and mixed
// punctuation must survive any edit of the tables.
TEST(FirstGenerationTables, ExactTextsKeepTheirIrregularities) {
  struct Case {
    int key;
    const char* title;
    const char* caption;
  };
  const Case cases[] = {
      {100, "AVI - 音频视频交错格式(*.avi)", "AVI最常用的视频格式,语音和影像同步组合在一起的文件格式"},
      {303, "高清MPEG-4视频格式(*.mp4)", "高清MPEG-4视频格式)"},
      {700, "3GPP -  第三代合作项目-3GP视频+AMR音频(*.3gp)",
       "第三代合作伙伴项目3GPP制定的多媒体格式，手机视频格式.(AMR音频)"},
      {909, "Xbox360 MCE 高清晰AVI视频(*.avi)", "为Xbox360优化的AVI视频预置方案.(微软编码2)."},
      {1706, "高清的HD MKV视频(*.mkv)", "高清的MKV视频视频格式，采用XivD编码"},
  };
  for (const Case& c : cases) {
    // A key splits into list and position: 1706 gives list 16, format 6, and 303 gives list 2,
    // format 3.
    const FormatList* list = FindFormatList(G(), c.key / 100 - 1);
    ASSERT_NE(list, nullptr);
    const OutputFormat& f = list->formats[c.key % 100];
    EXPECT_EQ(f.title, c.title) << c.key;
    EXPECT_EQ(f.caption, c.caption) << c.key;
  }
}

TEST(FirstGenerationTables, Key506GivesTheValuesOf500) {
  EXPECT_EQ(FindFormatList(G(), 4)->formats.size(), 6u) << "506 names no format";
  const FormatDefaults* d500 = FindFormatDefaults(G(), 500);
  const FormatDefaults* d506 = FindFormatDefaults(G(), 506);
  ASSERT_TRUE(d500 && d506);
  // Both entries are applied to fresh options and the results are compared, so 506 passes if it
  // has the same effect as 500, however its cells are written.
  TOutputOptions from500, from506;
  ApplyFormatDefaults(from500, *d500);
  ApplyFormatDefaults(from506, *d506);
  EXPECT_EQ(from506, from500) << "506 gives the values of 500";
  EXPECT_EQ(d506->outputExt, d500->outputExt);
}

TEST(FirstGenerationTables, SingleEntriesWithTheirExceptions) {
  struct Case {
    int key;
    const char* outputExt;
    TextCell fileExt;
    TextCell targetType;
    IntCell videoBitrate;
    TextCell audioVolume;
  };
  // kKeep expects a cell the entry leaves unassigned. The rows hold the exceptions: disc entries
  // 111 and 1410 give a bitrate of -1000, 206 and 306 name a file extension other than their
  // output extension, and 408's bitrate is ten times 403's.
  const Case cases[] = {
      {100, ".avi", ".avi", "", 816000, "256"},
      {111, ".mpg", kKeep, "dvd", -1000, "256"},
      {114, ".rm", kKeep, "", kKeep, kKeep},
      {206, ".ra", ".rm", "", kKeep, "256"},
      {306, ".wmv", ".asf", "", 1600000, "256"},
      {403, ".mp4", ".mp4", kKeep, 768000, "256"},
      {408, ".mp4", ".mp4", "", 7680000, "256"},
      {901, ".mpeg", ".mpeg", "", 1200000, "256"},
      {1202, ".flv", kKeep, "", kKeep, "256"},
      {1410, ".mpg", kKeep, "vcd", -1000, "256"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const FormatDefaults* d = FindFormatDefaults(G(), c.key);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->outputExt, c.outputExt);
    EXPECT_EQ(d->Video_FileExt, c.fileExt);
    EXPECT_EQ(d->Video_TargetType, c.targetType);
    EXPECT_EQ(d->Video_VideoBitrate, c.videoBitrate);
    EXPECT_EQ(d->Video_AudioVolume, c.audioVolume);
  }
  // An unassigned cell tests false; 305 has an entry, but no VideoTag in it.
  EXPECT_FALSE(FindFormatDefaults(G(), 305)->Video_VideoTag) << "305 leaves its tag";
}

TEST(FirstGenerationTables, ChoiceListsKeepTheirSampleItems) {
  // Spot checks of a list length and of single items, among them a decimal bitrate and a frame
  // rate kept as text.
  EXPECT_EQ(FindChoiceList(G(), "FGR01")->items.size(), 28u);
  EXPECT_EQ(FindChoiceList(G(), "FGB03")->items[4], "7.4 kbps");
  EXPECT_EQ(FindChoiceList(G(), "FGF01")->items[7], "23.97");
}

}  // namespace
}  // namespace orbanu
