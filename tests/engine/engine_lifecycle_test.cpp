// The engine's life around its runs: destroyed while tasks run, controls
// used outside a run, more workers asked for than tasks, and the next run
// set up from inside the all-done notice.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine_harness.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;







int AllDoneCount(const EngineHarness& h) {
  int n = 0;
  for (const Notice& n2 : h.notices) n += n2.kind == Notice::kAllDone;
  return n;
}

struct DestroyCase {
  const char* name;
  bool untilProgress;  // else destroyed right after Start
  bool pause;
  bool stopWithoutWait;
};

class DestroyMidRun : public ::testing::TestWithParam<DestroyCase> {};

// The destructor ends and joins the workers; notices still queued reach no
// handler afterwards; nothing of the unfinished outputs is left.
TEST_P(DestroyMidRun, JoinsWorkersAndDropsLateNotices) {
  const DestroyCase& c = GetParam();
  const std::string folder = MakeFolder(std::string("destroy-") + c.name);
  const std::string first = folder + "/out0.mp4";
  std::ofstream(first, std::ios::binary) << "previous";
  NoticeQueue queue;
  bool destroyed = false;
  int progress = 0;
  int late = 0;
  {
    TFFmpegEngine engine(queue);
    engine.OnProgress = [&](const TProgressInfo&) {
      ++progress;
      late += destroyed;
    };
    engine.OnTerminate = [&](const TTerminateInfo&) { late += destroyed; };
    for (int i = 0; i < 3; ++i) {
      TInputOptions in;
      InitInputOptions(in);
      ASSERT_EQ(engine.AddTask(SlowClip(), in), i) << engine.LastErrMsg();
      TOutputOptions out = SlowOptions();
      ASSERT_TRUE(engine.SetOutputFile(i, folder + "/out" + std::to_string(i) + ".mp4", out)) << engine.LastErrMsg();
    }
    engine.Start(2);
    if (c.untilProgress) {
      for (int i = 0; i < 600 && progress == 0; ++i) queue.WaitAndDrain(50ms);
      ASSERT_GT(progress, 0);
    }
    if (c.pause) engine.Pause();
    if (c.stopWithoutWait) engine.Stop(false);
  }
  destroyed = true;
  queue.Drain();
  EXPECT_EQ(late, 0);
  EXPECT_EQ(ReadFile(first), "previous");
  EXPECT_FALSE(fs::exists(folder + "/out1.mp4"));
  EXPECT_FALSE(fs::exists(folder + "/out2.mp4"));
  EXPECT_EQ(LeftoverParts(folder), 0);
}

INSTANTIATE_TEST_SUITE_P(States, DestroyMidRun,
                         ::testing::Values(DestroyCase{"just_started", false, false, false},
                                           DestroyCase{"running", true, false, false},
                                           DestroyCase{"paused", true, true, false},
                                           DestroyCase{"stopping", true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SequenceCase {
  const char* name;
  bool stopBefore;
  bool pauseBefore;
  int threads;
};

class ControlSequence : public ::testing::TestWithParam<SequenceCase> {};

// Stop or Pause outside a run leave nothing behind for the next one; any
// worker count runs every task once.
TEST_P(ControlSequence, EveryTaskFinishesOnceThenAllDone) {
  const SequenceCase& c = GetParam();
  const std::string folder = MakeFolder(std::string("sequence-") + c.name);
  EngineHarness h;
  for (int i = 0; i < 2; ++i)
    ASSERT_EQ(h.Add(ShortClip(), folder + "/out" + std::to_string(i) + ".avi", QuickOptions()), i);
  if (c.stopBefore) h.engine.Stop(true);
  if (c.pauseBefore) h.engine.Pause();
  h.engine.Start(c.threads);
  ASSERT_TRUE(h.WaitAllDone());
  h.DrainFor(100ms);  // nothing may follow the all-done notice
  ASSERT_FALSE(h.notices.empty());
  EXPECT_EQ(h.notices.back().kind, Notice::kAllDone);
  EXPECT_EQ(AllDoneCount(h), 1);
  for (int t = 0; t < 2; ++t) {
    int ends = 0;
    for (const Notice& n : h.notices) ends += n.kind == Notice::kEnd && n.task() == t;
    EXPECT_EQ(ends, 1) << "task " << t;
    ASSERT_NE(h.EndOf(t), nullptr);
    EXPECT_TRUE(h.EndOf(t)->end.Finished) << h.EndOf(t)->end.ExceptionMsg;
    EXPECT_TRUE(fs::exists(folder + "/out" + std::to_string(t) + ".avi"));
  }
  EXPECT_EQ(LeftoverParts(folder), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ControlSequence,
                         ::testing::Values(SequenceCase{"stop_before_start", true, false, 1},
                                           SequenceCase{"pause_before_start", false, true, 1},
                                           SequenceCase{"more_threads_than_tasks", false, false, 8},
                                           SequenceCase{"no_thread_count", false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// As the main window does: after a run the tasks cannot be removed one by
// one; the all-done notice clears them and starts the next run on the
// draining thread while the last worker may still be leaving.
TEST(EngineLifecycle, AllDoneNoticeClearsAndStartsTheNextRun) {
  const std::string folder = MakeFolder("next-run");
  EngineHarness h;
  ASSERT_EQ(h.Add(ShortClip(), folder + "/first.avi", QuickOptions()), 0);
  int runs = 0;
  bool removeRefused = false;
  std::string removeError;
  const auto record = h.engine.OnTerminate;
  h.engine.OnTerminate = [&, record](const TTerminateInfo& t) {
    record(t);
    if (t.TaskIndex >= 0 || ++runs != 1) return;
    removeRefused = !h.engine.RemoveTask(0);
    removeError = h.engine.LastErrMsg();
    h.engine.ClearTasks();
    h.Add(ShortClip(), folder + "/second.avi", QuickOptions());
    h.engine.Start(1);
  };
  h.engine.Start(1);
  ASSERT_TRUE(h.DrainUntil([&] { return AllDoneCount(h) == 2; }, 90s));
  EXPECT_TRUE(removeRefused);
  EXPECT_EQ(removeError, "Cannot RemoveTask while working.");
  EXPECT_EQ(h.engine.TaskCount(), 1);
  EXPECT_TRUE(fs::exists(folder + "/first.avi"));
  EXPECT_TRUE(fs::exists(folder + "/second.avi"));
  int finished = 0;
  for (const Notice& n : h.notices) finished += n.kind == Notice::kEnd && n.end.Finished;
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(h.notices.back().kind, Notice::kAllDone);
  EXPECT_EQ(LeftoverParts(folder), 0);
}

}  // namespace
}  // namespace orbanu::test
