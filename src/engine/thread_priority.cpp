/*
 * Sets the calling thread's scheduling for a priority and returns 0 or an error number. A test
 * hook forces that number for every priority except tpNormal.
 */
#include "engine/thread_priority.h"

#include <pthread.h>
#include <sched.h>

#include <atomic>

#include "media/thread_nice.h"

namespace orbanu {
namespace {

std::atomic<int> forcedRefusal{0};

}  // namespace

void ForceThreadPriorityRefusal(int error) { forcedRefusal = error; }

int ApplyThreadPriority(TThreadPriority priority) {
  if (priority != TThreadPriority::tpNormal && forcedRefusal != 0) return forcedRefusal;
  switch (priority) {
    case TThreadPriority::tpIdle: {
      sched_param param{};
      // pthread_setschedparam returns the error number itself, and SCHED_IDLE takes priority 0, as
      // the zeroed param gives.
      return pthread_setschedparam(pthread_self(), SCHED_IDLE, &param);
    }
    case TThreadPriority::tpLowest:
      return LowerCallingThread(19);
    case TThreadPriority::tpLower:
      return LowerCallingThread(10);
    case TThreadPriority::tpNormal:
      break;
  }
  return 0;
}

}  // namespace orbanu
