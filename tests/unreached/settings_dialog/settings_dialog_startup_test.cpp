// The dialog as its creation leaves it, and the window it is.

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "platform/controls/skin_button.h"
#include "platform/skins/skin_store.h"
#include "platform/skins/skin_theme.h"
#include "settings_dialog_fixture.h"

namespace orbanu {
namespace {

using StartUp = SettingsDialogFixture;

TEST_F(StartUp, FillsItsFirstFormatAndWritesTheTwoFields) {
  // A scribbled job with DisableVideo set, so that creating the dialog shows which fields it
  // writes.
  job.Assign(Scribbled());
  {
    JobSettings edited = job.Settings();
    edited.options.DisableVideo = true;
    job.Assign(edited);
  }
  JobSettings expected = job.Settings();
  expected.options.DisableVideo = false;
  // Creating the dialog chooses category 0, format 0; this writes key 100 and clears DisableVideo,
  // and nothing else.
  SettingsDialog& dialog = Make();

  EXPECT_FALSE(dialog.isVisible());
  // The key is written during construction, although the dialog is not shown.
  EXPECT_EQ(job.FormatKey(), 100);
  EXPECT_EQ(job.Settings(), expected) << "nothing but DisableVideo is written";

  // The chooser lists twelve categories; the first category's last format, item 14, is RM.
  EXPECT_EQ(dialog.categoryChooser->Count(), 12);
  EXPECT_EQ(dialog.categoryChooser->ItemIndex(), 0);
  EXPECT_EQ(dialog.categoryChooser->Text(), "常用视频");
  ASSERT_EQ(dialog.formatChooser->Count(), 15);
  EXPECT_EQ(dialog.formatChooser->ItemIndex(), 0);
  EXPECT_EQ(dialog.formatChooser->Item(0).Title, "AVI - 音频视频交错格式(*.avi)");
  EXPECT_EQ(dialog.formatChooser->Item(14).Title, "RM - REAL视频格式(*.rm)");

  // Default items and sizes for key 100; all six are enabled, as for a video format.
  const struct {
    Selector selector;
    const char* text;
    int count;
  } selectors[] = {
      {Selector::Resolution, "保持原分辨率", 28}, {Selector::VideoBitrate, "816 kbps", 8},
      {Selector::FrameRate, "25.00", 12},         {Selector::AudioBitrate, "128 kbps", 17},
      {Selector::SampleRate, "44100", 6},         {Selector::Aspect, "保持原视频模式", 5},
  };
  for (const auto& s : selectors) {
    const TbsSkinComboBox& box = dialog.SelectorControl(s.selector);
    EXPECT_EQ(SelectorText(s.selector), s.text);
    EXPECT_EQ(box.Count(), s.count) << s.text;
    EXPECT_TRUE(box.isEnabled()) << s.text;
  }
}

// The window, its tabs and the controls with their texts and places.
TEST_F(StartUp, WindowAndControls) {
  SettingsDialog& dialog = Make();
  EXPECT_EQ(dialog.windowTitle(), "设置选项");
  // A fixed size: the minimum and maximum are equal, so the window cannot be resized.
  EXPECT_EQ(dialog.size(), QSize(958, 474));
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  // None of the close, minimize or maximize hints is set.
  EXPECT_EQ(dialog.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                    Qt::WindowMaximizeButtonHint),
            Qt::WindowFlags());
  EXPECT_EQ(dialog.font().pixelSize(), 11);

  QStringList tabs;
  for (int i = 0; i < dialog.tabs->count(); ++i)
    tabs << dialog.tabs->tabText(i);
  // Four tabs, with the first one current.
  EXPECT_EQ(tabs, QStringList({"标准参数设置", "剪辑设置", "滤镜设置", "文字水印"}));
  EXPECT_EQ(dialog.tabs->currentIndex(), 0);

  // A place with width and height -1 checks only the position, as it does for the labels.
  const struct {
    QWidget* widget;
    QString text;
    QRect place;
  } controls[] = {
      {dialog.formatLabel, "输出格式：", {17, 48, -1, -1}},
      {dialog.categoryChooser, {}, {83, 33, 126, 51}},
      {dialog.formatChooser, {}, {215, 33, 400, 51}},
      {dialog.resolutionLabel, "视频分辨率：", {19, 24, -1, -1}},
      {dialog.resolution, {}, {16, 43, 289, 20}},
      {dialog.videoBitrateLabel, "视频比特率：", {342, 24, -1, -1}},
      {dialog.videoBitrate, {}, {342, 43, 251, 20}},
      {dialog.frameRateLabel, "视频帧率：", {16, 69, -1, -1}},
      {dialog.frameRate, {}, {14, 88, 291, 20}},
      {dialog.aspectLabel, "视频缩放：", {342, 69, -1, -1}},
      {dialog.aspect, {}, {342, 88, 251, 20}},
      {dialog.audioBitrateLabel, "音频比特率：", {16, 114, -1, -1}},
      {dialog.audioBitrate, {}, {16, 133, 289, 20}},
      {dialog.sampleRateLabel, "音频采样率：", {342, 114, -1, -1}},
      {dialog.sampleRate, {}, {342, 133, 251, 20}},
      {dialog.okButton, "确定", {480, 416, 69, 25}},
      {dialog.cancelButton, "取消", {594, 416, 69, 25}},
      {dialog.resetButton, "初始化数据", {32, 47, 75, 25}},
      {dialog.defaultsButton, "根据combox添加数据", {113, 47, 126, 25}},
      {dialog.listFormatsButton, "添加combox", {32, 78, 104, 25}},
      {dialog.takeSelectorsButton, "确认预置选项数据", {32, 109, 113, 25}},
      {dialog.fillSelectorsButton, "根据combox添加预设选项", {42, 163, 143, 25}},
  };
  for (const auto& c : controls) {
    QString text;
    // Text is read from a label or a button; the choosers are neither, so they expect an empty
    // text.
    if (auto* label = qobject_cast<QLabel*>(c.widget)) text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(c.widget)) text = button->text();
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(c.widget->pos(), c.place.topLeft()) << c.text.toStdString();
    if (c.place.width() > 0) {
      EXPECT_EQ(c.widget->size(), c.place.size()) << c.text.toStdString();
    }
  }
  // The button exists but stays hidden.
  EXPECT_TRUE(dialog.hiddenSettingsButton->isHidden());
}

// The dialog draws with the program's one skin, whichever is chosen.
TEST_F(StartUp, DrawsWithTheChosenSkin) {
  // The dialog is made before the skins change, so each pick of skin 0, 4 or 10 must reach a
  // dialog that already exists; pixel (3, 3) is compared with that skin's window colour.
  SkinStore skins;
  SettingsDialog& dialog = Make();
  for (const int skin : {0, 4, 10}) {
    ASSERT_TRUE(skins.SelectSkin(skin));
    EXPECT_EQ(dialog.grab().toImage().pixelColor(3, 3), SkinTheme::At(skin).window) << skin;
  }
}

}  // namespace
}  // namespace orbanu
