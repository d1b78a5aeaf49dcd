#pragma once
// One task's live preview window: the picture scaled into a small tool
// window that stays on top of the others.

#include <QImage>
#include <QWidget>
#include <functional>

namespace orbanu {

class LivePreviewWindow : public QWidget {
  Q_OBJECT

 public:
  explicit LivePreviewWindow(int taskIndex, QWidget* parent = nullptr);

  void SetImage(QImage image);
  const QImage& Image() const { return image_; }
  // Called when the user closes the window.
  std::function<void()> OnClosedByUser;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QImage image_;
};

}  // namespace orbanu
