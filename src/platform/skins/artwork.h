#pragma once
// The program's own pictures, drawn in code so that no image files ship:
// tool-bar and control-group buttons, the product logo and the splash
// picture. Every picture is drawn on a 64-unit grid (or its own design size)
// and scaled, so any requested size is sharp.

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace orbanu {

enum class ToolIcon {
  Add,       // tool bar: add files (drops down the add menu)
  Delete,    // tool bar and Delete group
  Clear,     // tool bar and Clear group
  Skin,      // tool bar: skin dialog
  WebSite,   // tool bar: the maker's web site
  Options,   // tool bar: Options dialog (the button is invisible)
  Start,     // "开始转换"
  Stop,      // "停止"
  Pause,     // "暂停"
  Resume,    // "继续"
  Rename,    // Rename group
  MoveUp,    // list button "上移"
  MoveDown,  // list button "下移"
};

class Artwork {
 public:
  // A square button picture; `enabled` false gives the greyed look that the
  // control groups show while switched off.
  static QPixmap ToolPicture(ToolIcon id, bool enabled = true, int size = 64);
  // The product logo (phone with a film strip), square.
  static QPixmap Logo(int size = 128);
  // The program's icon, for every window and the task bar: the logo at the
  // sizes desktops ask for.
  static QIcon ProgramIcon();
  // The splash picture with the product's title and logo.
  static QPixmap Splash(const QString& title, QSize size = QSize(520, 340));
  // The job list's placeholder: the three steps of use.
  static QPixmap UsageSteps(QSize size = QSize(574, 228));
};

}  // namespace orbanu
