#pragma once
// A clip whose picture is stored on its side: 320x180, the upper half red
// and the lower half blue, with a display matrix of a quarter, half or
// three-quarter turn. Where the halves lie in the upright picture is the
// same for the conversion and the preview.

#include <cstddef>
#include <cstdint>
#include <string>

namespace orbanu::test {

std::string TurnedClip(int degrees);

struct UprightHalves {
  int width, height;  // of the upright picture
  // Where the red and the blue half lie, as fractions of width and height.
  double redX, redY, blueX, blueY;
};
UprightHalves UprightHalvesOf(int degrees);

// Whether an RGB image shows the halves where `h` places them.
bool ShowsHalves(const uint8_t* pixels, int width, int height, const UprightHalves& h);

}  // namespace orbanu::test
