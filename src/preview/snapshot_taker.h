#pragma once
// The snapshot button's work: read the folder and the type from the
// settings file (which writes their defaults back when missing), then save
// the picture, when there is one, under the first free numbered name.

#include <QString>

#include "player/player_types.h"

namespace orbanu {

class SettingsFile;

struct SnapshotOutcome {
  QString type;   // the type read: the menu checks it
  QString path;   // the file written; empty when nothing was written
  QString error;  // the message for the user when saving failed
};

SnapshotOutcome TakeSnapshot(SettingsFile& settings, const RgbImage& picture, const QString& inputPath);

// Writes the picture as `type` into the open file `fd` and closes it. False
// with the reason in the user's words.
bool WriteSnapshotFile(int fd, const RgbImage& picture, const QString& type, QString& reason);

// "无法保存快照“<file>”：<reason>"
QString SnapshotFailedText(const QString& path, const QString& reason);

}  // namespace orbanu
