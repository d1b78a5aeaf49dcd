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

class StatusHintsTest : public MainWindowFixture {
 protected:
  QWidget* Find(const char* name) {
    return QString(name) == "Form1" ? window_.get() : Probe().Find<QWidget>(name);
  }
};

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
  for (const char* control : {WindowProbe::ButtonName(Command::Remove), WindowProbe::ButtonName(Command::Clear), WindowProbe::ButtonName(Command::Remove, 1),
                              WindowProbe::ButtonName(Command::Clear, 1), WindowProbe::ButtonName(Command::Rename, 1), WindowProbe::ButtonName(Command::Start),
                              WindowProbe::ButtonName(Command::Stop), WindowProbe::ButtonName(Command::Pause), WindowProbe::ButtonName(Command::Resume)}) {
    QWidget* widget = Find(control);
    ASSERT_NE(widget, nullptr) << control;
    ASSERT_FALSE(widget->isEnabled()) << control;
    probe.Find<TbsSkinStatusPanel>("bsSkinStatusPanel1")->SetCaption("earlier");
    MoveMouseOver(widget);
    EXPECT_EQ(probe.Find<TbsSkinStatusPanel>("bsSkinStatusPanel1")->Caption().toStdString(), "") << control;
  }
  // Switched on again, the same button shows its hint.
  probe.Groups().Switch(ControlGroup::Delete, true);
  MoveMouseOver(Find(WindowProbe::ButtonName(Command::Remove)));
  EXPECT_EQ(probe.Find<TbsSkinStatusPanel>("bsSkinStatusPanel1")->Caption().toStdString(), "删除选中的转换列表");
}

TEST_F(StatusHintsTest, MouseMoveWritesClearsOrKeepsTheText) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  // Styled controls track the mouse for their hover look.
  skins_.SelectSkin(3);
  SwitchAllGroups(window, true);
  struct Case {
    const char* control;
    const char* text;  // kUnchanged: the earlier text stays
  };
  const Case cases[] = {
      {"bsSkinMenuSpeedButton1", "添加需要转换的视频和音频"},
      {WindowProbe::ButtonName(Command::Remove), "删除选中的转换列表"},
      {WindowProbe::ButtonName(Command::Clear), "清空转换列表"},
      {WindowProbe::ButtonName(Command::Options), "软件转换设置"},
      {WindowProbe::ButtonName(Command::Skin), "软件皮肤设置"},
      {WindowProbe::ButtonName(Command::WebSite), "访问软件网站"},
      {WindowProbe::ButtonName(Command::Remove, 1), "删除选中的转换列表"},
      {WindowProbe::ButtonName(Command::Clear, 1), "清空转换列表"},
      {WindowProbe::ButtonName(Command::MoveDown), "视频列表下移"},
      {WindowProbe::ButtonName(Command::MoveUp), "视频列表上移"},
      {WindowProbe::ButtonName(Command::Rename, 1), "输出的视频重命名"},
      {"bsSkinMenuSpeedButton2", "选择输出视频类别"},
      {"bsSkinButton5", "选择视频输出目录"},
      {"bsSkinButton6", "打开视频输出目录"},
      {WindowProbe::ButtonName(Command::Start), "开始转换视频和音频"},
      {WindowProbe::ButtonName(Command::Stop), "停止全部视频的转换"},
      {WindowProbe::ButtonName(Command::Pause), "暂停视频的转换"},
      {WindowProbe::ButtonName(Command::Resume), "恢复视频的转换"},
      {"bsSkinLinkImage1", "播放"},
      {"bsSkinLinkImage5", "捕捉视频快照"},
      {"bsSkinLinkImage7", "取消声音"},
      {"Form1", ""},
      {"lvFiles", ""},
      {"Image1", ""},
      {"bsSkinPanel1", ""},
      {"bsSkinPanel2", ""},
      {"bsSkinPanel3", ""},
      {"bsSkinPanel7", ""},
      {"bsSkinPageControl1", ""},
      {"bsSkinTabSheet1", ""},
      {"bsSkinTabSheet2", ""},
      {"bsSkinTabSheet4", ""},
      {"bsSkinStdLabel1", ""},
      {"bsSkinToolBar2", ""},
      {"bsSkinComboBox1", kUnchanged},
      {"bsSkinComboBox8", kUnchanged},
      {"bsSkinOfficeComboBox1", kUnchanged},
      {"Video_OutPut_Folder_Edit", kUnchanged},
      {"bsSkinMainMenuBar1", kUnchanged},
      {"bsSkinTabSheet3", kUnchanged},
      {"bsSkinTabSheet5", kUnchanged},
      {"bsSkinTabSheet6", kUnchanged},
      {"bsSkinCheckRadioBox8", kUnchanged},
      {"bsSkinSlider1", kUnchanged},
  };
  for (const Case& c : cases) {
    QWidget* widget = Find(c.control);
    ASSERT_NE(widget, nullptr) << c.control;
    probe.Find<TbsSkinStatusPanel>("bsSkinStatusPanel1")->SetCaption("earlier");
    MoveMouseOver(widget);
    const QString expected = c.text == kUnchanged ? "earlier" : QString::fromUtf8(c.text);
    EXPECT_EQ(probe.Find<TbsSkinStatusPanel>("bsSkinStatusPanel1")->Caption().toStdString(), expected.toStdString())
        << c.control;
  }
}

