#include "platform/desktop/folder_dialog.h"

namespace orbanu {

FolderDialog::FolderDialog(DesktopServices& desktop, QString title)
    : desktop_(desktop), title_(std::move(title)) {}

std::optional<QString> FolderDialog::Execute(QWidget* parent) {
  auto chosen = desktop_.SelectFolder(parent, title_, folder_);
  if (chosen) folder_ = *chosen;
  return chosen;
}

}  // namespace orbanu
