/*
 * Asks the desktop services for a folder, starting on the last confirmed folder or else on the
 * first folder, and keeps only a confirmed choice.
 */
#include "platform/desktop/folder_dialog.h"

namespace orbanu {

FolderDialog::FolderDialog(DesktopServices& desktop, QString title, QString firstFolder)
    : desktop_(desktop), title_(std::move(title)), firstFolder_(std::move(firstFolder)) {}

std::optional<QString> FolderDialog::Execute(QWidget* parent) {
  auto chosen = desktop_.SelectFolder(parent, title_, folder_.isEmpty() ? firstFolder_ : folder_);
  if (chosen) folder_ = *chosen;
  return chosen;
}

}  // namespace orbanu
