// The three choices of "转换完成后：", after a run that ended by itself and
// after a Stop.

#include "jobs/after_run.h"

#include <gtest/gtest.h>

namespace orbanu {
namespace {

TEST(AfterRunTest, ChoiceAndStop) {
  struct Case {
    int index;
    bool stopped;
    AfterRunAction action;
  };
  const Case cases[] = {
      {0, false, AfterRunAction::OpenOutputFolder}, {0, true, AfterRunAction::OpenOutputFolder},
      {1, false, AfterRunAction::PowerOff},         {1, true, AfterRunAction::Nothing},
      {2, false, AfterRunAction::Nothing},          {2, true, AfterRunAction::Nothing},
      {-1, false, AfterRunAction::Nothing},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AfterRunActionOf(c.index, c.stopped), c.action) << c.index << " stopped=" << c.stopped;
}

}  // namespace
}  // namespace orbanu
