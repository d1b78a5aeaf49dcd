#include "media/logger/ff_logger.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <shared_mutex>
#include <vector>

#include "media/notice_queue.h"

extern "C" {
#include <libavutil/log.h>
}

namespace orbanu {

// Loggers in construction order; the last one receives FFmpeg's lines. The
// callback holds the lock shared while it uses a logger, so a destructor
// (exclusive) cannot free a logger that a library thread is writing to.
struct LoggerAccess {
  static std::shared_mutex& Mutex() {
    static std::shared_mutex m;
    return m;
  }
  static std::vector<TFFLogger*>& Owners() {
    static std::vector<TFFLogger*> owners;
    return owners;
  }
  static void Callback(void* avcl, int avLevel, const char* fmt, va_list vl);
  static void Emit(TFFLogger& owner, uint32_t tid, TLogLevel level, std::string line);
};

namespace {

// FFmpeg writes a line in pieces (no trailing newline until the last);
// pieces are joined per thread. The level of a line is that of its first piece.
struct PendingLine {
  bool inLine = false;    // a piece came and its line has not ended
  bool dropping = false;  // the current line is below the level
  int avLevel = AV_LOG_INFO;
  int printPrefix = 1;    // av_log_format_line2's state: next piece starts a line
  std::string text;
  // A decoder on a damaged input can repeat one line thousands of times:
  // repeats are counted, as FFmpeg's own printer does, not posted.
  uint64_t lastOwner = 0;  // serial of the logger the repeats were counted for
  std::string lastLine;
  TLogLevel lastLevel = TLogLevel::llQuiet;
  int repeats = 0;
};

std::atomic<uint64_t> gSerials{0};
thread_local PendingLine tPending;

bool EndsWithNewline(const char* s) {
  const size_t n = s ? std::strlen(s) : 0;
  return n > 0 && s[n - 1] == '\n';
}

}  // namespace

void LoggerAccess::Callback(void* avcl, int avLevel, const char* fmt, va_list vl) {
  std::shared_lock lock(Mutex());
  if (Owners().empty()) {
    lock.unlock();
    av_log_default_callback(avcl, avLevel, fmt, vl);
    return;
  }
  TFFLogger* owner = Owners().back();
  PendingLine& p = tPending;
  if (!p.inLine) {
    p.inLine = true;
    p.avLevel = avLevel;
    p.dropping = avLevel <= AV_LOG_QUIET || !owner->Accepts(TFFLogger::FromAVLevel(avLevel));
  }
  if (p.dropping) {
    // Lines below the level are the bulk of the calls: skip the formatting
    // and judge the end of the line by the format text.
    if (EndsWithNewline(fmt)) {
      p.inLine = false;
      p.printPrefix = 1;
    } else {
      p.printPrefix = 0;
    }
    return;
  }

  char buf[2048];
  av_log_format_line2(avcl, avLevel, fmt, vl, buf, sizeof buf, &p.printPrefix);
  p.text += buf;
  const uint32_t tid = TFFLogger::CurrentThreadId();
  const TLogLevel level = TFFLogger::FromAVLevel(p.avLevel);
  size_t start = 0;
  for (size_t nl; (nl = p.text.find('\n', start)) != std::string::npos; start = nl + 1) {
    std::string line = p.text.substr(start, nl - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) Emit(*owner, tid, level, std::move(line));
  }
  p.text.erase(0, start);
  if (p.text.empty()) p.inLine = false;
}

void LoggerAccess::Emit(TFFLogger& owner, uint32_t tid, TLogLevel level, std::string line) {
  PendingLine& p = tPending;
  if (p.lastOwner != owner.serial_) {
    p.lastOwner = owner.serial_;
    p.lastLine.clear();
    p.repeats = 0;
  }
  if (level == p.lastLevel && line == p.lastLine) {
    ++p.repeats;
    return;
  }
  if (p.repeats > 0)
    owner.Post(tid, p.lastLevel, "Last message repeated " + std::to_string(p.repeats) + " times");
  p.repeats = 0;
  p.lastLine = line;
  p.lastLevel = level;
  owner.Post(tid, level, std::move(line));
}

TFFLogger::TFFLogger(NoticeQueue& queue)
    : queue_(queue), alive_(std::make_shared<std::atomic<bool>>(true)), serial_(++gSerials) {
  std::unique_lock lock(LoggerAccess::Mutex());
  LoggerAccess::Owners().push_back(this);
  av_log_set_callback(&LoggerAccess::Callback);
}

TFFLogger::~TFFLogger() {
  alive_->store(false);
  std::unique_lock lock(LoggerAccess::Mutex());
  auto& owners = LoggerAccess::Owners();
  owners.erase(std::remove(owners.begin(), owners.end(), this), owners.end());
  if (owners.empty()) av_log_set_callback(av_log_default_callback);
}

bool TFFLogger::Accepts(TLogLevel level) const {
  const TLogLevel limit = LogLevel.load(std::memory_order_relaxed);
  return limit != TLogLevel::llQuiet && level != TLogLevel::llQuiet &&
         static_cast<int>(level) <= static_cast<int>(limit);
}

void TFFLogger::Log(TLogLevel level, const std::string& msg) {
  if (!Accepts(level)) return;
  std::string line = msg;
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  Post(CurrentThreadId(), level, std::move(line));
}

void TFFLogger::Post(uint32_t threadId, TLogLevel level, std::string msg) {
  queue_.Post([this, alive = alive_, threadId, level, msg = std::move(msg)] {
    if (alive->load() && OnLog) OnLog(threadId, level, msg);
  });
}

std::string TFFLogger::FormatLine(uint32_t threadId, TLogLevel level, const std::string& msg) {
  return "#" + std::to_string(threadId) + "." + std::to_string(static_cast<int>(level)) + ": " + msg;
}

TLogLevel TFFLogger::FromAVLevel(int avLevel) {
  if (avLevel <= AV_LOG_QUIET) return TLogLevel::llQuiet;
  if (avLevel <= AV_LOG_PANIC) return TLogLevel::llPanic;
  if (avLevel <= AV_LOG_FATAL) return TLogLevel::llFatal;
  if (avLevel <= AV_LOG_ERROR) return TLogLevel::llError;
  if (avLevel <= AV_LOG_WARNING) return TLogLevel::llWarning;
  if (avLevel <= AV_LOG_INFO) return TLogLevel::llInfo;
  if (avLevel <= AV_LOG_VERBOSE) return TLogLevel::llVerbose;
  return TLogLevel::llDebug;
}

uint32_t TFFLogger::CurrentThreadId() { return static_cast<uint32_t>(::syscall(SYS_gettid)); }

}  // namespace orbanu
