#pragma once
// The job list's view: a table whose Click fires once the view has handled
// the mouse release, so that it sees the selection the click left (none
// after a click on an empty part of the list).

#include <QMouseEvent>
#include <QTableView>

namespace orbanu {

class TbsSkinListView : public QTableView {
  Q_OBJECT
 public:
  explicit TbsSkinListView(QWidget* parent = nullptr) : QTableView(parent) {}

 signals:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    QTableView::mouseReleaseEvent(event);
    emit Click();
  }
};

}  // namespace orbanu
