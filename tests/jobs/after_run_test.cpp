// The three choices of "转换完成后：", after a run that ended by itself and
// after a Stop.

#include "jobs/after_run.h"

#include <gtest/gtest.h>

#include "run_test_jobs.h"

namespace orbanu {
namespace {

TEST(AfterRunTest, ChoiceAndStop) {
  for (const testing::AfterRunCase& c : testing::kAfterRunCases)
    EXPECT_EQ(AfterRunActionOf(c.choice, c.stopped), c.action) << c.choice << " stopped=" << c.stopped;
  // No choice at all does nothing.
  EXPECT_EQ(AfterRunActionOf(-1, false), AfterRunAction::Nothing);
}

}  // namespace
}  // namespace orbanu
