#pragma once
// A small panel with one of each kind of skinned control (menu bar, tool
// bar, list with header, tabs, group box, slider, buttons, status bar) that
// shows a skin by itself, whatever skin the application has.

#include <QFrame>

class QStatusBar;

namespace orbanu {

class SkinSamplePanel : public QFrame {
  Q_OBJECT
 public:
  explicit SkinSamplePanel(QWidget* parent = nullptr);

  // Draws the panel in skin `index`; outside the table nothing changes.
  void ShowSkin(int index);
  int ShownSkin() const { return shown_; }

 private:
  QWidget* MakeTopBars();
  QWidget* MakeBody();
  QWidget* MakeTabs();
  QWidget* MakeRunRow();

  int shown_ = -1;
};

}  // namespace orbanu
