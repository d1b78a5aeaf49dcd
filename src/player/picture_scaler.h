#pragma once
// Turns decoded pictures into RGB images: fitted into the screen size for
// showing, or at the video's own size for snapshots.

#include <memory>

#include "media/ff_handles.h"
#include "player/player_types.h"

namespace orbanu {

// The largest size with the picture's display aspect that fits into
// boxWidth x boxHeight (at least 1 x 1).
void FitInto(int width, int height, AVRational sampleAspect, int boxWidth, int boxHeight, int& outWidth,
             int& outHeight);

class PictureScaler {
 public:
  // `exact` trades speed for accurate colours (snapshots).
  explicit PictureScaler(bool exact) : exact_(exact) {}
  // Null when the picture cannot be converted.
  std::shared_ptr<RgbImage> Convert(const AVFrame* frame, int width, int height);

 private:
  bool exact_;
  ff::SwsPtr context_;
};

}  // namespace orbanu
