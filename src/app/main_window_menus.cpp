// The menu bar and the add menu, filled from the command table: each item
// is placed, bound to its command's handler, joined to its control group
// and shared with the buttons that stand for it. A button shares its item's
// enabled state, so a disabled item or button runs nothing.

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>

#include "app/main_window.h"
#include "app/status_hints.h"
#include "app/window_commands.h"
#include "platform/controls/shared_action.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/desktop/open_failure.h"
#include "platform/paths.h"
#include "platform/product_info.h"

namespace orbanu {

void MainWindow::BuildMenus() {
  auto* bar = new QMenuBar(this);
  Name(*bar, WindowControl::MenuBar);
  bar->setGeometry(0, 0, kClientWidth, 22);
  // The bar sizes itself to its parent and its font; it must not grow over
  // the tool bar below it.
  bar->setFixedHeight(22);
  bar->setNativeMenuBar(false);
  using C = WindowControl;
  for (const auto& [menu, caption] :
       {std::pair{C::FileMenu, "文件"}, std::pair{C::EditMenu, "编辑"}, std::pair{C::ActionMenu, "动作"},
        std::pair{C::FunctionsMenu, "功能"}, std::pair{C::HelpMenu, "帮助"}})
    Name(*bar->addMenu(QString::fromUtf8(caption)), menu);
  // The whole menu "功能" is hidden. Its skin item stays reachable through
  // the tool bar's skin button; the Options item is shared only with buttons
  // that are hidden too, so no visible control opens the Options dialog.
  auto* functions = findChild<QMenu*>(ObjectName(C::FunctionsMenu));
  NameWithOpeningItem(*functions, C::FunctionsMenu);
  functions->menuAction()->setVisible(false);
  BuildCommands();
  groups_.JoinDropDownButton(ControlGroup::Add, addButton_);
  hints_->SetHint(addButton_, "添加需要转换的视频和音频");

  QAction* helpSystem = findChild<QAction*>(ObjectName(*CommandRow(Command::Help).items[0].control));
  helpSystem->setShortcut(Qt::Key_F1);
  helpSystem->setShortcutContext(Qt::WindowShortcut);
  addAction(helpSystem);  // F1 works anywhere in the window

  // Every group but Add starts switched off.
  for (int g = 0; g < kControlGroupCount; ++g) {
    const auto group = static_cast<ControlGroup>(g);
    groups_.Switch(group, group == ControlGroup::Add);
  }
}

void MainWindow::BuildCommands() {
  const CommandOwners owners{*this, *jobList_, *run_};
  for (const WindowCommand& row : WindowCommands()) {
    const auto run = [owners, handler = row.handler] { handler(owners); };
    QAction* first = nullptr;
    for (const CommandItem& place : row.items) {
      if (!place.control) continue;
      auto* menu = findChild<QMenu*>(ObjectName(place.menu));
      Q_ASSERT(menu);
      if (!first && row.separatorBefore) menu->addSeparator();
      QAction* item = menu->addAction(QString::fromUtf8(row.caption));
      Name(*item, *place.control);
      connect(item, &QAction::triggered, this, run);
      if (row.group) groups_.JoinMenuItems(*row.group, {item});
      if (!first) first = item;
    }
    for (const CommandButton& stand : row.buttons) {
      if (!stand.control) continue;
      auto* button = findChild<TbsSkinButton*>(ObjectName(*stand.control));
      Q_ASSERT(button);
      if (stand.click == CommandButton::Click::Shared)
        ShareAction(*button, *first);
      else
        connect(button, &QAbstractButton::clicked, this, run);
      if (row.group && stand.role == CommandButton::Role::Skinned) groups_.JoinButton(*row.group, button);
      if (row.group && stand.role == CommandButton::Role::Speed) groups_.JoinSpeedButton(*row.group, button);
      if (stand.hinted) hints_->SetHint(button, QString::fromUtf8(row.hint));
    }
  }
}

void MainWindow::ShowOptions() {
  if (optionsDialog_) optionsDialog_->exec();
}

void MainWindow::ShowAbout() {
  if (aboutBox_) aboutBox_->exec();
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
