#pragma once
// Style sheets take images only from files, so the few small marks the
// skins need (the combo box arrow, the check mark) are drawn here in the
// skin's colours and kept as files in a folder of this process under the
// user's runtime folder: <runtime>/orbanu-skin-images/<process id>. The
// process removes its folder when it ends; the first mark a process draws
// also removes the folders of processes that no longer run, so a program
// that was killed leaves nothing behind past the next start.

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
