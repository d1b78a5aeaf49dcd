#include "engine/thread_priority.h"

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <cstring>

#include "media/engine_error.h"
#include "media/thread_nice.h"

namespace orbanu {

void ApplyThreadPriority(TThreadPriority priority) {
  int err = 0;
  switch (priority) {
    case TThreadPriority::tpIdle: {
      sched_param param{};
      err = pthread_setschedparam(pthread_self(), SCHED_IDLE, &param);
      break;
    }
    case TThreadPriority::tpLowest:
      err = LowerCallingThread(19);
      break;
    case TThreadPriority::tpLower:
      err = LowerCallingThread(10);
      break;
    case TThreadPriority::tpNormal:
      break;
  }
  // Every worker meets the same refusal: it is said once.
  static std::atomic<bool> said{false};
  if (err != 0 && !said.exchange(true))
    throw EngineError(std::string("Cannot set the thread priority: ") + std::strerror(err));
}

}  // namespace orbanu
