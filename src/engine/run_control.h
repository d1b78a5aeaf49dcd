#pragma once
// Pause and stop of a run, shared by its workers. A paused worker sleeps on
// a condition variable; Stop wakes it so that it can end.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace orbanu {

class RunControl {
 public:
  using Duration = std::chrono::steady_clock::duration;

  void Reset();
  void Pause();
  void Resume();
  void Stop();
  bool Stopped() const;
  // Returns at once unless paused; then sleeps until Resume or Stop. Adds
  // the time slept to `pausedFor`. False once stopped.
  bool WaitWhilePaused(Duration& pausedFor);
  // Threads now asleep in WaitWhilePaused: shows that a pause has taken hold.
  int Held() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool paused_ = false;
  bool stopped_ = false;
  int held_ = 0;
};

}  // namespace orbanu
