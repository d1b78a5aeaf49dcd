// Tasks ending at once on several workers give their freed memory back
// without harm. The fault shows only where glibc's heaps were never set up
// (an allocator that replaces malloc, as in the sanitizer build): each round
// runs in a fresh child of a process that never trimmed.

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/freed_memory.h"

namespace orbanu::test {
namespace {

TEST(FreedMemory, ManyWorkersReturnItAtOnce) {
  constexpr int kRounds = 30;
  constexpr int kWorkers = 8;
  for (int round = 0; round < kRounds; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      alarm(30);
      std::atomic<int> ready{0};
      std::vector<std::thread> workers;
      for (int i = 0; i < kWorkers; ++i)
        workers.emplace_back([&ready] {
          ++ready;
          while (ready.load() < kWorkers) std::this_thread::yield();
          ReturnFreedMemory();
        });
      for (std::thread& t : workers) t.join();
      std::_Exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round << ", status " << status;
  }
}

}  // namespace
}  // namespace orbanu::test
