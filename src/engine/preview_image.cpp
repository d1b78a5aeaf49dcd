/*
 * Scales a decoded picture to an RGB24 copy whose longer displayed edge is at most kMaxEdge,
 * widening it by the sample aspect, and reuses one scaler context across calls.
 */
#include "engine/preview_image.h"

#include <algorithm>

namespace orbanu {

bool PreviewGrabber::Grab(const AVFrame* frame, PreviewImage& out) {
  if (!frame || frame->width <= 0 || frame->height <= 0) return false;
  double displayW = frame->width;
  if (frame->sample_aspect_ratio.num > 0 && frame->sample_aspect_ratio.den > 0)
    displayW *= av_q2d(frame->sample_aspect_ratio);
  const double scale = std::min(1.0, kMaxEdge / std::max(displayW, static_cast<double>(frame->height)));
  // Sides round down to even and stay at least 2: a 1000x562 picture scales by 0.32 to 320x178
  // (179.84 becomes 178).
  const int w = std::max(2, static_cast<int>(displayW * scale) & ~1);
  const int h = std::max(2, static_cast<int>(frame->height * scale) & ~1);
  // sws_getCachedContext reuses or frees the old context, so holder_ gives it up first and then
  // owns whatever comes back.
  sws_ = sws_getCachedContext(holder_.release(), frame->width, frame->height,
                              static_cast<AVPixelFormat>(frame->format), w, h, AV_PIX_FMT_RGB24, SWS_BILINEAR,
                              nullptr, nullptr, nullptr);
  holder_.reset(sws_);
  if (!sws_) return false;
  out.width = w;
  out.height = h;
  out.rgb.resize(static_cast<size_t>(w) * h * 3);
  uint8_t* dst[4] = {out.rgb.data(), nullptr, nullptr, nullptr};
  int dstStride[4] = {w * 3, 0, 0, 0};
  sws_scale(sws_, frame->data, frame->linesize, 0, frame->height, dst, dstStride);
  return true;
}

}  // namespace orbanu
