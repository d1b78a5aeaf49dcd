#pragma once
// A menu holds the mouse while it is open, so the button that opened it gets
// no leave event when the mouse goes elsewhere: once the menu closes, the
// button is drawn under the mouse only if the mouse is on it.

#include <QCursor>
#include <QWidget>

namespace orbanu {

inline void LeaveUnlessUnderMouse(QWidget* button) {
  if (button->rect().contains(button->mapFromGlobal(QCursor::pos()))) return;
  button->setAttribute(Qt::WA_UnderMouse, false);
  button->update();
}

}  // namespace orbanu
