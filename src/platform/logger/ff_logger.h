#pragma once
// Collects the engine's and the FFmpeg libraries' log lines up to LogLevel
// and hands each one to OnLog on the thread that drains the notice queue.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/engine_records.h"

namespace orbanu {

class NoticeQueue;

class TFFLogger {
 public:
  using TLogEvent = std::function<void(uint32_t threadId, TLogLevel level, const std::string& msg)>;

  explicit TFFLogger(NoticeQueue& queue);
  ~TFFLogger();
  TFFLogger(const TFFLogger&) = delete;
  TFFLogger& operator=(const TFFLogger&) = delete;

  TLogLevel LogLevel = TLogLevel::llInfo;
  TLogEvent OnLog;

  // Lines of the engine itself, from any thread.
  void Log(TLogLevel level, const std::string& msg);

  // The line the main window keeps: "#<thread>.<level>: <msg>".
  static std::string FormatLine(uint32_t threadId, TLogLevel level, const std::string& msg);

 private:
  NoticeQueue& queue_;
};

}  // namespace orbanu
