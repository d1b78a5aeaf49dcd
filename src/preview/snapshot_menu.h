#pragma once
// The snapshot button and the snapshot settings menu:
// open and choose the snapshot folder, and the picture type as four radio
// items, whose check shows the type last read or written.

#include <QObject>
#include <QString>

#include <array>

#include "player/player_types.h"

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace orbanu {

class DesktopServices;
class FolderDialog;
class SettingsFile;

class SnapshotMenu {
 public:
  // `folderDialog` is the select-folder dialog shared with the output folder.
  SnapshotMenu(QWidget* window, DesktopServices& desktop, SettingsFile& settings, FolderDialog& folderDialog);
  SnapshotMenu(const SnapshotMenu&) = delete;
  SnapshotMenu& operator=(const SnapshotMenu&) = delete;

  // The snapshot button: saves `picture` as a numbered file named after
  // `inputPath`; a failure shows an error box with the file and the reason.
  void Take(const RgbImage& picture, const QString& inputPath);
  // The settings button: reads the type and checks its item.
  void ReadType();
  // Reads the type, then shows the menu.
  void Popup(const QPoint& globalPos);

  void OpenFolder();    // opens the snapshot folder
  void ChooseFolder();  // stores the folder the user picks
  void SetType(const QString& type);  // stores `type` and checks its item

  QMenu* menu = nullptr;
  QAction* openFolderItem = nullptr;  // 打开快照目录
  QAction* chooseFolderItem = nullptr;  // 设置快照目录
  QAction* typeMenuItem = nullptr;  // 快照保存类型, the submenu of the four types
  QAction* bmpItem = nullptr;
  QAction* jpgItem = nullptr;
  QAction* gifItem = nullptr;
  QAction* pngItem = nullptr;

  // "BMP", "JPG", "GIF" or "PNG", as the check shows it.
  QString CheckedType() const;

 private:
  void Check(const QString& type);

  QWidget* window_;
  DesktopServices& desktop_;
  SettingsFile& settings_;
  FolderDialog& folderDialog_;
};

}  // namespace orbanu
