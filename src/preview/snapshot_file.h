#pragma once
// Naming and creating a snapshot file: the previewed file's base name, "_",
// the first free number from 1 and the type's extension. Any entry of the
// folder counts as taken (a folder or a link of that name too), and the file
// is created exclusively, so a file that appears meanwhile is never
// overwritten.

#include <QString>

namespace orbanu {

// The file-name part of `inputPath` without its last extension
// ("/v/clip.final.mp4" gives "clip.final").
QString SnapshotBaseName(const QString& inputPath);

// The reason for a system error `error` (an errno value): a full disk in
// the user's words, others as the system words them.
QString SystemErrorText(int error);

// A newly created, empty file, open for writing.
struct CreatedFile {
  int fd = -1;
  QString path;
};

// Creates folder/base_N.ext for the first free N. False with the reason;
// `out.path` then names the file that could not be created.
bool CreateNumberedFile(const QString& folder, const QString& base, const QString& ext, CreatedFile& out,
                        QString& error);

}  // namespace orbanu
