/*
 * Keeps the engine's tasks in order behind one mutex, each paired with an id from a counter that
 * Clear does not reset, so an id is never handed out twice by one list. Positions shift when a
 * task is removed, and IndexOf turns a held id back into the task's position at that moment.
 */
#include "engine/task_list.h"

#include <algorithm>
#include <utility>

namespace orbanu {

int TaskList::Add(std::shared_ptr<EngineTask> task) {
  std::lock_guard lock(mutex_);
  // The position returned is read under the same lock as the push, so concurrent Adds each get
  // their own entry's position.
  entries_.push_back({nextId_++, std::move(task)});
  return static_cast<int>(entries_.size()) - 1;
}

std::shared_ptr<EngineTask> TaskList::At(int index) const {
  std::lock_guard lock(mutex_);
  if (index < 0 || index >= static_cast<int>(entries_.size())) return nullptr;
  return entries_[static_cast<size_t>(index)].task;
}

bool TaskList::Remove(int index) {
  std::lock_guard lock(mutex_);
  if (index < 0 || index >= static_cast<int>(entries_.size())) return false;
  entries_.erase(entries_.begin() + index);
  return true;
}

void TaskList::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

int TaskList::Count() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(entries_.size());
}

std::vector<TaskList::Entry> TaskList::All() const {
  std::lock_guard lock(mutex_);
  // A copy: the caller walks it without the lock while sharing the tasks themselves.
  return entries_;
}

int TaskList::IndexOf(Id id) const {
  std::lock_guard lock(mutex_);
  const auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  // Linear search. With ids [3, 5, 8], removing position 1 leaves [3, 8], and IndexOf(8) then
  // gives 1.
  return it == entries_.end() ? -1 : static_cast<int>(it - entries_.begin());
}

}  // namespace orbanu
