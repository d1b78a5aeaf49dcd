/*
 * Logs each desktop call as a line in `calls` and answers dialogs from scripts held in public
 * fields. Boxes are also stored in `boxes`. Information and warning boxes fire the one-shot
 * whileBoxOpen hook; shown warnings do not. Open dialogs store the request before answering, and a
 * pick sets request.folder to the picked file's folder. Openings report a failure only when
 * openFailure is set, and then later, through the event loop.
 */
#include "support/fake_desktop.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

#include <utility>

namespace orbanu::testing {
namespace {

// An empty script answers "cancelled".
std::optional<QString> Take(std::deque<std::optional<QString>>& script) {
  if (script.empty()) return std::nullopt;
  std::optional<QString> answer;
  // Swap moves the front answer out before it is popped; a nullopt entry is itself a cancel.
  answer.swap(script.front());
  script.pop_front();
  return answer;
}

}  // namespace

void FakeDesktop::OpenFolder(const QString& folder, const OpenReport& report) {
  calls << QStringLiteral("OpenFolder ") + folder;
  Report(report);
}

void FakeDesktop::OpenFileOrAddress(const QString& fileOrAddress, const OpenReport& report) {
  calls << QStringLiteral("OpenFileOrAddress ") + fileOrAddress;
  Report(report);
}

void FakeDesktop::Report(const OpenReport& report) const {
  // An empty openFailure means the opening succeeded, so nothing is reported.
  if (openFailure.isEmpty()) return;
  // The report is queued on the application object, so it arrives after the call has returned. The
  // QPointer lets it be skipped if the receiver is destroyed in the meantime, and a null failed
  // handler is skipped as well.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [receiver = QPointer<QObject>(report.receiver), failed = report.failed, why = openFailure] {
        if (receiver && failed) failed(why);
      },
      Qt::QueuedConnection);
}

bool FakeDesktop::PowerOff() {
  calls << QStringLiteral("PowerOff");
  return shellResult;
}

bool FakeDesktop::PlaySound(const QString& file) {
  calls << QStringLiteral("PlaySound ") + file;
  return shellResult;
}

void FakeDesktop::Information(QWidget*, const QString& text) {
  calls << QStringLiteral("Information ") + text;
  boxes.push_back({QStringLiteral("information"), QStringLiteral("提示"), text});
  // exchange clears the hook before running it, so it runs only once, and a box opened from inside
  // the hook does not run it again.
  if (auto hook = std::exchange(whileBoxOpen, nullptr)) hook();
}

void FakeDesktop::Warning(QWidget*, const QString& caption, const QString& text) {
  calls << QStringLiteral("Warning ") + caption + QStringLiteral(" | ") + text;
  boxes.push_back({QStringLiteral("warning"), caption, text});
  if (auto hook = std::exchange(whileBoxOpen, nullptr)) hook();
}

void FakeDesktop::ShowWarning(QWidget*, const QString& caption, const QString& text) {
  calls << QStringLiteral("ShowWarning ") + caption + QStringLiteral(" | ") + text;
  boxes.push_back({QStringLiteral("shown warning"), caption, text});
}

std::optional<QString> FakeDesktop::OpenFileName(QWidget*, OpenFileRequest& request) {
  calls << QStringLiteral("OpenFileName ") + request.title;
  // Stored before request.folder is changed, so the record holds the request as it came in.
  openRequests.push_back(request);
  auto answer = Take(fileAnswers);
  // For example, the answer "/a/b/c.mp4" sets folder to "/a/b"; a cancel leaves folder as it was.
  if (answer) request.folder = QFileInfo(*answer).absolutePath();
  return answer;
}

QStringList FakeDesktop::OpenFileNames(QWidget*, OpenFileRequest& request) {
  calls << QStringLiteral("OpenFileNames ") + request.title;
  openRequests.push_back(request);
  // An empty script answers with an empty list, the same as a cancel.
  if (filesAnswers.empty()) return {};
  QStringList answer = filesAnswers.front();
  filesAnswers.pop_front();
  // Only the first picked file sets the folder.
  if (!answer.isEmpty()) request.folder = QFileInfo(answer.front()).absolutePath();
  return answer;
}

std::optional<QString> FakeDesktop::SelectFolder(QWidget*, const QString& title,
                                                 const QString& start) {
  calls << QStringLiteral("SelectFolder ") + title + QStringLiteral(" | ") + start;
  return Take(folderAnswers);
}

}  // namespace orbanu::testing
