#pragma once
// Everything the windows ask of the desktop: the shell, power, sound,
// message boxes and the file and folder dialogs. The program uses the Qt
// implementation; tests use a recording fake.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace orbanu {

// One open-file dialog's lasting state: it reopens on the folder of the
// file last confirmed in it and on the filter entry last chosen.
struct OpenFileRequest {
  QString title;
  // Entries as "description|masks|description|masks", masks separated by ";".
  QString filter;
  int filterIndex = 1;  // 1-based, as the filter lists its entries
  QString folder;
};

// Who hears that nothing could open a target: `failed`, with why in
// Chinese, on the GUI thread, later, and only while `receiver` lives.
struct OpenReport {
  QObject* receiver = nullptr;
  std::function<void(const QString& why)> failed;
};

class DesktopServices {
 public:
  virtual ~DesktopServices() = default;

  // Opening returns at once; the desktop's opener works meanwhile and a
  // failure reaches `report`.
  // Opens a folder in the file manager; only a directory is opened, a path
  // that is none is reported.
  virtual void OpenFolder(const QString& folder, const OpenReport& report) = 0;
  // Opens a local file with its program, or a web or mail address.
  virtual void OpenFileOrAddress(const QString& fileOrAddress, const OpenReport& report) = 0;
  // Asks the session manager to power the computer off; never forced.
  virtual bool PowerOff() = 0;
  // Plays a sound file without waiting for it.
  virtual bool PlaySound(const QString& file) = 0;

  // Information box with the caption "提示" and one OK button.
  virtual void Information(QWidget* parent, const QString& text) = 0;
  // Warning box with one OK button.
  virtual void Warning(QWidget* parent, const QString& caption, const QString& text) = 0;
  // The same box, returning at once: it stays until the user closes it,
  // and whatever runs meanwhile goes on.
  virtual void ShowWarning(QWidget* parent, const QString& caption, const QString& text) = 0;

  // The chosen file, or nothing when cancelled. On OK the request keeps the
  // chosen folder and filter entry.
  virtual std::optional<QString> OpenFileName(QWidget* parent, OpenFileRequest& request) = 0;
  // The chosen files in the dialog's order; empty when cancelled.
  virtual QStringList OpenFileNames(QWidget* parent, OpenFileRequest& request) = 0;
  // The confirmed folder, or nothing when cancelled; opens on `start` (the
  // top level when empty).
  virtual std::optional<QString> SelectFolder(QWidget* parent, const QString& title,
                                              const QString& start) = 0;
};

}  // namespace orbanu
