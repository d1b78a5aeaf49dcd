#pragma once
// The engine's tasks in task order, each under an id of its own. The window
// addresses a task by its position (removing one moves the later ones
// down); a run holds its tasks by id, so that what a task reports names
// its position at the moment it is given.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/option_records.h"
#include "engine/output_plan.h"
#include "media/input_summary.h"

namespace orbanu {

struct EngineTask {
  TInputOptions input;
  InputSummary summary;
  bool hasOutput = false;
  std::string outputPath;
  TOutputOptions output;
  OutputPlan plan;
};

class TaskList {
 public:
  using Id = uint64_t;
  struct Entry {
    Id id = 0;
    std::shared_ptr<EngineTask> task;
  };

  // Appends the task; returns its position.
  int Add(std::shared_ptr<EngineTask> task);
  // The task at `index`, null when there is none.
  std::shared_ptr<EngineTask> At(int index) const;
  // False when there is no task at `index`; the later tasks move down one.
  bool Remove(int index);
  void Clear();
  int Count() const;
  // Every task, in order.
  std::vector<Entry> All() const;
  // Where task `id` stands now; -1 once it is gone.
  int IndexOf(Id id) const;

 private:
  mutable std::mutex mutex_;  // guards the fields below
  std::vector<Entry> entries_;
  Id nextId_ = 1;
};

}  // namespace orbanu
