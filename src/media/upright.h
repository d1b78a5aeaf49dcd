#pragma once
// Turning a picture upright from its stream's display matrix, as the ffmpeg
// tool's autorotation does, so outputs play the right way up without one.

#include <string>

struct AVStream;

namespace orbanu {

struct Upright {
  std::string filters;      // e.g. "transpose=clock"; empty when upright
  bool swapsSides = false;  // a quarter turn: width and height trade places
};

Upright UprightOf(const AVStream* stream);

}  // namespace orbanu
