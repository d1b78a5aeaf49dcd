#pragma once
// A left mouse press or release on a widget, as the window system sends it.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace orbanu::test {

inline void SendMouse(QWidget& widget, QEvent::Type type, QPoint at) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}

}  // namespace orbanu::test
