// Log lines of the engine and of the FFmpeg libraries travel through the
// notice queue and reach OnLog on the draining thread, with the logging
// thread's id and the line's level.

#include <atomic>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "media/notice_queue.h"
#include "media/logger/ff_logger.h"

extern "C" {
#include <libavutil/log.h>
}

using orbanu::NoticeQueue;
using orbanu::TFFLogger;
using orbanu::TLogLevel;

namespace {

// One line as OnLog delivered it; the defaulted equality compares field by field, so a test can
// check a whole sequence of lines with one EXPECT_EQ.
struct Line {
  uint32_t thread;
  TLogLevel level;
  std::string msg;
  bool operator==(const Line&) const = default;
};

// Lets gtest print a Line in failure output, in FormatLine's "#thread.level: text" form.
std::ostream& operator<<(std::ostream& os, const Line& l) {
  return os << TFFLogger::FormatLine(l.thread, l.level, l.msg);
}

// A logger whose delivered lines are recorded, with the thread they ran on.
struct Recorder {
  // Declared before logger, so the queue is built first and outlives the logger that was built on
  // it.
  NoticeQueue queue;
  TFFLogger logger{queue};
  // lines and deliveredOn each get one entry per delivery, index for index.
  std::vector<Line> lines;
  std::vector<std::thread::id> deliveredOn;

