#pragma once
// A select-folder dialog that keeps its folder from one use to the next:
// it opens on the folder last confirmed in it, whichever command used it,
// and its folder changes only when the user confirms. Before the first
// confirmation it opens on its first folder (the top level when none).

#include <QString>

#include <optional>

#include "platform/desktop/desktop_services.h"

namespace orbanu {

class FolderDialog {
 public:
  FolderDialog(DesktopServices& desktop, QString title, QString firstFolder = {});

  // The confirmed folder, or nothing when the user cancelled.
  std::optional<QString> Execute(QWidget* parent);

  const QString& Title() const { return title_; }
  // The folder last confirmed; empty before the first confirmation.
  const QString& Folder() const { return folder_; }

 private:
  DesktopServices& desktop_;
  QString title_;
  QString firstFolder_;
  QString folder_;
};

}  // namespace orbanu
