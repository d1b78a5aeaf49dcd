#pragma once
// Style sheets take images only from files, so the few small marks the
// skins need (the combo box arrow, the check mark) are drawn here in the
// skin's colours and kept as files in a folder of this process that is
// removed when the program ends.

#include <QColor>
#include <QString>

namespace orbanu {

class SkinImages {
 public:
  // Paths to use in a style sheet's url(); empty when no file could be
  // written (the control then shows without its mark).
  static QString DownArrow(const QColor& colour);
  static QString CheckMark(const QColor& colour);
};

}  // namespace orbanu
