#include "platform/desktop/qt_desktop_services.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace orbanu {
namespace {

QString Masks(const QString& masks) {
  QStringList out;
  for (const QString& raw : masks.split(u';', Qt::SkipEmptyParts)) {
    const QString mask = raw.trimmed();
    if (mask == QStringLiteral("*.*")) {
      out << QStringLiteral("*");
      continue;
    }
    // File systems here tell case apart; the masks were written for one
    // that does not.
    for (const QString& form : {mask, mask.toLower(), mask.toUpper()}) {
      if (!out.contains(form)) out << form;
    }
  }
  return out.join(u' ');
}

struct DialogSetup {
  QStringList filters;
  QString selected;
};

DialogSetup Setup(const OpenFileRequest& request) {
  DialogSetup setup;
  setup.filters = QtNameFilters(request.filter);
  const int index = request.filterIndex - 1;
  if (index >= 0 && index < setup.filters.size()) setup.selected = setup.filters[index];
  return setup;
}

void Remember(OpenFileRequest& request, const DialogSetup& setup, const QString& chosenFile) {
  request.folder = QFileInfo(chosenFile).absolutePath();
  const qsizetype index = setup.filters.indexOf(setup.selected);
  if (index >= 0) request.filterIndex = static_cast<int>(index) + 1;
}

}  // namespace

QStringList QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    out << parts[i] + QStringLiteral(" (") + Masks(parts[i + 1]) + u')';
  }
  return out;
}

bool QtDesktopServices::OpenFolder(const QString& folder) {
  if (!QFileInfo(folder).isDir()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

bool QtDesktopServices::OpenFileOrAddress(const QString& fileOrAddress) {
  const QUrl url(fileOrAddress);
  const bool address = !url.scheme().isEmpty() && !fileOrAddress.startsWith(u'/');
  return QDesktopServices::openUrl(address ? url : QUrl::fromLocalFile(fileOrAddress));
}

bool QtDesktopServices::PowerOff() {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) return false;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
      QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PowerOff"));
  // Not interactive: logind decides; nothing is forced.
  call << false;
  return bus.send(call);
}

bool QtDesktopServices::PlaySound(const QString& file) {
  if (!QFileInfo(file).isFile()) return false;
  for (const char* player : {"pw-play", "paplay", "aplay"}) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(player));
    if (!program.isEmpty()) return QProcess::startDetached(program, {file});
  }
  return false;
}

void QtDesktopServices::Information(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("提示"), text, QMessageBox::Ok, parent);
  box.exec();
}

void QtDesktopServices::Warning(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
  box.exec();
}

std::optional<QString> QtDesktopServices::OpenFileName(QWidget* parent, OpenFileRequest& request) {
  DialogSetup setup = Setup(request);
  const QString file = QFileDialog::getOpenFileName(parent, request.title, request.folder,
                                                    setup.filters.join(QStringLiteral(";;")),
                                                    &setup.selected, QFileDialog::DontUseNativeDialog);
  if (file.isEmpty()) return std::nullopt;
  Remember(request, setup, file);
  return file;
}

QStringList QtDesktopServices::OpenFileNames(QWidget* parent, OpenFileRequest& request) {
  DialogSetup setup = Setup(request);
  const QStringList files = QFileDialog::getOpenFileNames(
      parent, request.title, request.folder, setup.filters.join(QStringLiteral(";;")),
      &setup.selected, QFileDialog::DontUseNativeDialog);
  if (!files.isEmpty()) Remember(request, setup, files.front());
  return files;
}

std::optional<QString> QtDesktopServices::SelectFolder(QWidget* parent, const QString& title,
                                                       const QString& start) {
  const QString folder = QFileDialog::getExistingDirectory(
      parent, title, start.isEmpty() ? QStringLiteral("/") : start,
      QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  if (folder.isEmpty()) return std::nullopt;
  return folder;
}

}  // namespace orbanu
