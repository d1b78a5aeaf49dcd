// The menu bar and the add menu. Each item is made in one spot: placed,
// bound to the controller that runs its command, joined to its control
// group, and shared with the buttons that stand for it. A button shares its
// item's enabled state, so a disabled item or button runs nothing.

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>

#include "app/job_list_pane.h"
#include "app/main_window.h"
#include "app/run_pane.h"
#include "app/settings_tabs_pane.h"
#include "app/status_hints.h"
#include "jobs/job_list_controller.h"
#include "jobs/run_controller.h"
#include "platform/controls/shared_action.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/desktop/open_failure.h"
#include "platform/paths.h"
#include "platform/product_info.h"

namespace orbanu {

namespace {

QMenu& Menu(QMenuBar& bar, const char* name, const char* caption) {
  QMenu* menu = bar.addMenu(QString::fromUtf8(caption));
  menu->setObjectName(name);
  return *menu;
}

// A member command of `owner`, run on the item's trigger.
template <typename Owner>
auto Calls(Owner& owner, void (Owner::*command)()) {
  return [&owner, command] { (owner.*command)(); };
}

}  // namespace

template <typename Command>
QAction* MainWindow::Item(QMenu& menu, const char* name, const char* caption, Command command) {
  QAction* item = menu.addAction(QString::fromUtf8(caption));
  item->setObjectName(name);
  connect(item, &QAction::triggered, this, command);
  return item;
}

void MainWindow::OnToolBar(TbsSkinButton& button, QAction& item, const char* hint) {
  ShareAction(button, item);
  hints_->SetHint(&button, QString::fromUtf8(hint));
}

void MainWindow::BuildMenus() {
  auto* bar = new QMenuBar(this);
  bar->setObjectName("bsSkinMainMenuBar1");
  bar->setGeometry(0, 0, kClientWidth, 22);
  // The bar sizes itself to its parent and its font; it must not grow over
  // the tool bar below it.
  bar->setFixedHeight(22);
  bar->setNativeMenuBar(false);
  JobListController& jobs = *jobList_;
  RunController& run = *run_;

  // "文件" and the add menu under the add button and the format chooser.
  QMenu& file = Menu(*bar, "N1", "文件");
  const auto addItems = [&](QMenu& menu, const char* one, const char* several, const char* folder) {
    groups_.JoinMenuItems(ControlGroup::Add,
                          {Item(menu, one, "添加一个文件", Calls(jobs, &JobListController::AddFile)),
                           Item(menu, several, "添加多个文件", Calls(jobs, &JobListController::AddFiles)),
                           Item(menu, folder, "添加整个目录", Calls(jobs, &JobListController::AddFolder))});
  };
  addItems(file, "Item111", "Item121", "N21");
  addItems(*addMenu_, "N11111", "N2222", "N3331");
  groups_.JoinDropDownButton(ControlGroup::Add, addButton_);
  hints_->SetHint(addButton_, "添加需要转换的视频和音频");
  file.addSeparator();
  Item(file, "N4", "退出", [this] { close(); });

  QMenu& edit = Menu(*bar, "N6", "编辑");
  QAction* moveUp = Item(edit, "N16", "上移文件", Calls(jobs, &JobListController::MoveUp));
  QAction* moveDown = Item(edit, "N17", "下移文件", Calls(jobs, &JobListController::MoveDown));
  edit.addSeparator();
  QAction* remove = Item(edit, "N13", "删除选择", Calls(jobs, &JobListController::Remove));
  groups_.JoinMenuItems(ControlGroup::Delete, {remove});
  groups_.JoinButton(ControlGroup::Delete, deleteButton_);
  OnToolBar(*deleteButton_, *remove, "删除选中的转换列表");
  QAction* clear = Item(edit, "N14", "清空文件", Calls(jobs, &JobListController::Clear));
  groups_.JoinMenuItems(ControlGroup::Clear, {clear});
  groups_.JoinButton(ControlGroup::Clear, clearButton_);
  OnToolBar(*clearButton_, *clear, "清空转换列表");
  edit.addSeparator();
  QAction* rename = Item(edit, "N26", "重新命名", [&jobs] { jobs.Rename(); });
  groups_.JoinMenuItems(ControlGroup::Rename, {rename});
  jobs_->ShareItems({.moveUp = *moveUp, .moveDown = *moveDown, .clear = *clear, .rename = *rename});

  QMenu& action = Menu(*bar, "N3", "动作");
  QAction* start = Item(action, "N7", "开始转换", [this] { StartRun(); });
  QAction* stop = Item(action, "N8", "停止转换", Calls(run, &RunController::Stop));
  action.addSeparator();
  QAction* pause = Item(action, "N10", "暂停转换", Calls(run, &RunController::PauseClicked));
  QAction* resume = Item(action, "N11", "继续继续", Calls(run, &RunController::ResumeClicked));
  const std::pair<ControlGroup, QAction*> runItems[] = {
      {ControlGroup::Start, start}, {ControlGroup::Stop, stop}, {ControlGroup::Pause, pause}, {ControlGroup::Resume, resume}};
  for (const auto& [group, item] : runItems) groups_.JoinMenuItems(group, {item});
  runButtons_->ShareItems({.start = *start, .stop = *stop, .pause = *pause, .resume = *resume});

  // The whole menu "功能" is hidden. Its skin item stays reachable through
  // the tool bar's skin button; the Options item is shared only with buttons
  // that are hidden too, so no visible control opens the Options dialog.
  QMenu& functions = Menu(*bar, "N22", "功能");
  functions.menuAction()->setObjectName("N22");
  functions.menuAction()->setVisible(false);
  QAction* options = Item(functions, "N24", "转换设置", [this] {
    if (optionsDialog_) optionsDialog_->exec();
  });
  OnToolBar(*optionsButton_, *options, "软件转换设置");
  tabs_->ShareOptionsItem(*options);  // its hidden "设置"
  QAction* skin = Item(functions, "N23", "软件皮肤", [this] { ChooseSkin(); });
  OnToolBar(*skinButton_, *skin, "软件皮肤设置");

  QMenu& help = Menu(*bar, "N9", "帮助");
  QAction* helpSystem = Item(help, "N15", "帮助系统", [this] { OpenHelp(); });
  helpSystem->setShortcut(Qt::Key_F1);
  helpSystem->setShortcutContext(Qt::WindowShortcut);
  addAction(helpSystem);  // F1 works anywhere in the window
  help.addSeparator();
  QAction* webSite = Item(help, "N19", "官方网站", [this] { OpenWebSite(); });
  OnToolBar(*webSiteButton_, *webSite, "访问软件网站");
  Item(help, "N5", "关于软件", [this] {
    if (aboutBox_) aboutBox_->exec();
  });

  // Every group but Add starts switched off.
  for (int g = 0; g < kControlGroupCount; ++g) {
    const auto group = static_cast<ControlGroup>(g);
    groups_.Switch(group, group == ControlGroup::Add);
  }
}

// A missing help file is not checked for: the opener reports it.
void MainWindow::OpenHelp() {
  const QString file = ProgramFile("help.chm");
  desktop_.OpenFileOrAddress(file, BoxOnOpenFailure(desktop_, {this, product::kTitle}, QStringLiteral("帮助文件"), file));
}

void MainWindow::OpenWebSite() {
  desktop_.OpenFileOrAddress(product::kWebAddress,
                             BoxOnOpenFailure(desktop_, {this, product::kTitle}, QStringLiteral("网站"), product::kWebAddress));
}

}  // namespace orbanu
