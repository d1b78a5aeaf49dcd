#include "preview/snapshot_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <QWidget>

#include "platform/desktop/desktop_services.h"
#include "platform/desktop/folder_dialog.h"
#include "platform/desktop/open_failure.h"
#include "preview/snapshot_taker.h"
#include "settings/folder_opening.h"
#include "settings/snapshot_settings.h"

namespace orbanu {

SnapshotMenu::SnapshotMenu(QWidget* window, DesktopServices& desktop, SettingsFile& settings,
                           FolderDialog& folderDialog)
    : window_(window), desktop_(desktop), settings_(settings), folderDialog_(folderDialog) {
  menu = new QMenu(window);
  openFolderItem = menu->addAction("打开快照目录", [this] { OpenFolder(); });
  chooseFolderItem = menu->addAction("设置快照目录", [this] { ChooseFolder(); });
  menu->addSeparator();
  QMenu* types = menu->addMenu("快照保存类型");
  typeMenuItem = types->menuAction();
  auto* group = new QActionGroup(types);  // one checked at a time
  const auto item = [&](const char* caption, const QString& type) {
    QAction* action = types->addAction(caption, [this, type] { SetType(type); });
    action->setCheckable(true);
    action->setData(type);
    group->addAction(action);
    return action;
  };
  bmpItem = item("BMP文件", "BMP");
  jpgItem = item("JPG文件", "JPG");
  gifItem = item("GIF文件", "GIF");
  pngItem = item("PNG文件", "PNG");
  bmpItem->setChecked(true);  // until the file is first read
}

QString SnapshotMenu::CheckedType() const {
  for (QAction* a : {bmpItem, jpgItem, gifItem, pngItem})
    if (a->isChecked()) return a->data().toString();
  return {};
}

void SnapshotMenu::Check(const QString& type) {
  for (QAction* a : {bmpItem, jpgItem, gifItem, pngItem})
    if (a->data().toString() == type) a->setChecked(true);
}

void SnapshotMenu::Take(const RgbImage& picture, const QString& inputPath) {
  const SnapshotOutcome outcome = TakeSnapshot(settings_, picture, inputPath);
  Check(outcome.type);
  if (!outcome.error.isEmpty()) desktop_.Warning(window_, window_->windowTitle(), outcome.error);
}

void SnapshotMenu::ReadType() { Check(ReadSnapshotPicture(settings_)); }

void SnapshotMenu::Popup(const QPoint& globalPos) {
  // The menu takes the release of the press that opened it, so no click of
  // the button follows: the type is read here, and the check shows the type
  // that the next snapshot uses.
  ReadType();
  menu->popup(globalPos);
}

void SnapshotMenu::OpenFolder() {
  const QString folder = ReadSnapshotFolder(settings_);
  OpenProgramFolder(desktop_, folder, BoxOnOpenFailure(desktop_, {window_, window_->windowTitle()}, QStringLiteral("快照文件夹"), folder));
}

void SnapshotMenu::ChooseFolder() {
  // Cancel writes nothing, whatever folder the dialog last confirmed.
  if (const std::optional<QString> folder = folderDialog_.Execute(window_)) StoreSnapshotFolder(settings_, *folder);
}

void SnapshotMenu::SetType(const QString& type) {
  StoreSnapshotPicture(settings_, type);
  Check(type);
}

}  // namespace orbanu
