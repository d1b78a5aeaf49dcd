/*
 * Section "SnapShot": "Dir" is read with ReadFolder, falling back to DefaultSnapshotFolder, and
 * "Picture" with ReadChoice, limited to four upper-case names.
 */
#include "settings/snapshot_settings.h"

#include "platform/paths.h"

namespace orbanu {
namespace {

const QString kSection = QStringLiteral("SnapShot");

}  // namespace

QString ReadSnapshotFolder(SettingsFile& settings) {
  return settings.ReadFolder(kSection, QStringLiteral("Dir"), DefaultSnapshotFolder());
}

void StoreSnapshotFolder(SettingsFile& settings, const QString& folder) {
  if (IsFolder(folder)) settings.Write(kSection, QStringLiteral("Dir"), folder);
}

QString ReadSnapshotPicture(SettingsFile& settings) {
  // Matching is exact, so a stored "png" is not accepted and "BMP" is written back in its place.
  return settings.ReadChoice(kSection, QStringLiteral("Picture"),
                             {QStringLiteral("BMP"), QStringLiteral("JPG"), QStringLiteral("GIF"),
                              QStringLiteral("PNG")},
                             QStringLiteral("BMP"));
}

void StoreSnapshotPicture(SettingsFile& settings, const QString& picture) {
  settings.Write(kSection, QStringLiteral("Picture"), picture);
}

}  // namespace orbanu
