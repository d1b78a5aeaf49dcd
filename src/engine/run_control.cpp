/*
 * Each method takes the one mutex, so pause, stop and the count of sleepers change together; only
 * Resume and Stop notify, as only they can end a sleep.
 */
#include "engine/run_control.h"

namespace orbanu {

void RunControl::Reset() {
  std::lock_guard lock(mutex_);
  paused_ = false;
  stopped_ = false;
}

void RunControl::Pause() {
  std::lock_guard lock(mutex_);
  paused_ = true;
}

void RunControl::Resume() {
  {
    std::lock_guard lock(mutex_);
    paused_ = false;
  }
  changed_.notify_all();
}

void RunControl::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  changed_.notify_all();
}

bool RunControl::Stopped() const {
  std::lock_guard lock(mutex_);
  return stopped_;
}

int RunControl::Held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

bool RunControl::WaitWhilePaused(Duration& pausedFor) {
  std::unique_lock lock(mutex_);
  if (paused_ && !stopped_) {
    const auto from = std::chrono::steady_clock::now();
    ++held_;
    // The predicate is checked again on each wake, so a spurious wake sleeps on, and Stop ends the
    // sleep even while still paused.
    changed_.wait(lock, [this] { return !paused_ || stopped_; });
    --held_;
    pausedFor += std::chrono::steady_clock::now() - from;
  }
  return !stopped_;
}

}  // namespace orbanu
