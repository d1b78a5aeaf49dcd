/*
 * Collects what one conversion says: the constructor routes warning and info log lines into lines
 * and terminate notices into end or allDone, and Convert adds one task, starts it and drains the
 * shared queue until the run-wide notice arrives.
 */
#include "logged_engine.h"

#include <chrono>

namespace orbanu::test {

LoggedEngine::LoggedEngine() {
  logger.OnLog = [this](uint32_t, TLogLevel level, const std::string& msg) {
    if (level == TLogLevel::llWarning || level == TLogLevel::llInfo) lines.push_back(msg);
  };
  engine.OnTerminate = [this](const TTerminateInfo& info) {
    if (info.TaskIndex < 0) allDone = true;
    else end = info;
  };
}

bool LoggedEngine::Convert(const std::string& input, const std::string& output, TOutputOptions options) {
  TInputOptions in;
  InitInputOptions(in);
  if (engine.AddTask(input, in) != 0 || !engine.SetOutputFile(0, output, options)) return false;
  engine.Start(1);
  // Waits for at most 1200 drains of 100 ms each, about two minutes, before returning false.
  for (int i = 0; i < 1200 && !allDone; ++i) queue.WaitAndDrain(std::chrono::milliseconds(100));
  return allDone;
}

int LoggedEngine::LinesWith(std::initializer_list<const char*> parts) const {
  int n = 0;
  for (const std::string& line : lines) {
    bool all = true;
    for (const char* part : parts) all = all && line.find(part) != std::string::npos;
    n += all;
  }
  return n;
}

}  // namespace orbanu::test
