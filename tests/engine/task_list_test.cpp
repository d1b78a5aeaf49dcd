// The engine's tasks by position and by id: removing a task moves the later
// ones down one place, and a task's id finds it at its new place, while
// the id of a task gone finds none (nor does a later task take it over).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/task_list.h"

namespace orbanu {
namespace {

std::shared_ptr<EngineTask> TaskOf(const std::string& input) {
  auto task = std::make_shared<EngineTask>();
  task->input.FileName = input;
  return task;
}

TEST(TaskList, IdsFollowTheirTasksAsEarlierOnesGo) {
  TaskList tasks;
  for (const char* input : {"a", "b", "c", "d"}) tasks.Add(TaskOf(input));
  const std::vector<TaskList::Entry> before = tasks.All();
  ASSERT_EQ(before.size(), 4u);

  ASSERT_TRUE(tasks.Remove(1));  // "b"
  EXPECT_FALSE(tasks.Remove(3));
  EXPECT_EQ(tasks.Add(TaskOf("e")), 3);

  const struct {
    const char* input;
    int index;  // -1: gone
  } expected[] = {{"a", 0}, {"b", -1}, {"c", 1}, {"d", 2}};
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(before[i].task->input.FileName, expected[i].input);
    EXPECT_EQ(tasks.IndexOf(before[i].id), expected[i].index) << expected[i].input;
    if (expected[i].index >= 0) {
      EXPECT_EQ(tasks.At(expected[i].index), before[i].task) << expected[i].input;
    }
  }
  EXPECT_EQ(tasks.At(3)->input.FileName, "e");
  EXPECT_EQ(tasks.At(4), nullptr);

  tasks.Clear();
  EXPECT_EQ(tasks.Count(), 0);
  EXPECT_EQ(tasks.IndexOf(before[0].id), -1);
  tasks.Add(TaskOf("f"));
  for (const TaskList::Entry& e : before) EXPECT_EQ(tasks.IndexOf(e.id), -1) << e.task->input.FileName;
}

}  // namespace
}  // namespace orbanu
