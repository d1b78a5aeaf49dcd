#include "platform/paths.h"

#include "platform/base/file_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace orbanu {
namespace {

QString& OverriddenFolder() {
  static QString folder;
  return folder;
}

QString WithoutTrailingSlash(QString folder) {
  while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
  return folder;
}

}  // namespace

QString ProgramFolder() {
  if (!OverriddenFolder().isEmpty()) return OverriddenFolder();
  if (QCoreApplication::instance()) return WithoutTrailingSlash(QCoreApplication::applicationDirPath());
  // Before the application object exists: the running executable's folder.
  return WithoutTrailingSlash(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2));
}

void SetProgramFolder(const QString& folder) { OverriddenFolder() = WithoutTrailingSlash(folder); }

void ResetProgramFolder() { OverriddenFolder().clear(); }

QString ProgramFile(const QString& name) { return JoinPath(ProgramFolder(), name); }

QString DefaultOutputFolder() {
  return JoinPath(QDir::homePath(), QStringLiteral("Orbanu视频软件/输出"));
}

QString DefaultSnapshotFolder() {
  return JoinPath(QDir::homePath(), QStringLiteral("Orbanu视频软件/快照"));
}

QString JoinPath(const QString& folder, const QString& name) {
  return QString::fromStdString(JoinPath(folder.toStdString(), name.toStdString()));
}

QString FileNamePart(const QString& path) { return QString::fromStdString(FileNamePart(path.toStdString())); }

QString FolderPart(const QString& path) { return QString::fromStdString(FolderPart(path.toStdString())); }

bool IsUsableFolderValue(const QString& value) { return value.startsWith(u'/'); }

bool EnsureFolder(const QString& folder) {
  if (QFileInfo(folder).isDir()) return true;
  return QDir().mkpath(folder) && QFileInfo(folder).isDir();
}

}  // namespace orbanu
