#pragma once
// Where windows go on the desktop: centred, and drawn to a screen edge when
// dragged close to it.

#include <QPoint>
#include <QRect>

class QWidget;

namespace orbanu {

class WindowPlacement {
 public:
  // Top-left corner that centres a frame of `size` on `desktop`.
  static QPoint CentreOf(const QSize& size, const QRect& desktop);
  // Top-left corner of `frame` after snapping each of its edges that lies
  // within `distance` pixels of the same edge of `desktop` onto that edge.
  static QPoint Snapped(const QRect& frame, const QRect& desktop, int distance);
  // Moves a top-level window to the centre of the desktop it is on (the
  // primary screen's work area).
  static void CentreOnDesktop(QWidget& window);
  static QRect Desktop(const QWidget& window);
};

}  // namespace orbanu
