// The pictures between a task's decoding and its video encoder: in order,
// at most a few at a time, and either side can give up without leaving the
// other waiting.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/frame_queue.h"

namespace orbanu {
namespace {

ff::FramePtr Picture(int64_t pts) {
  ff::FramePtr f = ff::MakeFrame();
  f->pts = pts;
  return f;
}

TEST(FrameQueue, GivesEveryPictureInOrderThenTheEnd) {
  FrameQueue queue(2);
  std::thread producer([&] {
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(queue.Push(Picture(i)));
    ASSERT_TRUE(queue.Push(nullptr));
  });
  std::vector<int64_t> got;
  ff::FramePtr f;
  while (queue.Pop(f) && f) got.push_back(f->pts);
  producer.join();
  ASSERT_EQ(got.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(got[static_cast<size_t>(i)], i);
}

TEST(FrameQueue, HoldsAtMostItsCapacityAndCloseReleasesTheWaitingSide) {
  FrameQueue queue(3);
  std::atomic<int> taken{0};
  std::atomic<int> refused{0};
  std::thread producer([&] {
    for (int i = 0; i < 5; ++i) (queue.Push(Picture(i)) ? taken : refused)++;
  });
  while (taken < 3) std::this_thread::yield();
  queue.Close();  // the consumer gives up, as on an error
  producer.join();
  EXPECT_EQ(taken, 3);
  EXPECT_EQ(refused, 2);

  FrameQueue empty(3);
  std::atomic<bool> popped{true};
  std::thread consumer([&] {
    ff::FramePtr f;
    popped = empty.Pop(f);
  });
  empty.Close();  // the producer gives up, as on a stop
  consumer.join();
  EXPECT_FALSE(popped);
}

}  // namespace
}  // namespace orbanu
