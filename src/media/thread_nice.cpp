#include "media/thread_nice.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace orbanu {
namespace {

// getpriority's -1 is a nice value as well as its error.
int NiceOf(id_t thread, int& err) {
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, thread);
  err = nice == -1 ? errno : 0;
  return nice;
}

}  // namespace

int ProgramNice() {
  int err = 0;
  const int nice = NiceOf(static_cast<id_t>(getpid()), err);
  return err == 0 ? nice : 0;
}

int LowerCallingThread(int wanted) {
  const auto self = static_cast<id_t>(gettid());
  int err = 0;
  const int now = NiceOf(self, err);
  if (err != 0) return err;
  const int program = ProgramNice();
  // Kept where it is when that is already no higher than both.
  const int target = now >= program ? std::max(wanted, now) : std::max(wanted, program);
  if (target == now) return 0;
  return setpriority(PRIO_PROCESS, self, target) == 0 ? 0 : errno;
}

}  // namespace orbanu
