#pragma once
// The conversion engine on the FFmpeg libraries. Tasks run in worker
// threads, at most n at once and in task order; every notice goes through
// the NoticeQueue to the thread that drains it (the GUI thread).

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/conversion_engine.h"
#include "media/input_summary.h"
#include "engine/output_plan.h"
#include "engine/preview_image.h"
#include "engine/run_control.h"
#include "engine/task_list.h"
#include "engine/task_scheduler.h"
#include "media/probe/ff_probe.h"

namespace orbanu {

struct TranscodeResult;

class NoticeQueue;
class TFFLogger;

class TFFmpegEngine final : public IConversionEngine {
 public:
  // A converted picture of a running task while Preview is on.
  using PreviewFrameEvent = std::function<void(int taskIndex, const PreviewImage& image)>;
  // The task's preview ends; -1: every preview ends (Preview switched off).
  using PreviewEndEvent = std::function<void(int taskIndex)>;

  explicit TFFmpegEngine(NoticeQueue& queue, TFFLogger* logger = nullptr);
  ~TFFmpegEngine() override;  // stops and joins the workers
  TFFmpegEngine(const TFFmpegEngine&) = delete;
  TFFmpegEngine& operator=(const TFFmpegEngine&) = delete;

  bool AVLibLoaded() const override;
  bool LoadAVLib(const std::string& folder) override;
  std::string LastErrMsg() const override;
  ErrorKind LastErrKind() const override;
  IAVProbe& AVProbe() override { return probe_; }
  std::unique_ptr<IAVProbe> NewProbe(std::function<bool()> stopped) override;

  int AddTask(const std::string& fileName, TInputOptions& options) override;
  std::string TaskInputFileInfoText(int taskIndex, int inputIndex) override;
  bool SetOutputFile(int taskIndex, const std::string& fileName, TOutputOptions& options) override;
  bool RemoveTask(int taskIndex) override;
  void ClearTasks() override;
  int TaskCount() const override;

  int Start(int threadCount) override;
  // The serial of the run that the last Start began, as Start returned it.
  int RunSerial() const { return runSerial_; }
  void Pause() override;
  void Resume() override;
  void Stop(bool wait) override;

  TThreadPriority ThreadPriority() const override { return priority_; }
  void SetThreadPriority(TThreadPriority priority) override { priority_ = priority; }
  bool Preview() const override { return preview_; }
  void SetPreview(bool on) override;

  // A run has started and its all-done notice has not been given.
  bool Running() const;
  // Tasks that a pause holds now: after Pause, every running task is held
  // once it reaches its next stopping point.
  int TasksHeldByPause() const { return control_.Held(); }
  // Tasks of the run that have started and not ended yet.
  int TasksRunning() const;
  // The memory that the pictures of all tasks at once may take together:
  // a task that needs more even alone is refused by SetOutputFile (and by
  // Start, should it be lowered since); while the tasks running leave too
  // little for the next one, it waits for them. By default MemoryForTasks(),
  // the machine's.
  void SetMemoryForTasks(uint64_t bytes) { memoryForTasks_ = bytes; }

  PreviewFrameEvent OnPreviewFrame;
  PreviewEndEvent OnPreviewEnd;

 private:
  class Observer;

  bool Refuse(const char* operation);
  void Fail(std::string msg, ErrorKind kind = ErrorKind::Other);
  void Log(TLogLevel level, const std::string& msg);
  // Logs the refusal and gives its notice, the first time in the run.
  void PriorityRefused(int error);
  // Task `index` of the run, in the order Start took them.
  TaskList::Entry RunEntry(int index) const;
  void RunTask(int index, uint64_t need, uint64_t allowed);
  // "Task N", N the position of task `id` from 1, as the log names it.
  std::string TaskName(TaskList::Id id) const;
  // `result`: what the conversion found out (an input that ended early).
  void PostEnd(TaskList::Id id, bool finished, const std::string& error, ErrorKind kind = ErrorKind::Other,
               const TranscodeResult* result = nullptr);
  void PostAllDone();
  // Runs `notice` on the draining thread unless the engine is gone by then.
  void PostGuarded(std::function<void(TFFmpegEngine&)> notice);

  NoticeQueue& queue_;
  TFFLogger* logger_;
  InputSummaryCache summaries_;
  TAVProbe probe_{&summaries_};  // an add that it loads is not analysed again
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
  TaskList tasks_;

  mutable std::mutex mutex_;  // guards the fields below
  std::vector<TaskList::Entry> run_;  // the tasks of the last Start, in task order
  std::string lastErr_;
  ErrorKind lastKind_ = ErrorKind::Other;
  bool working_ = false;  // a run started and the tasks not cleared since
  int tasksAtOnce_ = 1;  // workers of the run, among which the cores are shared
  bool priorityRefused_ = false;  // said in this run

  RunControl control_;
  TaskScheduler scheduler_;
  std::atomic<uint64_t> memoryForTasks_;
  // Written by Start only, once the workers of the run before have been
  // joined; read by the workers and the GUI thread.
  std::atomic<int> runSerial_{0};
  std::atomic<bool> loaded_{false};
  std::atomic<bool> preview_{false};
  std::atomic<TThreadPriority> priority_{TThreadPriority::tpNormal};
};

}  // namespace orbanu
