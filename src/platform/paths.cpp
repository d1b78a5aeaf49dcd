/*
 * Locates the program's folder, with an override for tests, and wraps the byte-level path helpers
 * for QStrings. Each path goes to bytes through PathBytes before any file-system call, and results
 * come back through PathText. The folder-making functions report either success or the errno of
 * what blocks them.
 */
#include "platform/paths.h"

#include "base/file_name_bytes.h"
#include "base/file_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace orbanu {
namespace {

// A function-local static is created on first use; an empty value means no override.
QString& OverriddenFolder() {
  static QString folder;
  return folder;
}

// Strips every trailing "/" but keeps a lone root: "/a/b//" becomes "/a/b", and "/" stays.
QString WithoutTrailingSlash(QString folder) {
  while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
  return folder;
}

}  // namespace

// The override comes first, then Qt's application folder. Otherwise /proc/self/exe is resolved and
// cut at its last "/", so "/opt/x/bin/prog" gives "/opt/x/bin".
QString ProgramFolder() {
  if (!OverriddenFolder().isEmpty()) return OverriddenFolder();
  if (QCoreApplication::instance()) return WithoutTrailingSlash(QCoreApplication::applicationDirPath());
  // Before the application object exists: the running executable's folder.
  return WithoutTrailingSlash(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2));
}

// Setting an empty folder acts like ResetProgramFolder, since an empty value means no override.
void SetProgramFolder(const QString& folder) { OverriddenFolder() = WithoutTrailingSlash(folder); }

void ResetProgramFolder() { OverriddenFolder().clear(); }

QString ProgramFile(const QString& name) { return JoinPath(ProgramFolder(), name); }

QString DefaultOutputFolder() {
  return JoinPath(QDir::homePath(), QStringLiteral("Orbanu视频软件/输出"));
}

QString DefaultSnapshotFolder() {
  return JoinPath(QDir::homePath(), QStringLiteral("Orbanu视频软件/快照"));
}

QString PathText(std::string_view bytes) { return QString::fromStdU16String(FileNameText(bytes)); }

std::string PathBytes(const QString& path) { return FileNameBytes(path.toStdU16String()); }

bool PathExists(const QString& path) {
  std::error_code ec;
  // The error_code overload keeps failures, such as a parent that cannot be read, from throwing;
  // they read as false.
  return !path.isEmpty() && std::filesystem::exists(PathBytes(path), ec);
}

bool IsFolder(const QString& path) {
  std::error_code ec;
  return !path.isEmpty() && std::filesystem::is_directory(PathBytes(path), ec);
}

QString JoinPath(const QString& folder, const QString& name) {
  return PathText(JoinPath(PathBytes(folder), PathBytes(name)));
}

QString FileNamePart(const QString& path) { return PathText(FileNamePart(PathBytes(path))); }

QString FolderPart(const QString& path) { return PathText(FolderPart(PathBytes(path))); }

// Only a leading "/" counts, so relative text and empty values are not usable.
bool IsUsableFolderValue(const QString& value) { return value.startsWith(u'/'); }

bool EnsureFolder(const QString& folder) {
  if (IsFolder(folder)) return true;
  // By its bytes: a name that is not UTF-8 must not become another folder.
  std::error_code ec;
  // Its error is left aside: whether a folder stands there afterwards decides the result.
  std::filesystem::create_directories(PathBytes(folder), ec);
  return IsFolder(folder);
}

int MakeFolder(const QString& folder) {
  if (folder.isEmpty()) return ENOENT;
  const std::string path = PathBytes(folder);
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // A file where the folder should be: what stands in the way is no folder.
  if (ec) return ec.value() == EEXIST ? ENOTDIR : ec.value();
  // A run without error is still checked to be a folder.
  return std::filesystem::is_directory(path, ec) ? 0 : ENOTDIR;
}

int MakeWritableFolder(const QString& folder) {
  if (const int error = MakeFolder(folder); error != 0) return error;
  // W_OK and X_OK together: new files can be made only in a folder that can be both written and
  // entered; on failure the result is access's errno.
  return ::access(PathBytes(folder).c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

}  // namespace orbanu
