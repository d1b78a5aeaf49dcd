// Command-line driver of the conversion engine: converts files with given
// TOutputOptions fields, prints every notice as one line, and optionally
// times the ffmpeg tool on the same work.

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ffmpeg_command.h"
#include "engine/ff_engine.h"
#include "engine/process_tuning.h"
#include "media/notice_queue.h"
#include "media/logger/ff_logger.h"
#include "process_pool.h"
#include "transcode_args.h"

using namespace orbanu;
using namespace orbanu::bench;

namespace {

// Set by the signal handler and read by the drain loop in RunOurs, which turns the first interrupt
// into a single engine stop.
std::atomic<bool> gInterrupted{false};

void OnSignal(int) { gInterrupted = true; }

// Peak resident memory of this whole process, so it covers everything the engine allocated; on
// Linux ru_maxrss is in kilobytes.
long SelfPeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// CPU time of this process so far; main subtracts a reading taken before RunOurs to get the
// engine's share.
double SelfCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Joins argv as one shell line. A word with none of the special characters is written bare; any
// other word, or an empty one, is single-quoted, and each quote inside it becomes '\'' to close,
// escape and reopen. For example, it's becomes 'it'\''s'.
std::string Quote(const std::vector<std::string>& argv) {
  std::string line;
  for (const std::string& a : argv) {
    if (!line.empty()) line += ' ';
    if (a.find_first_of(" '\"\\$*;&|<>()") == std::string::npos && !a.empty()) {
      line += a;
    } else {
      line += '\'';
      for (char c : a) line += c == '\'' ? std::string("'\\''") : std::string(1, c);
      line += '\'';
    }
  }
  return line;
}

// Runs our engine over every input; true when every task finished.
bool RunOurs(const TranscodeArgs& args, double& wallSeconds) {
  // The clock starts where ffmpeg's does: before the inputs are opened.
  const auto start = std::chrono::steady_clock::now();
  NoticeQueue queue;
  TFFLogger logger(queue);
  TFFmpegEngine engine(queue, &logger);
  logger.OnLog = [](uint32_t thread, TLogLevel level, const std::string& msg) {
    std::printf("log %s\n", TFFLogger::FormatLine(thread, level, msg).c_str());
  };
  engine.OnProgress = [&args](const TProgressInfo& p) {
    if (args.quiet) return;
    std::printf("progress task=%d frame=%lld fps=%d q=%.1f bitrate=%.1fkbit/s size=%lld time=%.2f/%.2fs\n",
                p.TaskIndex, static_cast<long long>(p.FrameNumber), p.FPS, p.Quality, p.BitRate,
                static_cast<long long>(p.CurrentSize), static_cast<double>(p.CurrentDuration) / 1e6,
                static_cast<double>(p.TotalDuration) / 1e6);
  };
  bool allDone = false;
  int finished = 0;
  engine.OnTerminate = [&](const TTerminateInfo& t) {
    // A negative TaskIndex marks the end of all tasks and ends the wait loop; it is not counted as
    // a finished task.
    if (t.TaskIndex < 0) {
      allDone = true;
      std::printf("all-done finished=%s\n", t.Finished ? "True" : "False");
      return;
    }
    // Only a task that finished without an exception counts toward success.
    if (t.Finished && !t.Exception) ++finished;
    // Whether the input ended before the length it states, the media
    // converted and that length ("none": nothing stated that counts), the
    // file written (quoted as a shell would take it); the error's text
    // last, as it holds spaces.
    char stated[32] = "none";
    // A negative stated duration prints as "none"; otherwise microseconds become seconds with
    // three places.
    if (t.StatedDuration >= 0) std::snprintf(stated, sizeof stated, "%.3fs", static_cast<double>(t.StatedDuration) / 1e6);
    // Quoting keeps a name that contains spaces as one field in the space-separated line.
    const std::string output = t.OutputFileName.empty() ? "none" : Quote({t.OutputFileName});
    std::printf("end task=%d finished=%s exception=%s ended_early=%s converted=%.3fs stated=%s output=%s%s%s\n",
                t.TaskIndex, t.Finished ? "True" : "False", t.Exception ? "True" : "False",
                t.EndedEarly ? "True" : "False", static_cast<double>(t.ConvertedDuration) / 1e6, stated, output.c_str(),
                t.ExceptionMsg.empty() ? "" : " msg=", t.ExceptionMsg.c_str());
  };

  // Libraries are loaded at most once, and a failure stops the run before any task is added.
  if (!engine.AVLibLoaded() && !engine.LoadAVLib({})) {
    std::printf("error LoadAVLib: %s\n", engine.LastErrMsg().c_str());
    return false;
  }
  for (const std::string& input : args.inputs) {
    TInputOptions in;
    InitInputOptions(in);
    const int index = engine.AddTask(input, in);
    // A failed add or output choice returns at once, but first drains the queue so the notices
    // raised so far are printed.
    if (index < 0) {
      std::printf("error AddTask %s: %s\n", input.c_str(), engine.LastErrMsg().c_str());
      queue.Drain();
      return false;
    }
    TOutputOptions out = args.options;
    const std::string path = OutputPathFor(input, args.outputFolder, args.ext);
    if (!engine.SetOutputFile(index, path, out)) {
      std::printf("error SetOutputFile %s: %s\n", path.c_str(), engine.LastErrMsg().c_str());
      queue.Drain();
      return false;
    }
    std::printf("task %d %s -> %s\n", index, input.c_str(), path.c_str());
  }
  // Prints the setup notices and flushes, so the task lines appear before any progress.
  queue.Drain();
  std::fflush(stdout);

  // From here the loop drains notices every 100 ms until the all-done notice sets allDone.
  engine.Start(args.threads);
  bool stopping = false;
  while (!allDone) {
    queue.WaitAndDrain(std::chrono::milliseconds(100));
    // Only the first interrupt calls Stop; the loop keeps draining until the engine reports the
    // end, so the closing lines still print.
    if (gInterrupted && !stopping) {
      stopping = true;
      std::printf("interrupted: stopping\n");
      engine.Stop(false);
    }
    std::fflush(stdout);
  }
  wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Success needs the finished count to equal the number of inputs.
  return finished == static_cast<int>(args.inputs.size());
}

}  // namespace

