// The menu bar, the add menu and the commands of the shell itself: help,
// web site, About box, skin dialog, Options dialog and exit.

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>

#include "platform/product_info.h"
#include "app/main_window.h"
#include "platform/paths.h"

namespace orbanu {

namespace {

QAction* Item(QMenu* menu, const char* name, const QString& caption, bool enabled) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  action->setEnabled(enabled);
  return action;
}

}  // namespace

void TForm1::BuildMenus() {
  bsSkinMainMenuBar1 = new QMenuBar(this);
  bsSkinMainMenuBar1->setObjectName("bsSkinMainMenuBar1");
  bsSkinMainMenuBar1->setGeometry(0, 0, kClientWidth, 22);
  // The bar sizes itself to its parent and its font; it must not grow over
  // the tool bar below it.
  bsSkinMainMenuBar1->setFixedHeight(22);
  bsSkinMainMenuBar1->setNativeMenuBar(false);

  QMenu* file = bsSkinMainMenuBar1->addMenu("文件");
  file->setObjectName("N1");
  Item111 = Item(file, "Item111", "添加一个文件", true);
  Item121 = Item(file, "Item121", "添加多个文件", true);
  N21 = Item(file, "N21", "添加整个目录", true);
  file->addSeparator();
  N4 = Item(file, "N4", "退出", true);

  QMenu* edit = bsSkinMainMenuBar1->addMenu("编辑");
  edit->setObjectName("N6");
  N16 = Item(edit, "N16", "上移文件", true);
  N17 = Item(edit, "N17", "下移文件", true);
  edit->addSeparator();
  N13 = Item(edit, "N13", "删除选择", false);
  N14 = Item(edit, "N14", "清空文件", false);
  edit->addSeparator();
  N26 = Item(edit, "N26", "重新命名", false);

  QMenu* action = bsSkinMainMenuBar1->addMenu("动作");
  action->setObjectName("N3");
  N7 = Item(action, "N7", "开始转换", false);
  N8 = Item(action, "N8", "停止转换", false);
  action->addSeparator();
  N10 = Item(action, "N10", "暂停转换", false);
  N11 = Item(action, "N11", "继续继续", false);

  QMenu* functions = bsSkinMainMenuBar1->addMenu("功能");
  functions->setObjectName("N22");
  N22 = functions->menuAction();
  N22->setObjectName("N22");
  N22->setVisible(false);  // the whole menu is hidden
  N24 = Item(functions, "N24", "转换设置", true);
  N23 = Item(functions, "N23", "软件皮肤", true);

  QMenu* help = bsSkinMainMenuBar1->addMenu("帮助");
  help->setObjectName("N9");
  N15 = Item(help, "N15", "帮助系统", true);
  N15->setShortcut(Qt::Key_F1);
  N15->setShortcutContext(Qt::WindowShortcut);
  addAction(N15);  // F1 works anywhere in the window
  help->addSeparator();
  N19 = Item(help, "N19", "官方网站", true);
  N5 = Item(help, "N5", "关于软件", true);

  bsSkinPopupMenu1 = new QMenu(this);
  bsSkinPopupMenu1->setObjectName("bsSkinPopupMenu1");
  N11111 = Item(bsSkinPopupMenu1, "N11111", "添加一个文件", true);
  N2222 = Item(bsSkinPopupMenu1, "N2222", "添加多个文件", true);
  N3331 = Item(bsSkinPopupMenu1, "N3331", "添加整个目录", true);
}

// A missing help file is not checked for: the shell reports it.
void TForm1::OpenHelp() { Desktop.OpenFileOrAddress(ProgramFile("help.chm")); }

void TForm1::OpenWebSite() { Desktop.OpenFileOrAddress(product::kWebAddress); }

void TForm1::ShowAbout() {
  if (Form2) Form2->exec();
}

void TForm1::Exit() { close(); }

void TForm1::ShowOptionsDialog() {
  if (Form5) Form5->exec();
}

void TForm1::ChooseSkin() {
  if (const std::optional<int> chosen = RunSkinDialog()) SelectSkin(*chosen);
  // Confirmed or not, the skin on screen is stored.
  StoreSkin();
}

}  // namespace orbanu
