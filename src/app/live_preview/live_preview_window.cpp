/*
 * Shows one task's picture in a tool window that stays on top and does not take focus when shown,
 * painted scaled to fit and centred on black. SetImage resizes the window only when the picture
 * size changes.
 */
#include "app/live_preview/live_preview_window.h"

#include <QCloseEvent>
#include <QPainter>

namespace orbanu {

LivePreviewWindow::LivePreviewWindow(int taskIndex, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("实时视频预览 %1").arg(taskIndex + 1));
  setAttribute(Qt::WA_ShowWithoutActivating);
  resize(320, 240);
}

void LivePreviewWindow::SetImage(QImage image) {
  const bool resized = image.size() != image_.size();
  image_ = std::move(image);
  if (resized) resize(image_.size());
  update();
}

void LivePreviewWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (image_.isNull()) return;
  const QSize fitted = image_.size().scaled(size(), Qt::KeepAspectRatio);
  const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
  painter.drawImage(target, image_);
}

void LivePreviewWindow::closeEvent(QCloseEvent* event) {
  // Only closes from the window system count as the user's; close() called from code emits
  // nothing.
  if (event->spontaneous()) emit ClosedByUser();
  QWidget::closeEvent(event);
}

}  // namespace orbanu
