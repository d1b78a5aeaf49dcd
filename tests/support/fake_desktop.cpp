#include "support/fake_desktop.h"

#include <QFileInfo>

namespace orbanu::testing {
namespace {

// An empty script answers "cancelled".
std::optional<QString> Take(std::deque<std::optional<QString>>& script) {
  if (script.empty()) return std::nullopt;
  std::optional<QString> answer;
  answer.swap(script.front());
  script.pop_front();
  return answer;
}

}  // namespace

bool FakeDesktop::OpenFolder(const QString& folder) {
  calls << QStringLiteral("OpenFolder ") + folder;
  return shellResult;
}

bool FakeDesktop::OpenFileOrAddress(const QString& fileOrAddress) {
  calls << QStringLiteral("OpenFileOrAddress ") + fileOrAddress;
  return shellResult;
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
}

void FakeDesktop::Warning(QWidget*, const QString& caption, const QString& text) {
  calls << QStringLiteral("Warning ") + caption + QStringLiteral(" | ") + text;
  boxes.push_back({QStringLiteral("warning"), caption, text});
}

void FakeDesktop::ShowWarning(QWidget*, const QString& caption, const QString& text) {
  calls << QStringLiteral("ShowWarning ") + caption + QStringLiteral(" | ") + text;
  boxes.push_back({QStringLiteral("shown warning"), caption, text});
}

std::optional<QString> FakeDesktop::OpenFileName(QWidget*, OpenFileRequest& request) {
  calls << QStringLiteral("OpenFileName ") + request.title;
  openRequests.push_back(request);
  auto answer = Take(fileAnswers);
  if (answer) request.folder = QFileInfo(*answer).absolutePath();
  return answer;
}

QStringList FakeDesktop::OpenFileNames(QWidget*, OpenFileRequest& request) {
  calls << QStringLiteral("OpenFileNames ") + request.title;
  openRequests.push_back(request);
  if (filesAnswers.empty()) return {};
  QStringList answer = filesAnswers.front();
  filesAnswers.pop_front();
  if (!answer.isEmpty()) request.folder = QFileInfo(answer.front()).absolutePath();
  return answer;
}

std::optional<QString> FakeDesktop::SelectFolder(QWidget*, const QString& title,
                                                 const QString& start) {
  calls << QStringLiteral("SelectFolder ") + title + QStringLiteral(" | ") + start;
  return Take(folderAnswers);
}

}  // namespace orbanu::testing
