/*
 * Makes a 320x180 clip of a red band over a blue one and copies it with a rotation tag;
 * UprightHalvesOf tells where the bands must appear once the turn is applied, and ShowsHalves
 * checks one pixel in each.
 */
#include "support/turned_clip.h"

#include <cstdint>

#include "support/colour_bands.h"
#include "support/test_media.h"

namespace orbanu::test {

std::string TurnedClip(int degrees) {
  const std::string stored = MakeClipFromArgs(
      "red-over-blue.mp4",
      "-filter_complex 'color=c=red:s=320x90:r=25:d=1[a];color=c=blue:s=320x90:r=25:d=1[b];[a][b]vstack' "
      "-c:v mpeg4 -q:v 2 -pix_fmt yuv420p");
  // The matrix survives only a copy of the stream.
  return MakeClipFromArgs("turned-" + std::to_string(degrees) + ".mp4",
                          "-i '" + stored + "' -c copy -metadata:s:v:0 rotate=" + std::to_string(degrees));
}

UprightHalves UprightHalvesOf(int degrees) {
  // The muxer's "rotate=90" is a quarter turn counterclockwise: red left.
  switch (degrees) {
    case 90: return {180, 320, 0.1, 0.5, 0.9, 0.5};
    case 180: return {320, 180, 0.5, 0.9, 0.5, 0.1};
    case 270: return {180, 320, 0.9, 0.5, 0.1, 0.5};
    // Any other angle, 0 included, gives the stored layout, red above.
    default: return {320, 180, 0.5, 0.1, 0.5, 0.9};
  }
}

bool ShowsHalves(const uint8_t* pixels, int width, int height, const UprightHalves& h) {
  const auto at = [&](double fx, double fy) {
    // Fractions truncate, and rows are read as tightly packed 3-byte pixels: at 180x320, (0.1,
    // 0.5) reads x 18, y 160.
    const int x = static_cast<int>(fx * width), y = static_cast<int>(fy * height);
    return pixels + (static_cast<size_t>(y) * width + x) * 3;
  };
  return PixelIs(at(h.redX, h.redY), Band::Red) && PixelIs(at(h.blueX, h.blueY), Band::Blue);
}

}  // namespace orbanu::test
