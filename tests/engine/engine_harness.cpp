#include "engine_harness.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/process_tuning.h"

namespace orbanu::test {

using Clock = std::chrono::steady_clock;

EngineHarness::EngineHarness() {
  // As the program does at its start: the memory tests measure with it.
  TuneAllocator();
  engine.OnProgress = [this](const TProgressInfo& p) { notices.push_back({Notice::kProgress, p, {}}); };
  engine.OnTerminate = [this](const TTerminateInfo& t) {
    notices.push_back({t.TaskIndex < 0 ? Notice::kAllDone : Notice::kEnd, {}, t});
  };
}

int EngineHarness::Add(const std::string& input, const std::string& output, TOutputOptions options) {
  TInputOptions in;
  InitInputOptions(in);
  const int index = engine.AddTask(input, in);
  if (index < 0) {
    ADD_FAILURE() << "AddTask: " << engine.LastErrMsg();
    return -1;
  }
  if (!engine.SetOutputFile(index, output, options)) {
    ADD_FAILURE() << "SetOutputFile: " << engine.LastErrMsg();
    return -1;
  }
  return index;
}

bool EngineHarness::DrainUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto until = Clock::now() + limit;
  while (!done()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    if (left.count() <= 0) return false;
    queue.WaitAndDrain(std::min(left, std::chrono::milliseconds(50)));
  }
  return true;
}

bool EngineHarness::AllDone() const {
  for (const Notice& n : notices)
    if (n.kind == Notice::kAllDone) return true;
  return false;
}

bool EngineHarness::WaitAllDone(std::chrono::milliseconds limit) {
  return DrainUntil([this] { return AllDone(); }, limit);
}

void EngineHarness::DrainFor(std::chrono::milliseconds period) {
  DrainUntil([] { return false; }, period);
}

const Notice* EngineHarness::EndOf(int task) const {
  for (const Notice& n : notices)
    if (n.kind == Notice::kEnd && n.end.TaskIndex == task) return &n;
  return nullptr;
}

const TTerminateInfo* EngineHarness::ConvertFinished(const std::string& input, const std::string& output,
                                                     TOutputOptions options) {
  const int task = Add(input, output, std::move(options));
  if (task < 0) return nullptr;
  engine.Start(1);
  if (!WaitAllDone()) {
    ADD_FAILURE() << "the run did not end";
    return nullptr;
  }
  const Notice* end = EndOf(task);
  if (!end) {
    ADD_FAILURE() << "no end notice";
    return nullptr;
  }
  if (!end->end.Finished) {
    ADD_FAILURE() << "not finished: " << end->end.ExceptionMsg;
    return nullptr;
  }
  return &end->end;
}

int EngineHarness::ProgressCount(int task) const {
  int count = 0;
  for (const Notice& n : notices) count += n.kind == Notice::kProgress && n.progress.TaskIndex == task;
  return count;
}

}  // namespace orbanu::test
