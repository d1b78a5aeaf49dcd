#pragma once
// The desktop services on Qt: the shell through the desktop's opener, power-off
// through logind on the system bus, sounds through the session's player,
// Qt's own message boxes and file dialogs (so that the skin applies).

#include <QMessageBox>

#include <memory>

#include "platform/desktop/desktop_services.h"
#include "platform/desktop/open_files_dialog.h"

class QDialog;
class QFileDialog;

namespace orbanu {

class QtDesktopServices : public DesktopServices {
 public:
  void OpenFolder(const QString& folder, const OpenReport& report) override;
  void OpenFileOrAddress(const QString& fileOrAddress, const OpenReport& report) override;
  bool PowerOff() override;
  bool PlaySound(const QString& file) override;
  void Information(QWidget* parent, const QString& text) override;
  void Warning(QWidget* parent, const QString& caption, const QString& text) override;
  void ShowWarning(QWidget* parent, const QString& caption, const QString& text) override;
  std::optional<QString> OpenFileName(QWidget* parent, OpenFileRequest& request) override;
  QStringList OpenFileNames(QWidget* parent, OpenFileRequest& request) override;
  std::optional<QString> SelectFolder(QWidget* parent, const QString& title,
                                      const QString& start) override;
};

// Why the desktop's opener (`xdg-open`) did not open its target, from its
// exit status: 2 the file is missing, 3 nothing opens that type, 4 the
// program it found failed; -1 it crashed.
QString OpenerFailureText(int exitCode);

// The entries of a "description|masks|..." filter in Qt's form, one per
// entry. Masks match without regard to case, and "*.*" matches every file.
QStringList QtNameFilters(const QString& filter);

// The box behind Information, Warning and ShowWarning, made but not shown:
// a message box with one OK button; a text of many lines lists them in a
// scrolling area, so the box fits on the screen.
QDialog* NewMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text, QWidget* parent);

// The dialogs behind OpenFileName(s) and SelectFolder, set up but not shown.
std::unique_ptr<OpenFilesDialog> MakeOpenFileDialog(QWidget* parent, const OpenFileRequest& request, bool several);
// A folder chooser with no tool bar, opened on `start` (the top level when empty).
std::unique_ptr<QFileDialog> MakeFolderDialog(QWidget* parent, const QString& title, const QString& start);

}  // namespace orbanu
