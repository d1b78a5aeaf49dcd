#include "engine/thread_priority.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "media/engine_error.h"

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
      // Nice values are per thread on Linux.
      if (setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19) != 0) err = errno;
      break;
    case TThreadPriority::tpLower:
      if (setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10) != 0) err = errno;
      break;
    case TThreadPriority::tpNormal:
      break;
  }
  if (err != 0) throw EngineError(std::string("Cannot set the thread priority: ") + std::strerror(err));
}

}  // namespace orbanu
