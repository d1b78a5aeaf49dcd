#pragma once
// Notices travel from worker threads to the GUI thread through this queue.
// Posting never blocks on the consumer: a worker appends and wakes, and the
// GUI thread drains in posting order.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace orbanu {

class NoticeQueue {
 public:
  using Notice = std::function<void()>;

  // `wake` is called from the posting thread after every post; it must not
  // block and must not call back into the engine.
  void SetWakeup(std::function<void()> wake);
  void Post(Notice notice);

  // Runs queued notices on the calling thread, including ones posted while
  // draining. Returns how many ran.
  size_t Drain();
  // Waits up to `timeout` for at least one notice, then drains.
  size_t WaitAndDrain(std::chrono::milliseconds timeout);

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<Notice> queue_;
  std::function<void()> wake_;
};

}  // namespace orbanu
