#pragma once
// The program's folder and the default folders, and the path rules the
// program follows: paths are joined with "/", a file-name part is what
// follows the last "/", and a stored folder that is not an absolute path
// counts as missing.

#include <QString>

#include <string>
#include <string_view>

namespace orbanu {

// The folder of the program's executable, without a trailing "/". Tests
// point it at a folder of their own with SetProgramFolder.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);
// Back to the executable's folder.
void ResetProgramFolder();

// ProgramFolder() joined with `name`, e.g. "option.ini", "help.chm".
QString ProgramFile(const QString& name);

// The default output and snapshot folders, under the home folder.
QString DefaultOutputFolder();    // ~/Orbanu视频软件/输出
QString DefaultSnapshotFolder();  // ~/Orbanu视频软件/快照

// A path's bytes as the windows hold it, and back: bytes that are not UTF-8
// keep their value (base/file_name_bytes.h). Every path handed to
// the file system or the engine goes through PathBytes.
QString PathText(std::string_view bytes);
std::string PathBytes(const QString& path);
// Whether the path names anything on disk, and a folder (links followed).
bool PathExists(const QString& path);
bool IsFolder(const QString& path);

// The path rules of base/file_paths.h for QStrings.
QString JoinPath(const QString& folder, const QString& name);
QString FileNamePart(const QString& path);
QString FolderPart(const QString& path);

// A stored folder value counts only when it is an absolute path.
bool IsUsableFolderValue(const QString& value);

// Creates `folder` with its missing parents; true when it exists afterwards.
bool EnsureFolder(const QString& folder);
// The same, giving 0 when it exists afterwards, else the system's error
// number of what stands in the way.
int MakeFolder(const QString& folder);
// The same for a folder that files are to be written in: 0 when it exists
// afterwards and takes new files, else the system's error number of what
// stands in the way.
int MakeWritableFolder(const QString& folder);

}  // namespace orbanu
