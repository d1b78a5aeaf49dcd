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
#include "app/run_pane.h"
#include "app/settings_tabs_pane.h"
#include "app/status_hints.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_menu_speed_button.h"

namespace orbanu {

void TForm1::BindStatusHints() {
  Hints = new StatusHints(runButtons_->Status(), this);
  const std::pair<QWidget*, const char*> hints[] = {
      {bsSkinMenuSpeedButton1, "添加需要转换的视频和音频"},
      {bsSkinButton7, "删除选中的转换列表"},
      {bsSkinButton8, "清空转换列表"},
      {bsSkinButton19, "软件转换设置"},
      {bsSkinButton9, "软件皮肤设置"},
      {bsSkinButton24, "访问软件网站"},
  };
  for (const auto& [widget, hint] : hints) Hints->SetHint(widget, QString::fromUtf8(hint));

  for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(bsSkinToolBar2)})
    Hints->AddClearer(widget);
  jobs_->ShowHints(*Hints);
  tabs_->ShowHints(*Hints);
  runButtons_->ShowHints(*Hints);
  preview_->ShowHints(*Hints);
  Hints->ShieldOthers(this);
}

}  // namespace orbanu
