#pragma once
// Changes to a file that either complete or leave it byte for byte as it
// was: room is reserved before anything is written, every write and the
// final sync are checked, and a failure takes back what was written.

#include <QByteArray>

#include <string>

namespace orbanu {

// Adds `tail` to the end of the file at `path`, which holds `size` bytes.
bool AppendToFile(const std::string& path, qsizetype size, const QByteArray& tail);

// Replaces the content `old` of the file at `path` (none: the file is
// missing) with `next`. A new file beside it takes its name once it holds
// every byte. Where no new file can be made there (a folder we may not
// write in), the file is written in place, and only when room for all of
// `next` could be reserved first.
bool ReplaceFile(const std::string& path, const QByteArray& old, const QByteArray& next);

}  // namespace orbanu
