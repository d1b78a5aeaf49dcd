#pragma once
// One task's live preview window: the picture scaled into a small tool
// window that stays on top of the others.

#include <QImage>
#include <QWidget>

namespace orbanu {

class LivePreviewWindow : public QWidget {
  Q_OBJECT

 public:
  explicit LivePreviewWindow(int taskIndex, QWidget* parent = nullptr);

  void SetImage(QImage image);
  const QImage& Image() const { return image_; }

 signals:
  void ClosedByUser();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QImage image_;
};

}  // namespace orbanu
