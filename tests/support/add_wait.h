#pragma once
// An add makes its rows from the event loop after its control's press has
// returned: tests that read the rows wait for the add's end first.

#include "jobs/job_list_controller.h"
#include "support/event_wait.h"

namespace orbanu::test {

// Runs Qt's events until no add of `jobs` is under way, boxes included (two
// minutes at most); gives whether none is.
inline bool WaitForAdds(const JobListController& jobs) {
  return ProcessUntil([&jobs] { return !jobs.Adding(); }, 120000);
}

}  // namespace orbanu::test
