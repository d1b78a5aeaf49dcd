#include "player/picture_scaler.h"

#include <algorithm>
#include <cmath>

namespace orbanu {

// Display aspect is the pixel ratio times the sample aspect: 720 x 576 at 16/15 gives 1.333; into
// 1000 x 600, height 750 is too tall, so 600 high and 800 wide.
void FitInto(int width, int height, AVRational sampleAspect, int boxWidth, int boxHeight, int& outWidth,
             int& outHeight) {
  double aspect = height > 0 ? static_cast<double>(width) / height : 1.0;
  if (sampleAspect.num > 0 && sampleAspect.den > 0) aspect *= av_q2d(sampleAspect);
  // A zero height or an unusable aspect falls back to square.
  if (aspect <= 0) aspect = 1.0;
  outWidth = boxWidth;
  outHeight = static_cast<int>(std::lround(boxWidth / aspect));
  if (outHeight > boxHeight) {
    outHeight = boxHeight;
    outWidth = static_cast<int>(std::lround(boxHeight * aspect));
  }
  outWidth = std::max(1, outWidth);
  outHeight = std::max(1, outHeight);
}

std::shared_ptr<RgbImage> PictureScaler::Convert(const AVFrame* frame, int width, int height) {
  if (!frame || frame->width <= 0 || frame->height <= 0 || width <= 0 || height <= 0) return nullptr;
  // Bicubic with accurate rounding and full chroma for exact (snapshot) scalers, bilinear for
  // display.
  const int flags = exact_ ? SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT : SWS_BILINEAR;
  // The cached context is reused while source and target stay the same; release and reset pass
  // ownership through the call.
  context_.reset(sws_getCachedContext(context_.release(), frame->width, frame->height,
                                      static_cast<AVPixelFormat>(frame->format), width, height, AV_PIX_FMT_RGB24,
                                      flags, nullptr, nullptr, nullptr));
  if (!context_) return nullptr;
  auto image = std::make_shared<RgbImage>();
  image->width = width;
  image->height = height;
  // Packed RGB rows with no padding: a stride of width * 3.
  image->pixels.resize(static_cast<size_t>(width) * height * 3);
  uint8_t* dst[4] = {image->pixels.data(), nullptr, nullptr, nullptr};
  int dstStride[4] = {width * 3, 0, 0, 0};
  // A conversion that yields fewer rows than asked gives null, not a partly filled image.
  if (sws_scale(context_.get(), frame->data, frame->linesize, 0, frame->height, dst, dstStride) != height) return nullptr;
  return image;
}

}  // namespace orbanu
