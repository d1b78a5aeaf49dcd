#pragma once
// The colours and shapes of one skin. The style sheet and the palette of a
// skin are derived from these few values, so every skin styles the same set
// of controls and only its look differs.

#include <QColor>

namespace orbanu {

struct SkinTheme {
  QColor window;       // window background
  QColor panel;        // group boxes and tab pages
  QColor text;         // text on window and panels
  QColor base;         // lists, edits, menus
  QColor baseText;     // text on base
  QColor accent;       // selection, slider fill, hover frames
  QColor accentText;   // text on accent
  QColor chromeTop;    // menu bar, tool bar, status bar, headers, tabs
  QColor chromeBottom;
  QColor chromeText;
  QColor buttonTop;    // push buttons, combo boxes, slider handle
  QColor buttonBottom;
  QColor buttonText;
  QColor border;
  int radius = 3;      // corner radius in pixels
  bool glossy = true;  // two-tone sheen instead of a plain gradient
  bool dark = false;   // light text on dark surfaces

  // The theme of skin `index` (0 to 10), from the skin's row of the skin
  // table; the built-in skin's outside.
  static const SkinTheme& At(int index);
};

}  // namespace orbanu
