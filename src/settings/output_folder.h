#pragma once
// The output folder: read at start-up, chosen with "浏览", stored, and
// opened in the file manager. The main window shows the folder in its edit,
// which the place outputs go follows; these functions do the work behind
// its handlers.

#include <QString>

#include <optional>

#include "settings/settings_file.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/folder_dialog.h"

namespace orbanu {

// "读ini文件": the stored folder, created when absent; the default folder,
// created and stored, when none is stored.
QString ReadOutputFolder(SettingsFile& settings);

// "写ini文件": stores `folder` when it is an existing folder.
void StoreOutputFolder(SettingsFile& settings, const QString& folder);

// "浏览": the folder the user confirmed, now stored; nothing when the dialog
// was cancelled or the folder does not exist.
std::optional<QString> BrowseOutputFolder(FolderDialog& dialog, SettingsFile& settings,
                                          QWidget* parent);

// "打开" and the after-run action: opens the folder in the file manager,
// made again when it went missing; `report` hears why when it cannot be
// made or nothing could open it.
void OpenOutputFolder(DesktopServices& desktop, const QString& folder, const OpenReport& report);

}  // namespace orbanu
