#pragma once
// The settings file "option.ini" as every reader uses it: a value that is
// absent, empty or "Error" counts as missing; a missing value, or one outside
// its key's set, is replaced by the key's default, which is written back at
// once; a value that counts as present is never rewritten by a reader.
//
// A file that cannot be written does not stop the program: what could not be
// written (a default or the user's choice) holds in memory for the run, read
// back in place of the file's value, and whoever shows messages hears of it
// once per run.

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace orbanu {

class IniFile;

class SettingsFile : public QObject {
  Q_OBJECT

 public:
  explicit SettingsFile(QString path);
  ~SettingsFile() override;

  const QString& Path() const { return path_; }
  bool Exists() const;

  // The stored value (or the one held for the run), or nothing when it
  // counts as missing.
  std::optional<QString> Read(const QString& section, const QString& key) const;
  // Writes at once; false when the file cannot be written, and the value is
  // then held for the run.
  bool Write(const QString& section, const QString& key, const QString& value);

  // A key with a fixed set of values: the stored one when it is in `allowed`,
  // otherwise `fallback`, written back.
  QString ReadChoice(const QString& section, const QString& key, const QStringList& allowed,
                     const QString& fallback);
  // A folder key: a stored absolute path is used as it is (the folder is
  // created when absent, the value not rewritten); otherwise
  // `defaultFolder` is created and written back.
  QString ReadFolder(const QString& section, const QString& key, const QString& defaultFolder);


 signals:
  // The first failed write of the run, with the file's path.
  void FirstWriteFailed(const QString& path);

 private:
  QString path_;
  std::unique_ptr<IniFile> ini_;  // read once per change of the file
  bool writeFailed_ = false;
  // Values the file did not take, by case-folded section and key.
  QHash<QString, QString> held_;
};

// The text of the one message about a settings file that cannot be written:
// an existing file's values are used all the same, where none exists the
// defaults are.
QString SettingsWriteFailedText(const QString& path, bool fileExists);

}  // namespace orbanu