int main(int argc, char** argv) {
  TuneAllocator();
  TranscodeArgs args;
  std::string err;
  // Parses the arguments after the program name; a bad set prints the usage text and exits with 2.
  if (!ParseTranscodeArgs(std::vector<std::string>(argv + 1, argv + argc), args, err)) {
    std::fprintf(stderr, "transcode: %s\n%s", err.c_str(), kUsage);
    return 2;
  }
  std::error_code ec;
  // Errors are captured in ec instead of being thrown.
  std::filesystem::create_directories(args.outputFolder, ec);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  // Either side may go first (the script alternates), so that a drift of the
  // machine's speed weighs on both alike.
  PoolResult ff;
  const auto runFfmpeg = [&] {
    std::vector<std::vector<std::string>> commands;
    // Each ffmpeg gets the codec budget for the number of tasks that really run together, the
    // smaller of threads and inputs; for example, 4 threads over 2 inputs budgets for 2.
    const int atOnce = std::min<int>(args.threads, static_cast<int>(args.inputs.size()));
    for (const std::string& input : args.inputs) {
      std::vector<std::string> notes;
      // The extra ".ffmpeg" argument, absent in RunOurs, is passed so that the tool's output path
      // is built differently from the engine's.
      commands.push_back(FfmpegCommand(input, OutputPathFor(input, args.outputFolder, args.ext, ".ffmpeg"),
                                       args.options, atOnce, &notes));
      for (const std::string& n : notes) std::printf("ffmpeg note: %s\n", n.c_str());
      std::printf("ffmpeg command: %s\n", Quote(commands.back()).c_str());
    }
    std::fflush(stdout);
    // The pool runs at most args.threads ffmpeg processes at once, the same figure that RunOurs
    // passes to engine.Start.
    ff = RunAtMost(commands, args.threads);
    // peak_sum_rss: the processes running at one moment, summed.
    std::printf("ffmpeg wall=%.3fs cpu=%.3fs processes=%zu parallel=%d peak_rss=%ldKB peak_sum_rss=%ldKB %s\n",
                ff.wallSeconds, ff.cpuSeconds, commands.size(), args.threads, ff.maxRssKb, ff.peakSumRssKb,
                ff.AllSucceeded() ? "ok" : "FAILED");
    std::fflush(stdout);
  };
  // oursFirst decides which side runs first; ffmpeg runs at all only when the comparison is asked
  // for.
  if (args.vsFfmpeg && !args.oursFirst) runFfmpeg();

  double ours = 0;
  const double cpuBefore = SelfCpuSeconds();
  const bool oursOk = RunOurs(args, ours);
  std::printf("ours wall=%.3fs cpu=%.3fs tasks=%zu threads=%d peak_rss=%ldKB %s\n", ours,
              SelfCpuSeconds() - cpuBefore, args.inputs.size(), args.threads, SelfPeakRssKb(),
              oursOk ? "ok" : "FAILED");
  std::fflush(stdout);
  if (args.vsFfmpeg && args.oursFirst) runFfmpeg();
  if (!args.vsFfmpeg) return oursOk ? 0 : 1;
  // The guard prints 0 instead of dividing when ffmpeg's wall time is zero.
  std::printf("ratio ours/ffmpeg=%.3f\n", ff.wallSeconds > 0 ? ours / ff.wallSeconds : 0.0);
  if (!oursOk) return 1;
  // Exit codes: 1 when ours failed, 3 when only ffmpeg failed, 0 when both succeeded; bad
  // arguments gave 2 earlier.
  return ff.AllSucceeded() ? 0 : 3;
}
