#pragma once
// A left mouse press on a widget, as a signal, for a widget that has none
// of its own (a button shows its menu on the press, not the click). The
// widget owns this and keeps its own handling of the press.

#include <QObject>

class QWidget;

namespace orbanu {

class LeftPress : public QObject {
  Q_OBJECT

 public:
  explicit LeftPress(QWidget& target);

 signals:
  void Pressed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orbanu
