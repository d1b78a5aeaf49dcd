/*
 * Works out window positions against a screen's available area: centring a frame, snapping near
 * edges, and choosing the screen a window is on.
 */
#include "app/dialogs/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

namespace orbanu {

QPoint WindowPlacement::CentreOf(const QSize& size, const QRect& desktop) {
  // Integer halving: a 300-wide frame on a desktop from x 0 to 1919 lands at x 810. A frame wider
  // than the desktop gets a left edge before the desktop's.
  return QPoint(desktop.left() + (desktop.width() - size.width()) / 2,
                desktop.top() + (desktop.height() - size.height()) / 2);
}

QPoint WindowPlacement::Snapped(const QRect& frame, const QRect& desktop, int distance) {
  QPoint at = frame.topLeft();
  // Left and top win over right and bottom when a frame is near both.
  if (std::abs(frame.left() - desktop.left()) <= distance)
    at.setX(desktop.left());
  else if (std::abs(frame.right() - desktop.right()) <= distance)
    at.setX(desktop.right() - frame.width() + 1);
  if (std::abs(frame.top() - desktop.top()) <= distance)
    at.setY(desktop.top());
  else if (std::abs(frame.bottom() - desktop.bottom()) <= distance)
    at.setY(desktop.bottom() - frame.height() + 1);
  return at;
}

QRect WindowPlacement::Desktop(const QWidget& window) {
  // Falls back to the primary screen, and to an empty rectangle when there is no screen at all.
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void WindowPlacement::CentreOnDesktop(QWidget& window) {
  window.move(CentreOf(window.frameGeometry().size(), Desktop(window)));
}

}  // namespace orbanu
