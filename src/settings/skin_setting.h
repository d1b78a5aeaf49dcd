#pragma once
// The stored skin: section "Skin", key "SetSkin", a decimal index 0 to 10.

#include <optional>

#include "settings/settings_file.h"

namespace orbanu {

// "读入皮肤ini": the skin to apply. A missing value stores "0" and gives 0;
// a number outside 0 to 10, or a value that is no number, gives nothing
// (the current skin stays) and is left in the file.
std::optional<int> ReadSkinIndex(SettingsFile& settings);

// "写入皮肤ini".
void StoreSkinIndex(SettingsFile& settings, int index);

}  // namespace orbanu
