#pragma once
// An engine whose log lines at warning and info are kept, for tests of what
// it says while converting one file.

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/ff_engine.h"
#include "media/logger/ff_logger.h"
#include "media/notice_queue.h"

namespace orbanu::test {

struct LoggedEngine {
  LoggedEngine();
  // Converts `input` to `output`; false when a step before the run failed.
  bool Convert(const std::string& input, const std::string& output, TOutputOptions options);
  // Lines that hold every one of `parts`.
  int LinesWith(std::initializer_list<const char*> parts) const;

  NoticeQueue queue;
  TFFLogger logger{queue};
  TFFmpegEngine engine{queue, &logger};
  std::vector<std::string> lines;
  TTerminateInfo end;
  bool allDone = false;
};

}  // namespace orbanu::test
