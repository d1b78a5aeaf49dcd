#include "platform/desktop/qt_desktop_services.h"

#include "platform/desktop/file_columns.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

namespace orbanu {
namespace {

// Boxes of more lines list them in a scrolling area.
constexpr qsizetype kPlainBoxLines = 20;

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

// `report`'s failure, told while its receiver lives.
std::function<void(const QString&)> Teller(const OpenReport& report) {
  return [receiver = QPointer<QObject>(report.receiver), failed = report.failed](const QString& why) {
    if (receiver && failed) failed(why);
  };
}

// Tells `why` from the event loop, as the opener's own failures come.
void TellLater(const OpenReport& report, const QString& why) {
  QMetaObject::invokeMethod(qApp, [fail = Teller(report), why] { fail(why); }, Qt::QueuedConnection);
}

// Hands `target` to the desktop's opener without waiting for it; its end,
// or its absence, tells whether anything could open the target.
void OpenWithOpener(const QString& target, const OpenReport& report) {
  const auto fail = Teller(report);
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) {
    TellLater(report, QStringLiteral("未安装 xdg-open"));
    return;
  }
  // No parent: a file manager that the opener waits for outlives the
  // program, and a destroyed QProcess would kill the opener.
  auto* process = new QProcess;
  process->setProcessChannelMode(QProcess::ForwardedChannels);  // to the log
  process->setStandardInputFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::finished, process, [process, fail](int code, QProcess::ExitStatus status) {
    process->deleteLater();
    if (status == QProcess::NormalExit && code == 0) return;
    fail(OpenerFailureText(status == QProcess::NormalExit ? code : -1));
  });
  QObject::connect(process, &QProcess::errorOccurred, process, [process, fail](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    process->deleteLater();
    fail(QStringLiteral("无法运行 xdg-open"));
  });
  process->start(opener, {target});
}

}  // namespace

QString OpenerFailureText(int exitCode) {
  switch (exitCode) {
    case -1: return QStringLiteral("xdg-open 意外终止");
    case 2: return QStringLiteral("文件或文件夹不存在");
    case 3: return QStringLiteral("没有可以打开它的程序");
    case 4: return QStringLiteral("打开它的程序运行出错");
    default: return QStringLiteral("xdg-open 返回错误 %1").arg(exitCode);
  }
}

QStringList QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    out << parts[i] + QStringLiteral(" (") + Masks(parts[i + 1]) + u')';
  }
  return out;
}

void QtDesktopServices::OpenFolder(const QString& folder, const OpenReport& report) {
  if (!QFileInfo(folder).isDir()) {
    TellLater(report, QStringLiteral("文件夹不存在"));
    return;
  }
  OpenWithOpener(folder, report);
}

void QtDesktopServices::OpenFileOrAddress(const QString& fileOrAddress, const OpenReport& report) {
  // A local path goes as it is: the opener takes paths and addresses.
  OpenWithOpener(fileOrAddress, report);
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

QDialog* NewMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text, QWidget* parent) {
  const QStringList lines = text.split(u'\n');
  if (lines.size() <= kPlainBoxLines) return new QMessageBox(icon, caption, text, QMessageBox::Ok, parent);
  // Hundreds of lines would make a box taller than any screen, its OK button
  // out of reach: the first line heads a scrolling list of the others.
  auto* box = new QDialog(parent);
  box->setWindowTitle(caption);
  auto* layout = new QVBoxLayout(box);
  auto* top = new QHBoxLayout;
  auto* picture = new QLabel(box);
  const int side = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
  const QStyle::StandardPixmap kind =
      icon == QMessageBox::Warning ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation;
  picture->setPixmap(box->style()->standardIcon(kind, nullptr, box).pixmap(side, side));
  top->addWidget(picture, 0, Qt::AlignTop);
  auto* heading = new QLabel(lines.front(), box);
  heading->setWordWrap(true);
  top->addWidget(heading, 1);
  layout->addLayout(top);
  QStringList rest = lines.mid(1);
  while (!rest.isEmpty() && rest.front().isEmpty()) rest.removeFirst();
  auto* list = new QPlainTextEdit(rest.join(u'\n'), box);
  list->setReadOnly(true);
  layout->addWidget(list, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, box);
  QObject::connect(buttons, &QDialogButtonBox::accepted, box, &QDialog::accept);
  layout->addWidget(buttons);
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const QRect free = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
  box->resize(std::min(560, free.width() * 9 / 10), std::min(420, free.height() * 2 / 3));
  return box;
}

void QtDesktopServices::Information(QWidget* parent, const QString& text) {
  const std::unique_ptr<QDialog> box(NewMessageBox(QMessageBox::Information, QStringLiteral("提示"), text, parent));
  box->exec();
}

void QtDesktopServices::Warning(QWidget* parent, const QString& caption, const QString& text) {
  const std::unique_ptr<QDialog> box(NewMessageBox(QMessageBox::Warning, caption, text, parent));
  box->exec();
}

void QtDesktopServices::ShowWarning(QWidget* parent, const QString& caption, const QString& text) {
  // Window-modal boxes would nest an event loop inside the notice handler.
  QDialog* box = NewMessageBox(QMessageBox::Warning, caption, text, parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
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
  const QStringList files = dialog->ChosenFiles();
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

std::unique_ptr<OpenFilesDialog> MakeOpenFileDialog(QWidget* parent, const OpenFileRequest& request,
                                                    bool several) {
  auto dialog = std::make_unique<OpenFilesDialog>(parent, request.title, request.folder);
  // Qt's own dialog, so that the skin and the Chinese texts apply.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  // The types read as the filter's text gives them; Qt would add the masks.
  dialog->setOption(QFileDialog::HideNameFilterDetails);
  dialog->setProxyModel(new LocaleFileColumns(dialog.get()));
  dialog->setFileMode(several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  const QStringList filters = QtNameFilters(request.filter);
  dialog->setNameFilters(filters);
  const int index = request.filterIndex - 1;
  if (index >= 0 && index < filters.size()) dialog->selectNameFilter(filters[index]);
  FitColumns(*dialog);
  return dialog;
}

std::unique_ptr<QFileDialog> MakeFolderDialog(QWidget* parent, const QString& title, const QString& start) {
  auto dialog = std::make_unique<QFileDialog>(parent, title, start.isEmpty() ? QStringLiteral("/") : start);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setOption(QFileDialog::ShowDirsOnly);
  dialog->setProxyModel(new LocaleFileColumns(dialog.get()));
  dialog->setFileMode(QFileDialog::Directory);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  // A folder chooser without a tool bar: the look-in list still goes up the
  // tree, and there is only one type of entry to choose.
  for (const char* name : {"backButton", "forwardButton", "toParentButton", "newFolderButton",
                           "listModeButton", "detailModeButton", "fileTypeLabel", "fileTypeCombo"}) {
    if (QWidget* part = dialog->findChild<QWidget*>(QString::fromLatin1(name))) part->hide();
  }
  FitColumns(*dialog);
  return dialog;
}

}  // namespace orbanu
