#pragma once
// Drives a TFFmpegEngine the way the main window does: notices are drained
// on the test's thread and recorded in order.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ff_engine.h"
#include "platform/media/notice_queue.h"

namespace orbanu::test {

struct Notice {
  enum Kind { kProgress, kEnd, kAllDone } kind;
  TProgressInfo progress;
  TTerminateInfo end;
  int task() const { return kind == kProgress ? progress.TaskIndex : end.TaskIndex; }
};

class EngineHarness {
 public:
  EngineHarness();

  // Adds a task and its output; returns its index, or -1 with a failure.
  int Add(const std::string& input, const std::string& output, TOutputOptions options);
  // Drains until `done` holds or `limit` passes; false on timeout.
  bool DrainUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);
  bool WaitAllDone(std::chrono::milliseconds limit = std::chrono::seconds(90));
  bool AllDone() const;
  // Drains for `period` exactly.
  void DrainFor(std::chrono::milliseconds period);
  const Notice* EndOf(int task) const;
  // Adds one task, runs it to its end, and gives its end notice when it
  // finished (valid until more notices are drained); else null, with a
  // failure of the calling test that says why.
  const TTerminateInfo* ConvertFinished(const std::string& input, const std::string& output, TOutputOptions options);
  int ProgressCount(int task) const;

  NoticeQueue queue;
  TFFmpegEngine engine{queue};
  std::vector<Notice> notices;
};

}  // namespace orbanu::test
