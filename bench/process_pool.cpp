/*
 * Launches command lines as child processes with posix_spawnp, keeping at most `parallel` of them
 * alive, and gathers exit codes, wall time, CPU time and memory. The main loop fills free slots in
 * command order, then blocks in wait4 for any child and records the result under the index that
 * child was started with. A sampler thread runs alongside, summing the resident memory of the
 * children in `running`; the two share that map through runningMutex, and the sampler is stopped
 * and joined only after the loop ends.
 */
#include "process_pool.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

extern char** environ;

namespace orbanu::bench {
namespace {

// Resident memory of a process now, 0 when it is gone.
long RssKb(pid_t pid) {
  // Reads the Linux /proc status file; a process that is gone gives a stream that reads nothing,
  // and so 0.
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
    // Skips the rest of the line, so the next read lands on the next key.
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

}  // namespace

bool PoolResult::AllSucceeded() const {
  return std::all_of(exitCodes.begin(), exitCodes.end(), [](int c) { return c == 0; });
}

PoolResult RunAtMost(const std::vector<std::vector<std::string>>& commands, int parallel) {
  PoolResult result;
  result.exitCodes.assign(commands.size(), -1);
  std::map<pid_t, size_t> running;
  std::mutex runningMutex;  // `running` between the loop and the sampler
  std::atomic<bool> done{false};
  // The sampler sums the memory of the children running at one moment.
  std::thread sampler([&] {
    while (!done) {
      long sum = 0;
      {
        std::lock_guard lock(runningMutex);
        for (const auto& entry : running) sum += RssKb(entry.first);
      }
      result.peakSumRssKb = std::max(result.peakSumRssKb, sum);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  size_t next = 0;
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    std::unique_lock lock(runningMutex);
    if (next >= commands.size() && running.empty()) break;
    // A `parallel` below 1 is treated as 1, so the loop always starts at least one command while
    // any remain.
    while (next < commands.size() && static_cast<int>(running.size()) < std::max(parallel, 1)) {
      std::vector<char*> argv;
      for (const std::string& s : commands[next]) argv.push_back(const_cast<char*>(s.c_str()));
      argv.push_back(nullptr);
      pid_t pid = 0;
      // A command that fails to spawn is skipped and keeps its exit code of -1.
      if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0) running[pid] = next;
      ++next;
    }
    if (running.empty()) continue;
    // The lock is released before the blocking wait, so the sampler can read `running` while the
    // children run.
    lock.unlock();
    int status = 0;
    rusage usage{};
    const pid_t pid = ::wait4(-1, &status, 0, &usage);
    if (pid < 0) {
      if (errno == EINTR) continue;
      break;
    }
    lock.lock();
    const auto it = running.find(pid);
    if (it == running.end()) continue;
    result.exitCodes[it->second] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.maxRssKb = std::max(result.maxRssKb, usage.ru_maxrss);
    result.cpuSeconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    running.erase(it);
  }
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  done = true;
  sampler.join();
  return result;
}

}  // namespace orbanu::bench
