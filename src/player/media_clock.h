#pragma once
// The playback clock: a position in microseconds that runs with the wall
// clock while playing and stands still while paused. The audio output sets
// it from the samples it plays; without sound the pictures set it.

#include <cstdint>
#include <mutex>

namespace orbanu {

int64_t MonotonicMicros();

class MediaClock {
 public:
  // Position `pts` now, for the seek `serial`.
  void Set(int64_t pts, int serial);
  // Forgets the position until the first picture or sound of `serial`.
  void Reset(int serial);
  // Whether the clock holds a position of `serial`.
  bool IsSet(int serial) const;
  int64_t Now() const;
  void SetPaused(bool paused);

 private:
  mutable std::mutex mutex_;
  int64_t pts_ = 0;
  int64_t setAt_ = 0;
  int serial_ = -1;
  bool set_ = false;
  bool paused_ = false;
};

}  // namespace orbanu
