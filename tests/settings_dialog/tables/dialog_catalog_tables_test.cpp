// Invariants of the Settings dialog's catalog: every key of its 12
// categories has its defaults and profile, lists fit their selectors, and
// the irregular texts are kept as they are.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "settings_dialog/tables/dialog_catalog.h"

namespace orbanu {
namespace {

// Shorthand used by every test for the dialog's catalog.
const CatalogGeneration& G() { return SettingsDialogCatalog(); }

// Keys are (list + 1) * 100 + index, so 200–212 are the first thirteen formats of list 1, 708 is
// format 8 of list 6, and 1202 and 1203 are formats 2 and 3 of list 11.
const std::set<int> kAudioOnlyKeys = {200, 201, 202, 203, 204, 205,  206,  207, 208,
                                      209, 210, 211, 212, 708, 1202, 1203};

TEST(DialogCatalogTables, EveryKeyHasItsDefaultsAndProfileInKeyOrder) {
  ASSERT_EQ(G().categories.size(), 12u);
  ASSERT_EQ(G().choiceLists.size(), 50u);
  std::vector<int> keys;
  // Each category opens the list whose key equals its own index and uses the picture of that
  // index. For example, format 3 of category 2 gets key 303.
  for (int c = 0; c < 12; ++c) {
    EXPECT_EQ(G().categories[c].formatListKey, c);
    EXPECT_EQ(G().categories[c].imageIndex, c);
    const FormatList* list = FindFormatList(G(), c);
    ASSERT_NE(list, nullptr);
    for (size_t i = 0; i < list->formats.size(); ++i) keys.push_back((c + 1) * 100 + int(i));
  }
  // The 12 lists hold 109 formats in all. Both tables must have exactly one row per key, in the
  // same ascending order.
  ASSERT_EQ(keys.size(), 109u);
  std::vector<int> defaultKeys, profileKeys;
  for (const FormatDefaults& d : G().defaults) defaultKeys.push_back(d.key);
  for (const ChoiceProfile& p : G().profiles) profileKeys.push_back(p.key);
  EXPECT_EQ(defaultKeys, keys);  // sorted, as the lookups need
  EXPECT_EQ(profileKeys, keys);
}

TEST(DialogCatalogTables, ProfilesNameListsOfTheirSelectorWithDefaultsInside) {
  // Each selector's list names start with their own prefix, so a profile cannot point, for
  // example, the frame-rate selector at a bitrate list.
  const std::pair<Selector, std::string_view> kinds[] = {
      {Selector::Resolution, "DLG-RES-"}, {Selector::VideoBitrate, "DLG-VBR-"},
      {Selector::FrameRate, "DLG-FPS-"},  {Selector::Aspect, "DLG-ASP-"},
      {Selector::AudioBitrate, "DLG-ABR-"}, {Selector::SampleRate, "DLG-ASR-"}};
  std::set<int> audioOnly;
  for (const ChoiceProfile& p : G().profiles) {
    // The audio-only flag of each profile is collected so that it can be compared with
    // kAudioOnlyKeys as one whole set.
    if (p.audioOnly) audioOnly.insert(p.key);
    for (const auto& [selector, prefix] : kinds) {
      const ChoiceRef& ref = p.choice(selector);
      EXPECT_TRUE(ref.listId.starts_with(prefix)) << p.key << " " << ref.listId;
      const ChoiceList* list = FindChoiceList(G(), ref.listId);
      ASSERT_NE(list, nullptr) << p.key << " " << ref.listId;
      EXPECT_GE(ref.defaultIndex, 0) << p.key;
      EXPECT_LT(ref.defaultIndex, static_cast<int>(list->items.size())) << p.key;
    }
  }
  EXPECT_EQ(audioOnly, kAudioOnlyKeys);
}

// Only the audio-only entries assign Video_DisableVideo, and True.
TEST(DialogCatalogTables, AudioOnlyEntriesDisableVideoAndLeaveTheVideoColumns) {
  for (const FormatDefaults& d : G().defaults) {
    const bool audioOnly = kAudioOnlyKeys.count(d.key) > 0;
    EXPECT_EQ(d.Video_DisableVideo, audioOnly ? BoolCell(true) : BoolCell()) << d.key;
    if (!audioOnly) continue;
    // Each video column of an audio-only row must be left unset, so these cells test false.
    EXPECT_FALSE(d.Video_VideoCodec || d.Video_VideoTag || d.Video_FrameSize ||
                 d.Video_VideoBitrate || d.Video_FrameRate || d.Video_FrameAspectRatio ||
                 d.Video_VideoFilters)
        << d.key;
  }
}

TEST(DialogCatalogTables, IrregularTextsStayAsTheyAre) {
  const auto title = [](int key) {
    // Turns the key formula back around: 702 gives list 702 / 100 - 1 = 6 and index 702 % 100 = 2.
    return std::string(FindFormatList(G(), key / 100 - 1)->formats[key % 100].title);
  };
  // The texts are compared exactly, including the trailing space and the parentheses as they are
  // stored.
  EXPECT_EQ(title(202), "WAV - 波形音频格式(*.wav) ");
  EXPECT_EQ(title(211), "ALAC-Apple Lossless无损音频格式(*.alac) ");
  EXPECT_EQ(title(702), "3GPP2 -  第三代合作项目2-3G2视频+AMR音频(*.3g2))");
  EXPECT_EQ(title(700), "3GPP -  第三代合作项目-3GP视频+AMR音频(*.3gp)");
  EXPECT_EQ(FindFormatList(G(), 2)->formats[3].caption, "高清MPEG-4视频格式)");
  // Formats 1 and 2 of list 8 carry the same title.
  EXPECT_EQ(title(901), title(902));
}

}  // namespace
}  // namespace orbanu
