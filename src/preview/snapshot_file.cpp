#include "preview/snapshot_file.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>

#include "platform/paths.h"

namespace orbanu {

QString SnapshotBaseName(const QString& inputPath) {
  const QString name = FileNamePart(inputPath);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return dot >= 0 ? name.left(dot) : name;
}

QString SystemErrorText(int error) {
  if (error == ENOSPC || error == EDQUOT) return QStringLiteral("磁盘已满");
  return QString::fromLocal8Bit(std::strerror(error));
}

bool CreateNumberedFile(const QString& folder, const QString& base, const QString& ext, CreatedFile& out,
                        QString& error) {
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
