/*
 * Derives a snapshot's name and creates its file, counting from 1 until open with O_EXCL succeeds.
 */
#include "preview/snapshot_file.h"

#include <fcntl.h>

#include <cerrno>

#include "platform/paths.h"
#include "platform/reason_texts.h"

namespace orbanu {

QString SnapshotBaseName(const QString& inputPath) {
  const QString name = FileNamePart(inputPath);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return dot >= 0 ? name.left(dot) : name;
}

QString SystemErrorText(int error) { return ReasonText(ErrorKindOfErrno(error)); }

bool CreateNumberedFile(const QString& folder, const QString& base, const QString& ext, CreatedFile& out,
                        QString& error) {
  // Only EEXIST moves on to the next number; any other failure stops with its reason. With
  // clip_1.png and clip_2.png present, clip_3.png is created.
  for (int n = 1;; ++n) {
    const QString path = JoinPath(folder, base + QLatin1Char('_') + QString::number(n) + ext);
    out.path = path;
    out.fd = ::open(PathBytes(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out.fd >= 0) return true;
    if (errno != EEXIST) {
      error = SystemErrorText(errno);
      return false;
    }
  }
}

}  // namespace orbanu
