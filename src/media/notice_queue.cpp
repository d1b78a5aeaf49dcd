/*
 * Hands notices from any thread to a draining thread in posting order: Post appends under the
 * mutex, then signals posted_ and calls the wakeup.
 */
#include "media/notice_queue.h"

namespace orbanu {

void NoticeQueue::SetWakeup(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
}

void NoticeQueue::Post(Notice notice) {
  std::function<void()> wake;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(notice));
    wake = wake_;
  }
  posted_.notify_all();
  // The wakeup runs after the lock is released.
  if (wake) wake();
}

size_t NoticeQueue::Drain() {
  size_t count = 0;
  for (;;) {
    Notice next;
    {
      std::lock_guard lock(mutex_);
      if (queue_.empty()) return count;
      next = std::move(queue_.front());
      queue_.pop_front();
    }
    // Runs unlocked, so a notice may post more, and this loop runs those too.
    next();
    ++count;
  }
}

size_t NoticeQueue::WaitAndDrain(std::chrono::milliseconds timeout) {
  {
    std::unique_lock lock(mutex_);
    posted_.wait_for(lock, timeout, [this] { return !queue_.empty(); });
  }
  return Drain();
}

}  // namespace orbanu
