#pragma once
// One panel of the status bar: a caption that the last writer owns. A
// caption wider than the panel ends in an ellipsis and shows whole as the
// panel's tool tip.

#include <QLabel>

namespace orbanu {

class TbsSkinStatusPanel : public QLabel {
  Q_OBJECT
 public:
  explicit TbsSkinStatusPanel(QWidget* parent = nullptr) : QLabel(parent) {}
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  // The panel's width that shows `caption` whole.
  int WholeWidth(const QString& caption) const;
  // Fits the caption to the panel's width now: a hidden panel hears of no
  // resize until it shows.
  void Fit();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QString caption_;
};

}  // namespace orbanu
