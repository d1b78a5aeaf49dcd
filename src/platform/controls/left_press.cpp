/*
 * Filters the target's events, emitting Pressed on each left-button press and returning false so
 * the widget still handles it.
 */
#include "platform/controls/left_press.h"

#include <QMouseEvent>
#include <QWidget>

namespace orbanu {

LeftPress::LeftPress(QWidget& target) : QObject(&target) { target.installEventFilter(this); }

bool LeftPress::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    emit Pressed();
  return false;
}

}  // namespace orbanu
