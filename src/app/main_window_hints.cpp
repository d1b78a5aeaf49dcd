// Which controls write a status hint and which empty the status panel.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include "app/job_list_pane.h"
#include "app/main_window.h"
#include "app/preview_pane.h"
#include "app/status_hints.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_menu_speed_button.h"

namespace orbanu {

void TForm1::BindStatusHints() {
  Hints = new StatusHints(*bsSkinStatusPanel1, this);
  const std::pair<QWidget*, const char*> hints[] = {
      {bsSkinMenuSpeedButton1, "添加需要转换的视频和音频"},
      {bsSkinButton7, "删除选中的转换列表"},
      {bsSkinButton8, "清空转换列表"},
      {bsSkinButton19, "软件转换设置"},
      {bsSkinButton9, "软件皮肤设置"},
      {bsSkinButton24, "访问软件网站"},
      {bsSkinMenuSpeedButton2, "选择输出视频类别"},
      {bsSkinButton5, "选择视频输出目录"},
      {bsSkinButton6, "打开视频输出目录"},
      {bsSkinButton2, "开始转换视频和音频"},
      {bsSkinButton10, "停止全部视频的转换"},
      {bsSkinButton11, "暂停视频的转换"},
      {bsSkinButton12, "恢复视频的转换"},
  };
  for (const auto& [widget, hint] : hints) Hints->SetHint(widget, QString::fromUtf8(hint));

  QWidget* const clearers[] = {
      this, bsSkinPanel2, bsSkinPanel7,
      bsSkinPageControl1, bsSkinPageControl1->tabBar(), bsSkinTabSheet1, bsSkinTabSheet2,
      bsSkinTabSheet4, bsSkinStdLabel1, bsSkinToolBar2,
  };
  for (QWidget* widget : clearers) Hints->AddClearer(widget);
  Hints->AddLeaveClearer(bsSkinTabSheet3);
  jobs_->ShowHints(*Hints);
  preview_->ShowHints(*Hints);
  Hints->ShieldOthers(this);
}

}  // namespace orbanu
