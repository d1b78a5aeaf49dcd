#pragma once
// A settings file in the ini format, read and written with the rules of the
// desktop's profile-string service: section and key names compare without
// regard to case, values are trimmed and a value in a pair of like quotes
// reads without them (a value that would not read back as written, with
// spaces at an end, is written so quoted), a new section goes to the end of the
// file and a new key to the end of its section, an existing key is changed
// in place and every other line is kept as it is. Every read sees the file
// as it is now and every write reaches it at once. The object keeps what it
// parsed: while the file stays the same file with the same size and change
// times nothing is read; otherwise the bytes are read and parsed again only
// when they differ, and its own writes update what they changed. So a large
// file is parsed once, not once per value or per write. Text is UTF-8.

#include <QString>

#include <memory>

namespace orbanu {

class IniFile {
 public:
  explicit IniFile(QString path);
  ~IniFile();
  IniFile(IniFile&&) noexcept;
  IniFile& operator=(IniFile&&) noexcept;

  const QString& Path() const { return path_; }

  // The value of `key` in `section`, or `fallback` when the file, the
  // section or the key is missing or the file cannot be read.
  QString ReadString(const QString& section, const QString& key, const QString& fallback) const;

  // Writes `value`, creating the file, the section or the key as needed.
  // Writers of one file, also in other programs, take turns, and each
  // starts from what the one before it wrote. False when the file cannot be
  // read back or written completely (no permission, no room); the file is
  // then left byte for byte as it was.
  bool WriteString(const QString& section, const QString& key, const QString& value);

 private:
  struct Cache;

  QString path_;
  std::unique_ptr<Cache> cache_;
};

}  // namespace orbanu
