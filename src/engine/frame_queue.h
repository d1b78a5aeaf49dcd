#pragma once
// Pictures handed from one thread to another, at most a few at a time: the
// side that gets ahead waits, so a task's memory stays bounded. A null
// picture marks the end of the stream.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

#include "media/ff_handles.h"

namespace orbanu {

class FrameQueue {
 public:
  explicit FrameQueue(size_t capacity) : capacity_(capacity) {}

  // Waits while full. False once closed: the picture was not taken.
  bool Push(ff::FramePtr frame);
  // Waits while empty. False once closed; else `frame` is the next picture
  // in the order pushed (null: the end).
  bool Pop(ff::FramePtr& frame);
  // Either side gives up: the other's waits end and fail from now on.
  void Close();

 private:
  const size_t capacity_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<ff::FramePtr> frames_;
  bool closed_ = false;
};

}  // namespace orbanu