TEST_F(StatusHintsTest, ListRowsAndTheAudioTabClearOnTheirOwnTerms) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  // Over the list's rows the move lands on its viewport.
  probe.Find<TbsSkinStatusPanel>("bsSkinStatusPanel1")->SetCaption("earlier");
  MoveMouseOver(probe.Find<QTableView>("lvFiles")->viewport());
  EXPECT_EQ(probe.Find<TbsSkinStatusPanel>("bsSkinStatusPanel1")->Caption(), "");

  // The tab "音频参数" clears only when the mouse leaves it.
  probe.Find<TbsSkinStatusPanel>("bsSkinStatusPanel1")->SetCaption("earlier");
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(probe.Find<QWidget>("bsSkinTabSheet3"), &leave);
  EXPECT_EQ(probe.Find<TbsSkinStatusPanel>("bsSkinStatusPanel1")->Caption(), "");

  // From a tool-bar button onto the bare tool bar.
  MoveMouseOver(probe.Button<TbsSkinButton>(Command::Skin));
  EXPECT_EQ(probe.Find<TbsSkinStatusPanel>("bsSkinStatusPanel1")->Caption(), "软件皮肤设置");
  MoveMouseOver(probe.Find<QFrame>("bsSkinToolBar2"));
  EXPECT_EQ(probe.Find<TbsSkinStatusPanel>("bsSkinStatusPanel1")->Caption(), "");
}

// Each picture button shows its own tooltip and hint; the unmute button (7),
// hidden under the mute button, shares the mute button's tooltip.
TEST_F(StatusHintsTest, PictureButtonsShowTheirTipsAndHints) {
  MainWindow& form = Create();
  const WindowProbe probe(form);
  struct Case {
    size_t number;
    const char* tip;
    const char* hint;
  };
  const Case cases[] = {
      {1, "播放", "播放"},         {2, "暂停", "暂停"},         {3, "停止", "停止"},
      {4, "静音", "静音"},         {5, "快照", "捕捉视频快照"}, {6, "设置", "视频快照设置"},
      {7, "静音", "取消声音"},
  };
  auto* status = probe.Find<TbsSkinStatusPanel>("bsSkinStatusPanel1");
  for (const Case& c : cases) {
    TbsSkinButton* button = probe.LinkImage(c.number);
    EXPECT_EQ(button->toolTip().toStdString(), c.tip) << c.number;
    status->SetCaption("earlier");
    MoveMouseOver(button);
    EXPECT_EQ(status->Caption().toStdString(), c.hint) << c.number;
  }
}

}  // namespace
}  // namespace orbanu
