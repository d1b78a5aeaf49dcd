/*
 * Holds a position with the monotonic time at which it was set; Now adds the time since then
 * unless paused, and every member works under one mutex.
 */
#include "player/media_clock.h"

#include <chrono>

namespace orbanu {

int64_t MonotonicMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void MediaClock::Set(int64_t pts, int serial) {
  std::lock_guard lock(mutex_);
  pts_ = pts;
  setAt_ = MonotonicMicros();
  serial_ = serial;
  set_ = true;
}

void MediaClock::Reset(int serial) {
  std::lock_guard lock(mutex_);
  serial_ = serial;
  set_ = false;
}

bool MediaClock::IsSet(int serial) const {
  std::lock_guard lock(mutex_);
  return set_ && serial_ == serial;
}

int64_t MediaClock::Now() const {
  std::lock_guard lock(mutex_);
  // For example, after Set(5000000, s), Now reads 5200000 once 200000 µs have passed.
  return paused_ ? pts_ : pts_ + (MonotonicMicros() - setAt_);
}

void MediaClock::SetPaused(bool paused) {
  std::lock_guard lock(mutex_);
  if (paused == paused_) return;
  const int64_t now = MonotonicMicros();
  // Pausing folds the elapsed time into pts_; resetting setAt_ on resume keeps the paused time out
  // of Now.
  if (paused) pts_ += now - setAt_;  // freeze where it is
  setAt_ = now;
  paused_ = paused;
}

}  // namespace orbanu
