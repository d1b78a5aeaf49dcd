#pragma once
// Reduces a picture to the palette of at most 256 colours that GIF carries.
// A picture of 256 colours or fewer keeps every colour exactly; a picture of
// more gets a palette made for it: median cut over its colours weighted by
// how many pixels show them, then a few rounds that move each entry to the
// mean of the colours nearest to it.

#include <array>
#include <cstdint>
#include <vector>

#include "player/player_types.h"

namespace orbanu {

struct PalettedPicture {
  std::vector<std::array<uint8_t, 3>> palette;  // 1 to 256 colours
  std::vector<uint8_t> indexes;                 // one per pixel, row by row
};

PalettedPicture ToPalette(const RgbImage& picture);

}  // namespace orbanu
