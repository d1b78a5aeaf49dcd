// Tasks side by side share the machine's cores: with as many tasks at once
// as there are cores, each task's codecs and filters run on its worker
// thread alone instead of each starting a pool of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "engine_harness.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

using namespace std::chrono_literals;

int ThreadsOfThisProcess() {
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

TEST(ThreadBudget, ManyTasksAtOnceAddAboutOneThreadEach) {
  const int atOnce = static_cast<int>(std::max(8u, std::thread::hardware_concurrency()));
  const std::string folder = MakeFolder("budget");
  EngineHarness h;
  for (int i = 0; i < atOnce; ++i)
    ASSERT_EQ(h.Add(SlowClip(), folder + "/out" + std::to_string(i) + ".mp4", SlowOptions()), i);
  const int before = ThreadsOfThisProcess();
  int most = before;
  h.engine.Start(atOnce);
  // Every task has opened its codecs once it reports progress; the threads
  // are counted until then and a little longer, and the run is stopped.
  auto allRunning = [&] {
    for (int i = 0; i < atOnce; ++i)
      if (h.ProgressCount(i) == 0 && !h.EndOf(i)) return false;
    return true;
  };
  ASSERT_TRUE(h.DrainUntil(
      [&] {
        most = std::max(most, ThreadsOfThisProcess());
        return allRunning();
      },
      300s));
  for (int sample = 0; sample < 20; ++sample) {
    h.DrainFor(10ms);
    most = std::max(most, ThreadsOfThisProcess());
  }
  for (int i = 0; i < atOnce; ++i) {
    if (const auto* end = h.EndOf(i)) {
      EXPECT_TRUE(end->end.Finished) << end->end.ExceptionMsg;
    }
  }
  h.engine.Stop(true);
  // A worker per task, and at most one helper thread beside it.
  EXPECT_LE(most - before, 2 * atOnce) << "threads before the run " << before << ", at most during it " << most;
}

}  // namespace
}  // namespace orbanu::test
