// Notices posted on worker threads run on the Qt GUI thread, in order,
// without the GUI thread asking for them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <thread>
#include <vector>

#include "media/notice_queue.h"
#include "platform/notice_pump.h"
#include "qt_app.h"

namespace orbanu::test {
namespace {


TEST(NoticePump, RunsWorkerNoticesOnTheGuiThreadInOrder) {
  TestApp();
  NoticeQueue queue;
  NoticePump pump(queue);
  const auto gui = std::this_thread::get_id();
  std::vector<int> seen;
  bool offThread = false;
  std::vector<std::thread> workers;
  for (int w = 0; w < 2; ++w)
    workers.emplace_back([&, w] {
      for (int i = 0; i < 200; ++i)
        queue.Post([&, w, i] {
          offThread |= std::this_thread::get_id() != gui;
          // Each value packs worker and index, e.g. worker 1's seventh notice (i = 6) is 1006, so
          // v / 1000 gives the worker and v % 1000 the index; i stays below 1000.
          seen.push_back(w * 1000 + i);
        });
    });
  // Joining first means all 400 notices are queued before this thread pumps any, so ordering rests
  // on the queue alone.
  for (auto& t : workers) t.join();
  ASSERT_TRUE(ProcessUntil([&] { return seen.size() == 400; }, 60000));
  EXPECT_FALSE(offThread);
  // Each worker's notices keep their order.
  for (int w = 0; w < 2; ++w) {
    int last = -1;
    for (int v : seen)
      if (v / 1000 == w) {
        EXPECT_GT(v % 1000, last);
        last = v % 1000;
      }
  }
}

TEST(NoticePump, NoticesPostedBeforeThePumpStillArrive) {
  TestApp();
  NoticeQueue queue;
  int ran = 0;
  // Posted while no pump exists, so only the pump's start can deliver it.
  queue.Post([&] { ++ran; });
  NoticePump pump(queue);
  EXPECT_TRUE(ProcessUntil([&] { return ran == 1; }, 60000));
}

TEST(NoticePump, PostingAfterThePumpIsGoneIsHarmless) {
  TestApp();
  NoticeQueue queue;
  int ran = 0;
  { NoticePump pump(queue); }
  // The notice is posted from a worker after the pump is destroyed; processEvents must not run it,
  // and it stays queued until Drain runs it here.
  std::thread([&] { queue.Post([&] { ++ran; }); }).join();
  QCoreApplication::processEvents();
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace orbanu::test
