#pragma once
// Runs the tasks of a run in worker threads, at most n at once and in task
// order, admitting the next task only while the memory its pictures need is
// left over by the tasks running.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/run_control.h"

namespace orbanu {

class TaskScheduler {
 public:
  struct Hooks {
    std::function<void()> workerStarted;  // on each worker's thread
    // Converts task `index`; `need` as Start got it, `allowed` the run's memory.
    std::function<void(int index, uint64_t need, uint64_t allowed)> run;
    std::function<void(int index)> notStarted;  // the run was stopped first
    std::function<void()> allDone;
    std::function<void(const std::string&)> log;
  };

  TaskScheduler(RunControl& control, Hooks hooks) : control_(control), hooks_(std::move(hooks)) {}
  ~TaskScheduler() { Join(); }
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // Starts `workers` threads over tasks that need `needs` (0: one that will
  // not convert) out of `memory`. With no workers the run is done at once.
  void Start(std::vector<uint64_t> needs, int workers, uint64_t memory);
  // Joins the workers of the last run; they may still be leaving their loop
  // after the all-done notice.
  void Join();
  // A run has started and its all-done has not been given.
  bool Running() const;
  int TasksRunning() const;

 private:
  void WorkerLoop();
  // Under mutex_: the next task may start now, as far as memory goes.
  bool NextTaskFits() const;

  RunControl& control_;
  const Hooks hooks_;

  mutable std::mutex mutex_;  // guards the fields below
  bool running_ = false;
  std::vector<std::thread> workers_;
  std::vector<uint64_t> needs_;
  int nextTask_ = 0;
  int activeWorkers_ = 0;
  uint64_t runMemory_ = 0;
  uint64_t memoryInUse_ = 0;
  int tasksRunning_ = 0;
  int waitNoted_ = -1;  // the last task whose wait for memory was logged
  std::condition_variable turnChanged_;  // a task running ended
};

}  // namespace orbanu
