#pragma once
// Collects the engine's and the FFmpeg libraries' log lines up to LogLevel
// and hands each one to OnLog on the thread that drains the notice queue.
//
// FFmpeg has a single process-wide log callback: the logger constructed last
// owns it and gives it back to the previous owner (or to FFmpeg's default
// printer) when destroyed. Engine lines (Log) work for every logger.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "media/engine_records.h"

namespace orbanu {

class NoticeQueue;

class TFFLogger {
 public:
  using TLogEvent = std::function<void(uint32_t threadId, TLogLevel level, const std::string& msg)>;

  explicit TFFLogger(NoticeQueue& queue);
  ~TFFLogger();
  TFFLogger(const TFFLogger&) = delete;
  TFFLogger& operator=(const TFFLogger&) = delete;

  // Lines more verbose than this are dropped; read from any logging thread.
  std::atomic<TLogLevel> LogLevel{TLogLevel::llInfo};
  TLogEvent OnLog;  // runs on the draining thread

  // Lines of the engine itself, from any thread.
  void Log(TLogLevel level, const std::string& msg);

  // The line the main window keeps: "#<thread>.<level>: <msg>".
  static std::string FormatLine(uint32_t threadId, TLogLevel level, const std::string& msg);
  // FFmpeg's AV_LOG_* value as one of ours.
  static TLogLevel FromAVLevel(int avLevel);
  // The OS thread id (gettid) of the calling thread.
  static uint32_t CurrentThreadId();

 private:
  friend struct LoggerAccess;
  bool Accepts(TLogLevel level) const;
  void Post(uint32_t threadId, TLogLevel level, std::string msg);

  NoticeQueue& queue_;
  // Cleared on destruction, so that lines still queued are dropped.
  std::shared_ptr<std::atomic<bool>> alive_;
  uint64_t serial_;  // tells loggers apart, also one at a freed one's address
};

}  // namespace orbanu
