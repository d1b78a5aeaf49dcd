#include "preview/snapshot_taker.h"

#include <unistd.h>

#include <cerrno>

#include <QFile>

#include "settings/snapshot_settings.h"
#include "preview/snapshot_file.h"
#include "preview/snapshot_image.h"
#include "platform/reason_texts.h"

namespace orbanu {

QString SnapshotFailedText(const QString& path, const QString& reason) {
  return QStringLiteral("无法保存快照“%1”：%2").arg(path, reason);
}

SnapshotOutcome TakeSnapshot(SettingsFile& settings, const RgbImage& picture, const QString& inputPath) {
  SnapshotOutcome outcome;
  const QString folder = ReadSnapshotFolder(settings);
  outcome.type = ReadSnapshotPicture(settings);
  if (picture.Empty()) return outcome;  // nothing open, or no video: nothing to save, nothing to say

  CreatedFile created;
  QString reason;
  if (!CreateNumberedFile(folder, SnapshotBaseName(inputPath), SnapshotExtension(outcome.type), created, reason)) {
    outcome.error = SnapshotFailedText(created.path, reason);
    return outcome;
  }
  QFile file;
  errno = 0;  // a failed write leaves the system's reason here
  bool ok = file.open(created.fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
  if (!ok) ::close(created.fd);
  ok = ok && WriteSnapshotImage(picture, outcome.type, file, reason);
  ok = ok && file.flush() && file.error() == QFileDevice::NoError;
  const int error = errno;
  file.close();
  if (!ok) {
    QFile::remove(created.path);  // ours, made a moment ago: half a picture helps nobody
    outcome.error = SnapshotFailedText(created.path, ReasonText(ErrorKindOfErrno(error)));
    return outcome;
  }
  outcome.path = created.path;
  return outcome;
}

}  // namespace orbanu
