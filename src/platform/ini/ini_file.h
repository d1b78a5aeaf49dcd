#pragma once
// A settings file in the ini format, read and written with the rules of the
// desktop's profile-string service: section and key names compare without
// regard to case, values are trimmed, a new section goes to the end of the
// file and a new key to the end of its section, an existing key is changed
// in place and every other line is kept as it is. The object holds no copy
// of the file: every read sees the file as it is now and every write reaches
// it at once. Text is UTF-8.

#include <QString>

namespace orbanu {

class IniFile {
 public:
  explicit IniFile(QString path);

  const QString& Path() const { return path_; }

  // The value of `key` in `section`, or `fallback` when the file, the
  // section or the key is missing or the file cannot be read.
  QString ReadString(const QString& section, const QString& key, const QString& fallback) const;

  // Writes `value`, creating the file, the section or the key as needed.
  // False when the file cannot be read back or written; the file is then
  // left as it was.
  bool WriteString(const QString& section, const QString& key, const QString& value);

 private:
  QString path_;
};

}  // namespace orbanu
