/*
 * Worker threads share one cursor, nextTask_, under mutex_. Each worker takes the next task only
 * once it fits in memory, so a task that must wait holds back every later one. It runs hooks_.run
 * outside the lock, then gives its memory back and wakes the waiting workers. A stop seen by any
 * worker sends notStarted for every task not yet taken. The last worker to find no task left gives
 * allDone. Join collects the threads that Start created.
 */
#include "engine/task_scheduler.h"

#include "engine/picture_limits.h"

namespace orbanu {

void TaskScheduler::Start(std::vector<uint64_t> needs, int workers, uint64_t memory) {
  std::lock_guard lock(mutex_);
  running_ = true;
  needs_ = std::move(needs);
  nextTask_ = 0;
  activeWorkers_ = workers;
  runMemory_ = memory;
  memoryInUse_ = 0;
  tasksRunning_ = 0;
  waitNoted_ = -1;
  // With no thread, nothing else would ever give the all-done notice.
  if (activeWorkers_ == 0) {
    running_ = false;
    hooks_.allDone();
    return;
  }
  // Each worker may call workerStarted at once, but its first look at the tasks waits until Start
  // releases the lock.
  for (int i = 0; i < activeWorkers_; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

void TaskScheduler::Join() {
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(mutex_);
    // The threads are swapped out under the lock but joined without it, so that workers still
    // taking mutex_ can leave their loop.
    workers.swap(workers_);
  }
  for (std::thread& t : workers)
    if (t.joinable()) t.join();
}

bool TaskScheduler::Running() const {
  std::lock_guard lock(mutex_);
  return running_;
}

int TaskScheduler::TasksRunning() const {
  std::lock_guard lock(mutex_);
  return tasksRunning_;
}

void TaskScheduler::WorkerLoop() {
  hooks_.workerStarted();
  for (;;) {
    int index;
    uint64_t need, taken, allowed;
    {
      std::unique_lock lock(mutex_);
      for (;;) {
        const int count = static_cast<int>(needs_.size());
        if (control_.Stopped()) {
          // Tasks that never started still get their end notice.
          while (nextTask_ < count) hooks_.notStarted(nextTask_++);
        }
        if (nextTask_ >= count) {
          // Each worker counts itself out exactly once, on the path where it returns.
          if (--activeWorkers_ == 0) {
            running_ = false;
            hooks_.allDone();
          }
          return;
        }
        if (NextTaskFits()) break;
        // Its turn comes when tasks running end and give their memory back.
        if (waitNoted_ != nextTask_) {
          waitNoted_ = nextTask_;
          hooks_.log("Task " + std::to_string(nextTask_ + 1) + ": waits for memory, it needs about " +
                     MemoryText(needs_[static_cast<size_t>(nextTask_)]) + " and the " +
                     std::to_string(tasksRunning_) + " running take about " + MemoryText(memoryInUse_) + " of " +
                     MemoryText(runMemory_) + ".");
        }
        // A task waits here only when memoryInUse_ is above 0, so a running task will end and call
        // notify_all.
        turnChanged_.wait(lock);
      }
      index = nextTask_++;
      need = needs_[static_cast<size_t>(index)];
      allowed = runMemory_;
      // With 4 GB to run in, a task needing 6 GB is admitted at once and charges nothing, and run
      // gets `allowed` so that it can refuse the task.
      taken = need <= runMemory_ ? need : 0;  // one that needs more is refused at once
      memoryInUse_ += taken;
      ++tasksRunning_;
    }
    hooks_.run(index, need, allowed);
    {
      std::lock_guard lock(mutex_);
      memoryInUse_ -= taken;
      --tasksRunning_;
    }
    // The notify comes after the lock is released, so woken workers can take it at once.
    turnChanged_.notify_all();
  }
}

bool TaskScheduler::NextTaskFits() const {
  const uint64_t need = needs_[static_cast<size_t>(nextTask_)];
  // Memory 8 with 6 in use: a need of 3 gives 9 > 8 and waits, while a need of 10 exceeds 8 and
  // passes at once.
  return need > runMemory_ || memoryInUse_ + need <= runMemory_;
}

}  // namespace orbanu
