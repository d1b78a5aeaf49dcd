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

void Remember(OpenFileRequest& request, const QFileDialog& dialog, const QString& chosenFile) {
  request.folder = QFileInfo(chosenFile).absolutePath();
  const qsizetype index = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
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
  const auto dialog = MakeOpenFileDialog(parent, request, false);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  const QString file = dialog->selectedFiles().front();
  Remember(request, *dialog, file);
  return file;
}

QStringList QtDesktopServices::OpenFileNames(QWidget* parent, OpenFileRequest& request) {
  const auto dialog = MakeOpenFileDialog(parent, request, true);
  if (dialog->exec() != QDialog::Accepted) return {};
  const QStringList files = dialog->selectedFiles();
  if (!files.isEmpty()) Remember(request, *dialog, files.front());
  return files;
}

std::optional<QString> QtDesktopServices::SelectFolder(QWidget* parent, const QString& title,
                                                       const QString& start) {
  const auto dialog = MakeFolderDialog(parent, title, start);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  const QString folder = dialog->selectedFiles().front();
  if (folder.isEmpty()) return std::nullopt;
  return folder;
}

std::unique_ptr<QFileDialog> MakeOpenFileDialog(QWidget* parent, const OpenFileRequest& request,
                                                bool several) {
  auto dialog = std::make_unique<QFileDialog>(parent, request.title, request.folder);
  // Qt's own dialog, so that the skin and the Chinese texts apply.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setFileMode(several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  const QStringList filters = QtNameFilters(request.filter);
  dialog->setNameFilters(filters);
  const int index = request.filterIndex - 1;
  if (index >= 0 && index < filters.size()) dialog->selectNameFilter(filters[index]);
  return dialog;
}

std::unique_ptr<QFileDialog> MakeFolderDialog(QWidget* parent, const QString& title, const QString& start) {
  auto dialog = std::make_unique<QFileDialog>(parent, title, start.isEmpty() ? QStringLiteral("/") : start);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setOption(QFileDialog::ShowDirsOnly);
  dialog->setFileMode(QFileDialog::Directory);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  // A folder chooser without a tool bar: the look-in list still goes up the
  // tree, and there is only one type of entry to choose.
  for (const char* name : {"backButton", "forwardButton", "toParentButton", "newFolderButton",
                           "listModeButton", "detailModeButton", "fileTypeLabel", "fileTypeCombo"}) {
    if (QWidget* part = dialog->findChild<QWidget*>(QString::fromLatin1(name))) part->hide();
  }
  return dialog;
}

}  // namespace orbanu
