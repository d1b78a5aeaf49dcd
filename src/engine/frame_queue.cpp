/*
 * A bounded blocking queue: Push waits for room and Pop waits for a frame, under one mutex. Every
 * change notifies all waiters on the single condition variable.
 */
#include "engine/frame_queue.h"

namespace orbanu {

bool FrameQueue::Push(ff::FramePtr frame) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return closed_ || frames_.size() < capacity_; });
  if (closed_) return false;
  frames_.push_back(std::move(frame));
  changed_.notify_all();
  return true;
}

bool FrameQueue::Pop(ff::FramePtr& frame) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return closed_ || !frames_.empty(); });
  if (closed_) return false;
  frame = std::move(frames_.front());
  frames_.pop_front();
  changed_.notify_all();
  return true;
}

void FrameQueue::Close() {
  std::lock_guard lock(mutex_);
  closed_ = true;
  // Queued frames are freed here, so Pop fails at once after Close.
  frames_.clear();
  changed_.notify_all();
}

}  // namespace orbanu
