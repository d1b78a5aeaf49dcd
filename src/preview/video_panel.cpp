/*
 * Shows the player's latest picture, centred at its own size on black. Present, called from the
 * player's thread, swaps the shared picture under the mutex and queues at most one repaint onto
 * the panel's thread. paintEvent takes the picture through Shown under the same lock, so a picture
 * stays alive while it is drawn. Clear drops it, and the next paint is all black.
 */
#include "preview/video_panel.h"

#include <QImage>
#include <QPainter>

namespace orbanu {

VideoPanel::VideoPanel(QWidget* parent) : QFrame(parent) {
  // Each paint fills the whole rect with black before drawing, so nothing of the old contents
  // shows through.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void VideoPanel::Present(std::shared_ptr<const RgbImage> picture) {
  {
    std::lock_guard lock(mutex_);
    picture_ = std::move(picture);
  }
  // One repaint request at a time; a newer picture rides on the queued one.
  if (repaintQueued_.exchange(true)) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // The flag is cleared before update, so a picture presented after this point queues a
        // fresh request.
        repaintQueued_ = false;
        update();
      },
      Qt::QueuedConnection);
}

void VideoPanel::ClientSize(int& width, int& height) const {
  width = contentsRect().width();
  height = contentsRect().height();
}

void VideoPanel::Clear() {
  {
    std::lock_guard lock(mutex_);
    picture_.reset();
  }
  update();
}

std::shared_ptr<const RgbImage> VideoPanel::Shown() const {
  std::lock_guard lock(mutex_);
  return picture_;
}

void VideoPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  const std::shared_ptr<const RgbImage> picture = Shown();
  if (!picture || picture->Empty()) return;
  const QImage image(picture->pixels.data(), picture->width, picture->height, picture->width * 3,
                     QImage::Format_RGB888);
  const QRect area = contentsRect();
  // For example, a 640-wide area and a 320-wide picture give x = area.x() + 160; a picture larger
  // than the area gets a negative offset and is cut on both sides.
  const QRect target(area.x() + (area.width() - picture->width) / 2, area.y() + (area.height() - picture->height) / 2,
                     picture->width, picture->height);
  painter.drawImage(target, image);
}

}  // namespace orbanu
