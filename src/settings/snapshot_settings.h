#pragma once
// The section "SnapShot" of the settings file: the snapshot folder ("Dir")
// and the picture type ("Picture"), read with the same repairs as every key.

#include <QString>

#include "settings/settings_file.h"

namespace orbanu {

// The stored folder, created when absent; the default snapshot folder,
// created and stored, when none is stored.
QString ReadSnapshotFolder(SettingsFile& settings);
// Stores `folder` when it is an existing folder.
void StoreSnapshotFolder(SettingsFile& settings, const QString& folder);

// "BMP", "JPG", "GIF" or "PNG"; anything else stores and gives "BMP".
QString ReadSnapshotPicture(SettingsFile& settings);
void StoreSnapshotPicture(SettingsFile& settings, const QString& picture);

}  // namespace orbanu
