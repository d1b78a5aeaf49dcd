// Closing the window: the engine's notices are detached before the engine
// stops, so tasks ended by the close reach no handler.

#include "jobs/run_controller.h"

#include <gtest/gtest.h>

#include "jobs/job_list_model.h"
#include "jobs/job_slots.h"
#include "platform/mmo_log.h"
#include "support/fake_engine.h"

namespace orbanu {
namespace {

TEST(RunControllerTest, DetachesTheEnginesNoticesBeforeItStops) {
  testing::FakeEngine engine;
  JobListModel rows;
  JobSlots jobSlots;
  MmoLog log;
  RunController run(engine, rows, jobSlots, log);
  engine.OnProgress = [](const TProgressInfo&) {};
  engine.OnTerminate = [](const TTerminateInfo&) {};
  run.DetachAndStop();
  EXPECT_EQ(engine.calls, QStringList{"Stop wait=1 progress=0 terminate=0"});
  EXPECT_FALSE(engine.OnProgress);
  EXPECT_FALSE(engine.OnTerminate);
}

}  // namespace
}  // namespace orbanu
