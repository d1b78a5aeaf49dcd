#pragma once
// Desktop services for tests: every call is recorded as a line, dialogs and
// boxes answer from scripts, nothing reaches the real desktop.

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/desktop/desktop_services.h"

namespace orbanu::testing {

class FakeDesktop : public DesktopServices {
 public:
  struct Box {
    QString kind;  // "information", "warning" or "shown warning"
    QString caption;
    QString text;
  };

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

  // Every call in order, e.g. "OpenFolder /tmp/x", "SelectFolder 选择输出目录 | /start".
  QStringList calls;
  std::vector<Box> boxes;
  // The requests the open dialogs were shown with, as they were at the time.
  std::vector<OpenFileRequest> openRequests;

  // Answers, taken from the front; an empty script answers "cancelled".
  std::deque<std::optional<QString>> folderAnswers;
  std::deque<std::optional<QString>> fileAnswers;
  std::deque<QStringList> filesAnswers;
  // What the power and sound calls report.
  bool shellResult = true;
  // Not empty: every opening fails for this reason, reported from the event
  // loop as the desktop's opener reports it.
  QString openFailure;
  // Runs once, while the next modal box (information or warning) is open,
  // as the user and the event loop go on behind it.
  std::function<void()> whileBoxOpen;

 private:
  void Report(const OpenReport& report) const;
};

}  // namespace orbanu::testing
