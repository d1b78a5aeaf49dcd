// The status hints: which controls write their hint, which empty the status
// panel, and which leave the last text standing.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTableView>
#include <QWidget>

#include "main_window_fixture.h"
#include "platform/skins/skin_store.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_status_panel.h"

namespace orbanu {
namespace {

void MoveMouseOver(QWidget* widget) {
  const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
  QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &move);
}

using StatusHintsTest = MainWindowFixture;

std::string Name(const QWidget* widget) { return widget->objectName().toStdString(); }

constexpr const char* kUnchanged = "\x01";

void SwitchAllGroups(MainWindow& window, bool on) {
  for (ControlGroup group : {ControlGroup::Add, ControlGroup::Delete, ControlGroup::Rename, ControlGroup::Clear,
                             ControlGroup::Start, ControlGroup::Stop, ControlGroup::Pause, ControlGroup::Resume})
    WindowProbe(window).Groups().Switch(group, on);
}

// A greyed button takes no mouse movement: the control under it decides, and
// every group button lies on a control that empties the text.
TEST_F(StatusHintsTest, GreyedButtonsShowNoHint) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  skins_.SelectSkin(3);
  SwitchAllGroups(window, false);
  for (QWidget* widget : std::initializer_list<QWidget*>{
           probe.RemoveToolButton(), probe.ClearToolButton(), probe.RemoveButton(), probe.ClearButton(),
           probe.RenameButton(), probe.StartButton(), probe.StopButton(), probe.PauseButton(), probe.ResumeButton()}) {
    ASSERT_FALSE(widget->isEnabled()) << Name(widget);
    probe.StatusPanel()->SetCaption("earlier");
    MoveMouseOver(widget);
    EXPECT_EQ(probe.StatusPanel()->Caption().toStdString(), "") << Name(widget);
  }
  // Switched on again, the same button shows its hint.
  probe.Groups().Switch(ControlGroup::Delete, true);
  MoveMouseOver(probe.RemoveToolButton());
  EXPECT_EQ(probe.StatusPanel()->Caption().toStdString(), "删除选中的转换列表");
}

TEST_F(StatusHintsTest, MouseMoveWritesClearsOrKeepsTheText) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  // Styled controls track the mouse for their hover look.
  skins_.SelectSkin(3);
  SwitchAllGroups(window, true);
  struct Case {
    QWidget* control;
    const char* text;  // kUnchanged: the earlier text stays
  };
  const Case cases[] = {
      {probe.AddButton(), "添加需要转换的视频和音频"},
      {probe.RemoveToolButton(), "删除选中的转换列表"},
      {probe.ClearToolButton(), "清空转换列表"},
      {probe.OptionsToolButton(), "软件转换设置"},
      {probe.SkinButton(), "软件皮肤设置"},
      {probe.WebSiteButton(), "访问软件网站"},
      {probe.RemoveButton(), "删除选中的转换列表"},
      {probe.ClearButton(), "清空转换列表"},
      {probe.MoveDownButton(), "视频列表下移"},
      {probe.MoveUpButton(), "视频列表上移"},
      {probe.RenameButton(), "输出的视频重命名"},
      {probe.CategoryButton(), "选择输出视频类别"},
      {probe.OutputFolderBrowseButton(), "选择视频输出目录"},
      {probe.OutputFolderOpenButton(), "打开视频输出目录"},
      {probe.StartButton(), "开始转换视频和音频"},
      {probe.StopButton(), "停止全部视频的转换"},
      {probe.PauseButton(), "暂停视频的转换"},
      {probe.ResumeButton(), "恢复视频的转换"},
      {probe.PlayButton(), "播放"},
      {probe.SnapshotButton(), "捕捉视频快照"},
      {probe.UnmuteButton(), "取消声音"},
      {&window, ""},
      {probe.FileList(), ""},
      {probe.PlaceholderPicture(), ""},
      {&probe.Jobs(), ""},
      {probe.FormatPanel(), ""},
      {&probe.Preview(), ""},
      {&probe.RunButtons(), ""},
      {&probe.Tabs(), ""},
      {probe.FormatTab(), ""},
      {probe.VideoTab(), ""},
      {probe.OutputFolderTab(), ""},
      {probe.FormatLabel(), ""},
      {probe.ToolBar(), ""},
      {probe.ResolutionSelector(), kUnchanged},
      {probe.PrioritySelector(), kUnchanged},
      {probe.FormatChooser(), kUnchanged},
      {probe.OutputFolderEdit(), kUnchanged},
      {probe.MenuBar(), kUnchanged},
      {probe.AudioTab(), kUnchanged},
      {probe.ConversionTab(), kUnchanged},
      {probe.OtherTab(), kUnchanged},
      {probe.LivePreviewBox(), kUnchanged},
      {probe.PositionSlider(), kUnchanged},
  };
  for (const Case& c : cases) {
    probe.StatusPanel()->SetCaption("earlier");
    MoveMouseOver(c.control);
    const QString expected = c.text == kUnchanged ? "earlier" : QString::fromUtf8(c.text);
    EXPECT_EQ(probe.StatusPanel()->Caption().toStdString(), expected.toStdString()) << Name(c.control);
  }
}

TEST_F(StatusHintsTest, ListRowsAndTheAudioTabClearOnTheirOwnTerms) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  // Over the list's rows the move lands on its viewport.
  probe.StatusPanel()->SetCaption("earlier");
  MoveMouseOver(probe.FileList()->viewport());
  EXPECT_EQ(probe.StatusPanel()->Caption(), "");

  // The tab "音频参数" clears only when the mouse leaves it.
  probe.StatusPanel()->SetCaption("earlier");
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(probe.AudioTab(), &leave);
  EXPECT_EQ(probe.StatusPanel()->Caption(), "");

  // From a tool-bar button onto the bare tool bar.
  MoveMouseOver(probe.Button<TbsSkinButton>(Command::Skin));
  EXPECT_EQ(probe.StatusPanel()->Caption(), "软件皮肤设置");
  MoveMouseOver(probe.ToolBar());
  EXPECT_EQ(probe.StatusPanel()->Caption(), "");
}

// Each picture button shows its own tooltip and hint; the unmute button,
// hidden under the mute button, shares the mute button's tooltip.
TEST_F(StatusHintsTest, PictureButtonsShowTheirTipsAndHints) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  struct Case {
    TbsSkinButton* button;
    const char* tip;
    const char* hint;
  };
  const Case cases[] = {
      {probe.PlayButton(), "播放", "播放"},
      {probe.PreviewPauseButton(), "暂停", "暂停"},
      {probe.PreviewStopButton(), "停止", "停止"},
      {probe.MuteButton(), "静音", "静音"},
      {probe.SnapshotButton(), "快照", "捕捉视频快照"},
      {probe.SnapshotSettingsButton(), "设置", "视频快照设置"},
      {probe.UnmuteButton(), "静音", "取消声音"},
  };
  auto* status = probe.StatusPanel();
  for (const Case& c : cases) {
    EXPECT_EQ(c.button->toolTip().toStdString(), c.tip) << Name(c.button);
    status->SetCaption("earlier");
    MoveMouseOver(c.button);
    EXPECT_EQ(status->Caption().toStdString(), c.hint) << Name(c.button);
  }
}

}  // namespace
}  // namespace orbanu
