#pragma once
// Turns a skin's theme into what Qt draws with: a style sheet for the
// controls the windows use and a palette for whatever the sheet leaves to
// the style (custom-painted controls, message boxes).

#include <QPalette>
#include <QString>

#include "platform/skins/skin_theme.h"

namespace orbanu {

class SkinStyle {
 public:
  static QString StyleSheet(const SkinTheme& theme);
  static QPalette Palette(const SkinTheme& theme);
};

}  // namespace orbanu
