/*
 * Wraps an IniFile with the rules every reader relies on. Read treats empty and "Error" as missing
 * and looks in held_ before the file. held_ keeps the values the file refused, keyed without
 * regard to case, and an entry is dropped once a later write of the same key succeeds. Only the
 * first failed write of an object emits FirstWriteFailed.
 */
#include "settings/settings_file.h"

#include <QFileInfo>

#include "platform/ini/ini_file.h"
#include "platform/paths.h"

namespace orbanu {
namespace {

// Passed as the ini default, so an absent key and one stored as "Error" look the same to Read.
const QString kMissing = QStringLiteral("Error");

// Names compare as the file's do: without regard to case.
QString HeldKey(const QString& section, const QString& key) {
  // For example, ("SnapShot", "Dir") and ("snapshot", "DIR") both give "snapshot\ndir".
  return section.toCaseFolded() + u'\n' + key.toCaseFolded();
}

}  // namespace

QString SettingsWriteFailedText(const QString& path, bool fileExists) {
  if (fileExists)
    return QStringLiteral("无法写入设置文件“%1”。本次运行使用其中保存的设置；设置的更改在本次运行中有效，但不会被保存。").arg(path);
  return QStringLiteral("无法写入设置文件“%1”。本次运行使用默认设置；设置的更改在本次运行中有效，但不会被保存。").arg(path);
}

SettingsFile::SettingsFile(QString path) : path_(std::move(path)), ini_(std::make_unique<IniFile>(path_)) {}
SettingsFile::~SettingsFile() = default;

bool SettingsFile::Exists() const { return QFileInfo(path_).isFile(); }

std::optional<QString> SettingsFile::Read(const QString& section, const QString& key) const {
  const auto held = held_.constFind(HeldKey(section, key));
  const QString value = held != held_.cend() ? *held : ini_->ReadString(section, key, kMissing);
  if (value.isEmpty() || value == kMissing) return std::nullopt;
  return value;
}

bool SettingsFile::Write(const QString& section, const QString& key, const QString& value) {
  if (ini_->WriteString(section, key, value)) {
    held_.remove(HeldKey(section, key));
    return true;
  }
  held_.insert(HeldKey(section, key), value);
  if (!writeFailed_) {
    writeFailed_ = true;
    emit FirstWriteFailed(path_);
  }
  return false;
}

QString SettingsFile::ReadChoice(const QString& section, const QString& key,
                                 const QStringList& allowed, const QString& fallback) {
  const auto value = Read(section, key);
  if (value && allowed.contains(*value)) return *value;
  // When this write fails, the fallback is held in memory, so later reads of the key return it.
  Write(section, key, fallback);
  return fallback;
}

QString SettingsFile::ReadFolder(const QString& section, const QString& key,
                                 const QString& defaultFolder) {
  const auto value = Read(section, key);
  if (value && IsUsableFolderValue(*value)) {
    // Used whether or not it can be created; later use reports the failure.
    EnsureFolder(*value);
    return *value;
  }
  EnsureFolder(defaultFolder);
  Write(section, key, defaultFolder);
  return defaultFolder;
}

}  // namespace orbanu
