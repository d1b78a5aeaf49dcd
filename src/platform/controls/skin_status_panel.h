#pragma once
// One panel of the status bar: a caption that the last writer owns.

#include <QLabel>

namespace orbanu {

class TbsSkinStatusPanel : public QLabel {
  Q_OBJECT
 public:
  explicit TbsSkinStatusPanel(QWidget* parent = nullptr) : QLabel(parent) {}
  QString Caption() const { return text(); }
  void SetCaption(const QString& caption) { setText(caption); }
};

}  // namespace orbanu