  Recorder() {
    // Captures this, so each line lands in this Recorder, together with the id of whichever thread
    // ran the callback.
    logger.OnLog = [this](uint32_t thread, TLogLevel level, const std::string& msg) {
      lines.push_back({thread, level, msg});
      deliveredOn.push_back(std::this_thread::get_id());
    };
  }
};

// Runs `work` on a thread of its own and returns that thread's OS id.
template <typename F>
uint32_t OnThread(F work) {
  // The worker writes tid and the caller reads it only after join, and join orders the write
  // before the read.
  uint32_t tid = 0;
  std::thread t([&] {
    // Taken before work runs, with the same function the logger uses, so it can be compared with
    // Line.thread.
    tid = TFFLogger::CurrentThreadId();
    work();
  });
  t.join();
  return tid;
}

// The level is printed as its number. For example, 2412 and llWarning give "#2412.4: abc". An
// empty text keeps the trailing space, the largest uint32 prints in full, and ": " inside the text
// is left as it is.
TEST(FFLoggerTest, FormatLine) {
  const std::tuple<uint32_t, TLogLevel, std::string, std::string> cases[] = {
      {2412, TLogLevel::llWarning, "abc", "#2412.4: abc"},
      {0, TLogLevel::llQuiet, "", "#0.0: "},
      {4294967295u, TLogLevel::llDebug, "x: y", "#4294967295.7: x: y"},
      {17, TLogLevel::llError, "[mp4 @ 0x1] bad", "#17.3: [mp4 @ 0x1] bad"},
  };
  for (const auto& [thread, level, msg, want] : cases)
    EXPECT_EQ(TFFLogger::FormatLine(thread, level, msg), want);
}

TEST(FFLoggerTest, LibraryAndEngineLinesArriveWithThreadAndLevel) {
  Recorder r;
  const uint32_t libThread = OnThread([] { av_log(nullptr, AV_LOG_WARNING, "lib %s %d\n", "warn", 7); });
  const uint32_t engThread = OnThread([&] { r.logger.Log(TLogLevel::llError, "engine failed\n"); });
  // The check below tells the two lines apart only by thread id, so the ids must differ.
  ASSERT_NE(libThread, engThread);
  EXPECT_TRUE(r.lines.empty()) << "delivered before the queue was drained";

  // The library's printf arguments are already expanded ("lib warn 7"), and the trailing newline
  // is stripped from both lines.
  r.queue.Drain();
  const std::vector<Line> want{{libThread, TLogLevel::llWarning, "lib warn 7"},
                               {engThread, TLogLevel::llError, "engine failed"}};
  EXPECT_EQ(r.lines, want);
  // Each OnLog call ran on the thread that called Drain, which here is the test's own thread.
  for (const auto& id : r.deliveredOn) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(FFLoggerTest, PiecesOfALineAreJoinedPerThread) {
  Recorder r;
  uint32_t a = 0, b = 0;
  std::thread ta, tb;
  // Both threads start a line, then both finish it: pieces must not mix.
  std::atomic<int> step{0};
  // Spins, yielding between checks, until the other thread has moved step up to n.
  auto wait = [&](int n) { while (step.load() < n) std::this_thread::yield(); };
  ta = std::thread([&] {
    a = TFFLogger::CurrentThreadId();
    av_log(nullptr, AV_LOG_INFO, "alpha ");
    step = 1;
    wait(2);
    av_log(nullptr, AV_LOG_INFO, "%s", "one\n");
    step = 3;
  });
  tb = std::thread([&] {
    b = TFFLogger::CurrentThreadId();
    wait(1);
    av_log(nullptr, AV_LOG_ERROR, "beta ");
    step = 2;
    wait(3);
    // One call that holds two newlines gives two lines, and both take this call's level.
    av_log(nullptr, AV_LOG_ERROR, "two\nthree\n");
  });
  ta.join();
  tb.join();
  r.queue.Drain();
  const std::vector<Line> want{{a, TLogLevel::llInfo, "alpha one"},
                               {b, TLogLevel::llError, "beta two"},
                               {b, TLogLevel::llError, "three"}};
  // "alpha one" comes first because its newline (step 3) was logged before b's last call.
  EXPECT_EQ(r.lines, want);
}

TEST(FFLoggerTest, LinesBelowTheLevelAreDropped) {
  // limit is the logger's LogLevel; avLevel and engineLevel give one severity from each side; kept
  // says whether both lines survive.
  struct Case {
    TLogLevel limit;
    int avLevel;
    TLogLevel engineLevel;
    bool kept;
  };
  // A line is kept when it is at least as severe as the limit. Under llWarning, AV_LOG_INFO is
  // dropped and AV_LOG_WARNING is kept, and llQuiet drops even a panic.
  const Case cases[] = {
      {TLogLevel::llInfo, AV_LOG_INFO, TLogLevel::llInfo, true},
      {TLogLevel::llInfo, AV_LOG_ERROR, TLogLevel::llError, true},
      {TLogLevel::llInfo, AV_LOG_VERBOSE, TLogLevel::llVerbose, false},
      {TLogLevel::llInfo, AV_LOG_DEBUG, TLogLevel::llDebug, false},
      {TLogLevel::llInfo, AV_LOG_TRACE, TLogLevel::llDebug, false},
      {TLogLevel::llWarning, AV_LOG_INFO, TLogLevel::llInfo, false},
      {TLogLevel::llWarning, AV_LOG_WARNING, TLogLevel::llWarning, true},
      {TLogLevel::llDebug, AV_LOG_DEBUG, TLogLevel::llDebug, true},
      {TLogLevel::llQuiet, AV_LOG_PANIC, TLogLevel::llPanic, false},
  };
  for (const Case& c : cases) {
    // A fresh Recorder for each case, so no line or half-built line carries over from the case
    // before.
    Recorder r;
    r.logger.LogLevel = c.limit;
    av_log(nullptr, c.avLevel, "from the library\n");
    r.logger.Log(c.engineLevel, "from the engine");
    // A dropped line must not swallow or prefix the next kept one.
    av_log(nullptr, AV_LOG_PANIC, "after\n");
    r.queue.Drain();
    std::vector<std::string> msgs;
    for (const Line& l : r.lines) msgs.push_back(l.msg);
    std::vector<std::string> want;
    if (c.kept) want = {"from the library", "from the engine"};
    // "after" is a panic line, so every limit keeps it except llQuiet.
    if (c.limit != TLogLevel::llQuiet) want.push_back("after");
    EXPECT_EQ(msgs, want) << "limit " << static_cast<int>(c.limit) << ", av level " << c.avLevel;
  }
}

// The default limit drops debug here, so the two debug pieces make one dropped line, and "kept"
// must arrive alone rather than joined onto "debug start debug end".
TEST(FFLoggerTest, DroppedPiecesDoNotLeakIntoTheNextLine) {
  Recorder r;
  av_log(nullptr, AV_LOG_DEBUG, "debug start ");
  av_log(nullptr, AV_LOG_DEBUG, "debug end\n");
  av_log(nullptr, AV_LOG_INFO, "kept\n");
  r.queue.Drain();
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_EQ(r.lines[0].msg, "kept");
}

// Repeats of a library line are folded into "Last message repeated 4 times" at the same level,
// emitted when a different line arrives. The same text at another level counts as a new line, and
// engine lines are never folded.
TEST(FFLoggerTest, RepeatedLibraryLinesAreCounted) {
  Recorder r;
  for (int i = 0; i < 5; ++i) av_log(nullptr, AV_LOG_ERROR, "corrupt frame\n");
  av_log(nullptr, AV_LOG_ERROR, "other\n");
  av_log(nullptr, AV_LOG_WARNING, "other\n");  // same text, other level: a new line
  for (int i = 0; i < 2; ++i) r.logger.Log(TLogLevel::llInfo, "engine lines are all kept");
  r.queue.Drain();
  std::vector<std::string> msgs;
  // Thread 0 takes the ids out of the comparison; the levels show as 3 error, 4 warning and 5
  // info.
  for (const Line& l : r.lines) msgs.push_back(TFFLogger::FormatLine(0, l.level, l.msg));
  const std::vector<std::string> want{"#0.3: corrupt frame", "#0.3: Last message repeated 4 times",
                                      "#0.3: other", "#0.4: other", "#0.5: engine lines are all kept",
                                      "#0.5: engine lines are all kept"};
  EXPECT_EQ(msgs, want);
}

// The library's lines go to the newest logger, while engine lines stay with the logger that logged
// them; once second is destroyed, library lines go back to first.
TEST(FFLoggerTest, LastConstructedOwnsTheLibraryLinesUntilDestroyed) {
  Recorder first;
  {
    Recorder second;
    av_log(nullptr, AV_LOG_ERROR, "to second\n");
    first.logger.Log(TLogLevel::llInfo, "engine of first");
    first.queue.Drain();
    second.queue.Drain();
    ASSERT_EQ(second.lines.size(), 1u);
    EXPECT_EQ(second.lines[0].msg, "to second");
    ASSERT_EQ(first.lines.size(), 1u);
    EXPECT_EQ(first.lines[0].msg, "engine of first");
  }
  av_log(nullptr, AV_LOG_ERROR, "back to first\n");
  first.queue.Drain();
  ASSERT_EQ(first.lines.size(), 2u);
  EXPECT_EQ(first.lines[1].msg, "back to first");
}

TEST(FFLoggerTest, LinesQueuedForADestroyedLoggerAreDropped) {
  NoticeQueue queue;
  int delivered = 0;
  {
    TFFLogger logger(queue);
    logger.OnLog = [&](uint32_t, TLogLevel, const std::string&) { ++delivered; };
    logger.Log(TLogLevel::llError, "late");
    av_log(nullptr, AV_LOG_ERROR, "late too\n");
  }
  // Drain still reports the two queued notices, but neither reaches OnLog.
  EXPECT_EQ(queue.Drain(), 2u);
  EXPECT_EQ(delivered, 0);
  // With no logger left, FFmpeg's own printer is back.
  av_log_set_level(AV_LOG_QUIET);
  av_log(nullptr, AV_LOG_ERROR, "to stderr\n");
  av_log_set_level(AV_LOG_INFO);
  EXPECT_EQ(queue.Drain(), 0u);
}

// Four writers each send 2000 lines in two pieces while the main thread keeps building and
// destroying loggers. Afterwards base must be the one receiving library lines again.
TEST(FFLoggerTest, ManyThreadsLogWhileLoggersComeAndGo) {
  NoticeQueue queue;
  TFFLogger base(queue);
  size_t delivered = 0;
  base.OnLog = [&](uint32_t, TLogLevel, const std::string&) { ++delivered; };
  // Counts the writers still running; the loop below keeps swapping loggers until it reaches 0.
  std::atomic<int> running{4};
  std::vector<std::thread> writers;
  for (int i = 0; i < 4; ++i)
    writers.emplace_back([&] {
      for (int n = 0; n < 2000; ++n) {
        av_log(nullptr, AV_LOG_WARNING, "busy ");
        av_log(nullptr, AV_LOG_WARNING, "%d\n", n);
      }
      --running;
    });
  // Owners change under the writers' feet; none of their lines may reach a
  // freed logger.
  while (running > 0) {
    // Each pass builds a logger that takes the library's lines and then destroys it at once.
    TFFLogger passing(queue);
  }
  for (auto& t : writers) t.join();
  // Flushes everything the writers queued, including lines meant for loggers that are gone, which
  // must be dropped.
  queue.Drain();
  // How many of the 8000 lines reached base depends on timing, so only the single line sent after
  // this is counted.
  delivered = 0;
  av_log(nullptr, AV_LOG_WARNING, "still routed\n");
  queue.Drain();
  EXPECT_EQ(delivered, 1u);
}

}  // namespace
