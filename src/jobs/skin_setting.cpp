/*
 * Reads and stores the skin index as text under Skin/SetSkin in a settings file.
 */
#include "jobs/skin_setting.h"

namespace orbanu {
namespace {

const QString kSection = QStringLiteral("Skin");
const QString kKey = QStringLiteral("SetSkin");

}  // namespace

std::optional<int> ReadSkinIndex(SettingsFile& settings) {
  const auto value = settings.Read(kSection, kKey);
  // A missing key is written as "0" and read as index 0.
  if (!value) {
    settings.Write(kSection, kKey, QStringLiteral("0"));
    return 0;
  }
  bool number = false;
  const int index = value->toInt(&number, 10);
  // Non-numeric or out-of-range text gives nothing and stays stored unchanged.
  if (!number || index < 0 || index >= kSkinCount) return std::nullopt;
  return index;
}

void StoreSkinIndex(SettingsFile& settings, int index) {
  settings.Write(kSection, kKey, QString::number(index));
}

}  // namespace orbanu
