#pragma once
// A small RGB copy of a converted picture for the live preview windows.

#include <cstdint>
#include <memory>
#include <vector>

#include "media/ff_handles.h"

namespace orbanu {

struct PreviewImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // RGB24, rows of width * 3 bytes
};

class PreviewGrabber {
 public:
  // Largest edge of the copy; the picture keeps its display aspect.
  static constexpr int kMaxEdge = 320;
  bool Grab(const AVFrame* frame, PreviewImage& out);

 private:
  SwsContext* sws_ = nullptr;  // owned through holder_
  ff::SwsPtr holder_;
};

}  // namespace orbanu
