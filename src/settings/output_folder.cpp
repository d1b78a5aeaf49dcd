/*
 * Keeps the output folder under section and key "OutPath": it is read with
 * SettingsFile::ReadFolder, and only an existing folder is stored; opening defers to
 * OpenProgramFolder.
 */
#include "settings/output_folder.h"

#include "platform/paths.h"
#include "settings/folder_opening.h"

namespace orbanu {
namespace {

const QString kSection = QStringLiteral("OutPath");
const QString kKey = QStringLiteral("OutPath");

}  // namespace

QString ReadOutputFolder(SettingsFile& settings) {
  return settings.ReadFolder(kSection, kKey, DefaultOutputFolder());
}

void StoreOutputFolder(SettingsFile& settings, const QString& folder) {
  if (IsFolder(folder)) settings.Write(kSection, kKey, folder);
}

std::optional<QString> BrowseOutputFolder(FolderDialog& dialog, SettingsFile& settings,
                                          QWidget* parent) {
  const auto chosen = dialog.Execute(parent);
  // A cancelled dialog and a path that is not an existing folder both give nothing and store
  // nothing; otherwise the chosen text is stored and returned unchanged.
  if (!chosen || !IsFolder(*chosen)) return std::nullopt;
  StoreOutputFolder(settings, *chosen);
  return chosen;
}

void OpenOutputFolder(DesktopServices& desktop, const QString& folder, const OpenReport& report) {
  OpenProgramFolder(desktop, folder, report);
}

}  // namespace orbanu
