// The Settings dialog's catalog: the invariants every catalog keeps, and
// what is its own: categories open the list of their index, and the
// irregular texts are kept as they are.

#include <gtest/gtest.h>

#include <string>

#include "unreached/settings_dialog/tables/dialog_catalog.h"
#include "support/catalog_invariants.h"

namespace orbanu {
namespace {

const CatalogGeneration& G() { return SettingsDialogCatalog(); }

CatalogFacts DialogFacts() {
  CatalogFacts f;
  f.catalog = &SettingsDialogCatalog;
  f.categories = 12;
  f.formats = 109;
  f.choiceLists = 50;
  f.firstKey = 100;
  f.lastKey = 1203;
  f.missingKeys = {-1, 0, 99, 1300};
  f.missingListId = "DLG-RES-20";
  f.namedExtension = &OutputFormat::title;
  // The irregular titles of 202, 211 and 702 and three Xbox formats.
  f.otherOutputExt = {{202, ".wav"}, {211, ".m4a"}, {702, ".3gp"},
                      {901, ".mpeg"}, {906, ".avi"}, {909, ".mp4"}};
  f.pictureCycle = 0;
  f.listPrefixes = {"DLG-RES-", "DLG-VBR-", "DLG-FPS-", "DLG-ASP-", "DLG-ABR-", "DLG-ASR-"};
  f.audioOnly = {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 708, 1202, 1203};
  f.audioOnlyLists = {"DLG-RES-03", "DLG-VBR-06", "DLG-FPS-03", "DLG-ASP-03"};
  // Only the audio-only entries assign Video_DisableVideo, and True.
  f.videoDisabledElsewhere = kKeep;
  f.audioOnlyVideoText = kKeep;
  f.audioOnlyVideoBitrate = kKeep;
  f.disc = {111, 112, 113};
  f.discNorm = "PAL";
  f.discFileExt = kKeep;
  return f;
}

INSTANTIATE_TEST_SUITE_P(SettingsDialog, CatalogInvariants, testing::Values(DialogFacts()));

// Each category opens the list of its own index, with the picture of it.
TEST(DialogCatalogTables, CategoriesOpenTheListOfTheirIndex) {
  for (int c = 0; c < static_cast<int>(G().categories.size()); ++c) {
    EXPECT_EQ(G().categories[c].formatListKey, c);
    EXPECT_EQ(G().categories[c].imageIndex, c);
  }
}

TEST(DialogCatalogTables, IrregularTextsStayAsTheyAre) {
  const auto title = [](int key) {
    return std::string(FindFormatList(G(), key / 100 - 1)->formats[key % 100].title);
  };
  EXPECT_EQ(title(202), "WAV - 波形音频格式(*.wav) ");
  EXPECT_EQ(title(211), "ALAC-Apple Lossless无损音频格式(*.alac) ");
  EXPECT_EQ(title(702), "3GPP2 -  第三代合作项目2-3G2视频+AMR音频(*.3g2))");
  EXPECT_EQ(title(700), "3GPP -  第三代合作项目-3GP视频+AMR音频(*.3gp)");
  EXPECT_EQ(FindFormatList(G(), 2)->formats[3].caption, "高清MPEG-4视频格式)");
  EXPECT_EQ(title(901), title(902));
}

}  // namespace
}  // namespace orbanu
