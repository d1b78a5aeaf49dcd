/*
 * Recreates a program folder and then opens it; when MakeFolder returns an errno, the reason goes
 * to the report's failed callback through the event loop instead.
 */
#include "settings/folder_opening.h"

#include <QCoreApplication>
#include <QPointer>

#include <cstring>

#include "platform/paths.h"
#include "platform/reason_texts.h"

namespace orbanu {

void OpenProgramFolder(DesktopServices& desktop, const QString& folder, const OpenReport& report) {
  const int error = MakeFolder(folder);
  if (error == 0) {
    desktop.OpenFolder(folder, report);
    return;
  }
  // Told later, as the opener tells its failures.
  const QString why = QStringLiteral("文件夹已不存在，且无法重建（%1）")
                          .arg(ReasonText(ErrorKindOfErrno(error), std::strerror(error)));
  QMetaObject::invokeMethod(
      qApp,
      [receiver = QPointer<QObject>(report.receiver), failed = report.failed, why] {
        // QPointer turns null once the receiver is destroyed, so a late report is then dropped.
        if (receiver && failed) failed(why);
      },
      Qt::QueuedConnection);
}

}  // namespace orbanu
