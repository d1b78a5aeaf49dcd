#pragma once
// The preview's video area: black, with the player's latest picture drawn
// in its middle. The player hands pictures over from its own thread; the
// panel keeps the latest and repaints on the GUI thread.

#include <QFrame>

#include <atomic>
#include <memory>
#include <mutex>

#include "player/player_types.h"

namespace orbanu {

class VideoPanel : public QFrame, public IVideoSink {
 public:
  explicit VideoPanel(QWidget* parent = nullptr);

  void Present(std::shared_ptr<const RgbImage> picture) override;
  void ClientSize(int& width, int& height) const override;

  // Back to black (the player stopped).
  void Clear();
  // The picture on show, or null when black.
  std::shared_ptr<const RgbImage> Shown() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const RgbImage> picture_;
  std::atomic<bool> repaintQueued_{false};
};

}  // namespace orbanu
