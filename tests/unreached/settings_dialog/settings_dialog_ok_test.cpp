// OK: the defaults, then the selector texts, written together or not at
// all; Cancel writes nothing.

#include "platform/controls/skin_button.h"
#include "settings_dialog_fixture.h"
#include "support/option_texts.h"

namespace orbanu {
namespace {

using OkCancel = SettingsDialogFixture;

struct OkCase {
  const char* what;
  int key;
  const char* extension;                        // of the output name the defaults give
  std::vector<std::pair<Selector, int>> picks;  // item indexes chosen before OK
  // Frame size, frame rate, video bitrate, sample rate, audio bitrate, aspect;
  // -1 and the empty text: none set.
  const char* frameSize;
  const char* frameRate;
  int videoBitrate;
  int sampleRate;
  int audioBitrate;
  const char* aspect;
};

const OkCase kOkCases[] = {
    // The table's 816000 and the default item "768 kbps" disagree.
    {"default item over the table", 101, ".mp4", {}, "", "25.00", 768000, 44100, 128000, ""},
    {"frame size empty in the table", 106, ".mpg", {}, "320*240", "25.00", 816000, 44100, 128000, ""},
    {"chosen items", 100, ".avi",
     {{Selector::VideoBitrate, 5}, {Selector::SampleRate, 5}, {Selector::Aspect, 1},
      {Selector::FrameRate, 0}},
     "", "", 1600000, 48000, 128000, "4:3"},
    {"decimal audio bitrate", 212, ".amr", {{Selector::AudioBitrate, 0}}, "", "", -1, 8000, 4750, ""},
    {"audio only", 200, ".mp3", {}, "", "", -1, 44100, 128000, ""},
    {"bare frame rate", 109, ".3gp", {{Selector::FrameRate, 6}}, "176*144", "15", 128000, 8000, 12000,
     ""},
};

TEST_F(OkCancel, SelectorTextsWinOverTheTable) {
  for (const OkCase& c : kOkCases) {
    SCOPED_TRACE(c.what);
    SettingsDialog& dialog = Make();
    Choose(c.key);
    for (const auto& [selector, index] : c.picks) dialog.SelectorControl(selector).SetItemIndex(index);
    job.SetInputFile("/in/clip.mov");
    dialog.show();

    dialog.okButton->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(job.FormatKey(), c.key);
    const TOutputOptions& o = job.Settings().options;
    EXPECT_EQ(testing::SizeText(o.FrameSize), c.frameSize);
    EXPECT_EQ(testing::RateText(o.FrameRate), c.frameRate);
    EXPECT_EQ(testing::NumberOrNone(o.VideoBitrate), c.videoBitrate);
    EXPECT_EQ(testing::NumberOrNone(o.AudioSampleRate), c.sampleRate);
    EXPECT_EQ(testing::NumberOrNone(o.AudioBitrate), c.audioBitrate);
    EXPECT_EQ(testing::AspectText(o.FrameAspectRatio), c.aspect);
    // The defaults came first.
    EXPECT_EQ(job.Settings().Video_OutPutFileName, Out(QString("clip") + c.extension));
    EXPECT_EQ(o.DisableVideo, c.key / 100 == 2);
  }
}

TEST_F(OkCancel, CancelChangesNothing) {
  SettingsDialog& dialog = Make();
  Choose(302);
  dialog.SelectorControl(Selector::VideoBitrate).SetItemIndex(0);
  job.Assign(Scribbled());
  job.SetFormatKey(7);
  const JobSettings before = job.Settings();
  dialog.show();
  dialog.cancelButton->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(job.Settings(), before);
  EXPECT_EQ(job.FormatKey(), 7);
}

// A text that does not convert: one message naming it, the dialog stays
// open, and neither the defaults nor any selector value is written.
TEST_F(OkCancel, TextThatDoesNotConvertWritesNothing) {
  const struct {
    const char* what;
    int key;  // 0: a category outside the chooser, all selectors empty
    Selector selector;
    const char* text;
  } cases[] = {
      {"not a number", 100, Selector::AudioBitrate, "lots kbps"},
      {"no unit", 100, Selector::VideoBitrate, "816"},
      {"beyond 32 bits", 100, Selector::VideoBitrate, "3000000 kbps"},
      {"empty selectors", 0, Selector::VideoBitrate, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    desktop.boxes.clear();
    SettingsDialog& dialog = Make();
    if (c.key) {
      Choose(c.key);
      TbsSkinComboBox& box = dialog.SelectorControl(c.selector);
      box.AddItem(c.text);
      box.SetItemIndex(box.Count() - 1);
    } else {
      dialog.categoryChooser->SetItemIndex(12);
    }
    job.Assign(Scribbled());
    job.SetInputFile("/in/clip.mov");
    job.SetFormatKey(7);
    const JobSettings before = job.Settings();
    dialog.show();

    dialog.okButton->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(job.Settings(), before);
    EXPECT_EQ(job.FormatKey(), 7);
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].kind, "warning");
    const QString label = c.selector == Selector::VideoBitrate ? "视频比特率：" : "音频比特率：";
    EXPECT_EQ(desktop.boxes[0].text,
              label + "“" + c.text + "”不是有效的数值，设置没有更改。");

    // The selector-text procedure alone refuses the same way.
    dialog.TakeSelectorTexts();
    EXPECT_EQ(job.Settings(), before);
    EXPECT_EQ(desktop.boxes.size(), 2u);
    dialog.hide();
  }
}

}  // namespace
}  // namespace orbanu
