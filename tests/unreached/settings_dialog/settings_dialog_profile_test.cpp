// The six selectors for formats of each kind, and what the fill writes.

#include "settings_dialog_fixture.h"

namespace orbanu {
namespace {

using Profiles = SettingsDialogFixture;

struct ShownSelector {
  const char* text;  // the default item, empty for none
  int count;
  bool enabled;
};

struct ProfileCase {
  const char* what;
  std::vector<int> keys;  // chosen in turn; the last one is checked
  // Resolution, video bitrate, frame rate, audio bitrate, sample rate, aspect.
  ShownSelector shown[6];
};

const ProfileCase kProfileCases[] = {
    {"video",
     {105},
     {{"保持原分辨率", 28, true}, {"1200 kbps", 8, true}, {"29.97", 12, true},
      {"128 kbps", 17, true}, {"44100", 6, true}, {"保持原视频模式", 5, true}}},
    {"audio only",
     {200},
     {{"该格式无视频", 1, false}, {"无视频", 1, false}, {"无视频", 1, false},
      {"128 kbps", 17, true}, {"44100", 6, true}, {"无视频", 1, false}}},
    {"AMR with decimal bitrates",
     {708},
     {{"该格式无视频", 1, false}, {"无视频", 1, false}, {"无视频", 1, false},
      {"7.4 kbps", 8, true}, {"8000", 1, true}, {"无视频", 1, false}}},
    {"video after audio only",
     {212, 100},
     {{"保持原分辨率", 28, true}, {"816 kbps", 8, true}, {"25.00", 12, true},
      {"128 kbps", 17, true}, {"44100", 6, true}, {"保持原视频模式", 5, true}}},
    {"bare frame rates and the two-item aspect list",
     {109},
     {{"176*144", 11, true}, {"128 kbps", 15, true}, {"12", 7, true},
      {"12 kbps", 6, true}, {"8000", 1, true}, {"保持原视频模式", 2, true}}},
    {"widescreen default",
     {502},
     {{"720*406", 13, true}, {"768 kbps", 9, true}, {"25.00", 10, true},
      {"128 kbps", 5, true}, {"48000", 4, true}, {"宽屏视频16:9模式", 5, true}}},
    {"last format",
     {1203},
     {{"该格式无视频", 1, false}, {"无视频", 1, false}, {"无视频", 1, false},
      {"128 kbps", 17, true}, {"22050", 3, true}, {"无视频", 1, false}}},
};

constexpr Selector kTableOrder[] = {Selector::Resolution,   Selector::VideoBitrate,
                                    Selector::FrameRate,    Selector::AudioBitrate,
                                    Selector::SampleRate,   Selector::Aspect};

TEST_F(Profiles, EachKindOfFormat) {
  for (const ProfileCase& c : kProfileCases) {
    SCOPED_TRACE(c.what);
    SettingsDialog& dialog = Make();
    for (const int key : c.keys) Choose(key);
    EXPECT_EQ(job.FormatKey(), c.keys.back());
    // The fill writes False even for a format without video.
    EXPECT_FALSE(job.Settings().options.DisableVideo);
    for (size_t i = 0; i < 6; ++i) {
      const ShownSelector& want = c.shown[i];
      const TbsSkinComboBox& box = dialog.SelectorControl(kTableOrder[i]);
      EXPECT_EQ(SelectorText(kTableOrder[i]), want.text) << i;
      EXPECT_EQ(box.Count(), want.count) << i;
      EXPECT_EQ(box.isEnabled(), want.enabled) << i;
    }
  }
}

// A category outside the chooser: nothing to choose, a key in no table, six
// empty and enabled selectors, and still the key and False written.
TEST_F(Profiles, UnknownKeyLeavesEmptyEnabledSelectors) {
  SettingsDialog& dialog = Make();
  Choose(200);
  {
    JobSettings edited = job.Settings();
    edited.options.DisableVideo = true;
    job.Assign(edited);
  }
  dialog.categoryChooser->SetItemIndex(12);
  EXPECT_EQ(dialog.formatChooser->Count(), 0);
  EXPECT_EQ(job.FormatKey(), dialog.FormatKey());
  EXPECT_FALSE(job.Settings().options.DisableVideo);
  for (const Selector s : kAllSelectors) {
    EXPECT_EQ(dialog.SelectorControl(s).Count(), 0);
    EXPECT_TRUE(dialog.SelectorControl(s).isEnabled());
    EXPECT_EQ(SelectorText(s), "");
  }
}

// Choosing again the category already shown rebuilds its list and runs the
// selector fill again, back on format 0.
TEST_F(Profiles, SameCategoryAgainRefillsFromFormatZero) {
  SettingsDialog& dialog = Make();
  Choose(1007);
  dialog.categoryChooser->SetItemIndex(9);
  EXPECT_EQ(dialog.formatChooser->Count(), 8);
  EXPECT_EQ(dialog.formatChooser->ItemIndex(), 0);
  EXPECT_EQ(job.FormatKey(), 1000);
  EXPECT_EQ(SelectorText(Selector::Resolution), "480*272");
}

}  // namespace
}  // namespace orbanu
