#include "settings/skin_setting.h"

#include "platform/skins/skin_table.h"

namespace orbanu {

std::optional<int> ReadSkinIndex(SettingsFile& settings) {
  // A missing value reads as empty, which the rule treats like "Error".
  const auto value = settings.Read(StoredSkin::kSection, StoredSkin::kKey);
  const StoredSkin decision = StoredSkin::Interpret(value.value_or(QString()));
  if (decision.writeDefault) StoreSkinIndex(settings, *decision.select);
  return decision.select;
}

void StoreSkinIndex(SettingsFile& settings, int index) {
  settings.Write(StoredSkin::kSection, StoredSkin::kKey, QString::number(index));
}

}  // namespace orbanu
