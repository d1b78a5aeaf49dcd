/*
 * Reads the stream's display matrix and turns its rotation, rounded to whole degrees, into ffmpeg
 * filter text plus a flag for swapped sides. With no matrix the result stays empty and unswapped.
 */
#include "media/upright.h"

#include <cmath>
#include <cstdio>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/display.h>
}

namespace orbanu {

Upright UprightOf(const AVStream* stream) {
  Upright up;
  const auto* m = reinterpret_cast<const int32_t*>(
      av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
  if (!m) return up;
  // Clockwise degrees in [0, 360).
  double theta = -std::round(av_display_rotation_get(m));
  // Folds the angle into [0, 360): for -90, floor(-0.2475) = -1, which gives 270.
  theta -= 360 * std::floor(theta / 360 + 0.9 / 360);
  if (std::fabs(theta - 90) < 1.0) {
    up.filters = m[3] > 0 ? "transpose=cclock_flip" : "transpose=clock";
    up.swapsSides = true;
  } else if (std::fabs(theta - 180) < 1.0) {
    if (m[0] < 0) up.filters = "hflip";
    if (m[4] < 0) up.filters += up.filters.empty() ? "vflip" : ",vflip";
  } else if (std::fabs(theta - 270) < 1.0) {
    up.filters = m[3] < 0 ? "transpose=clock_flip" : "transpose=cclock";
    up.swapsSides = true;
  } else if (std::fabs(theta) > 1.0) {
    // An angle that is not a quarter turn goes to rotate, whose expression converts theta's
    // degrees to radians.
    char buf[64];
    std::snprintf(buf, sizeof buf, "rotate=%f*PI/180", theta);
    up.filters = buf;
  } else if (m[4] < 0) {
    up.filters = "vflip";
  }
  return up;
}

}  // namespace orbanu
