#pragma once
// What the preview player hands out: its play states, pictures as RGB
// images, and the sink that shows them.

#include <cstdint>
#include <memory>
#include <vector>

namespace orbanu {

// In this order; the log shows them by ordinal.
enum class TPlayState { psPlay, psPause, psResume, psStep, psStop, psEnd };
const char* PlayStateName(TPlayState state);

// Seek flags; every seek lands on its target, so sfAny changes nothing.
enum TSeekFlag : unsigned { sfAny = 1u << 0 };
using TSeekFlags = unsigned;

// 24-bit RGB, rows of width * 3 bytes without padding.
struct RgbImage {
  int width = 0;
  int height = 0;
  int64_t pts = -1;  // microseconds from the start of the file; -1 unknown
  std::vector<uint8_t> pixels;
  bool Empty() const { return width <= 0 || height <= 0; }
};

// Where the player shows its pictures. Present is called on a player thread
// (and once on the opening thread for the first picture); it must not block
// on the thread that owns the sink.
class IVideoSink {
 public:
  virtual ~IVideoSink() = default;
  virtual void Present(std::shared_ptr<const RgbImage> picture) = 0;
  // The size to show pictures at when the open did not say one.
  virtual void ClientSize(int& width, int& height) const = 0;
};

}  // namespace orbanu
