/*
 * Implements the conversion engine. Tasks are added and given outputs on the calling thread, and
 * each output is checked against the memory allowance. Start then copies the task list into run_
 * and gives the scheduler each task's memory need, and the scheduler's callbacks run RunTask on
 * worker threads. Workers report through an Observer, PostEnd and PostAllDone, and every report
 * goes through PostGuarded onto the NoticeQueue, so handlers run on the draining thread and are
 * skipped once the engine is destroyed. Task edits are refused while working_ is set; Start sets
 * it and only ClearTasks clears it.
 */
#include "engine/ff_engine.h"

#include <cstring>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "media/notice_queue.h"
#include "engine/freed_memory.h"
#include "engine/output_name.h"
#include "engine/picture_limits.h"
#include "engine/process_tuning.h"
#include "engine/temp_output.h"
#include "media/engine_error.h"
#include "engine/thread_priority.h"
#include "engine/transcoder.h"
#include "media/logger/ff_logger.h"

namespace orbanu {
namespace {

// The memory a task's pictures take with the codec threads it gets while
// `atOnce` tasks share the cores.
uint64_t TaskMemory(const InputSummary& summary, const OutputPlan& plan, int atOnce) {
  // CodecBudgetFor(atOnce) gives the codec threads one task gets when atOnce tasks share the
  // cores, and PictureMemory prices the pictures with those threads.
  return PictureMemory(summary.video, plan.video.enabled, plan.video.encoder, plan.video.width, plan.video.height,
                       CodecBudgetFor(atOnce));
}

std::string PictureSizes(const InputSummary& summary, const OutputPlan& plan) {
  return std::to_string(summary.video.width) + "x" + std::to_string(summary.video.height) + " to " +
         std::to_string(plan.video.width) + "x" + std::to_string(plan.video.height);
}

// Why a task's pictures take more memory than all tasks may take even when
// it runs alone.
std::string MemoryRefusal(const std::string& input, const InputSummary& summary, const OutputPlan& plan,
                          uint64_t need, uint64_t allowed) {
  return "Converting " + input + " (pictures of " + PictureSizes(summary, plan) + ") needs about " +
         MemoryText(need) + " of memory; conversions may take " + MemoryText(allowed) + " in all.";
}

}  // namespace

// Reports of one running task, turned into queued notices that name the
// task's position when they are given.
class TFFmpegEngine::Observer final : public ITranscodeObserver {
 public:
  // Keeps the task's id rather than its position, and looks the position up each time a report is
  // made.
  Observer(TFFmpegEngine& engine, TaskList::Id id) : engine_(engine), id_(id) {}

  void Progress(const TProgressInfo& progress) override {
    TProgressInfo info = progress;
    // The run serial and the position are read here on the worker, before the notice is queued.
    info.RunSerial = engine_.runSerial_;
    info.TaskIndex = engine_.tasks_.IndexOf(id_);
    engine_.PostGuarded([info](TFFmpegEngine& e) {
      if (e.OnProgress) e.OnProgress(info);
    });
  }
  bool PreviewWanted() const override { return engine_.preview_; }
  void Preview(PreviewImage image) override {
    // A shared pointer keeps the posted lambda copyable, as std::function needs, without copying
    // the picture.
    auto shared = std::make_shared<PreviewImage>(std::move(image));
    const int index = engine_.tasks_.IndexOf(id_);
    engine_.PostGuarded([index, shared](TFFmpegEngine& e) {
      // Switched off since the picture was taken: drop it.
      if (e.preview_ && e.OnPreviewFrame) e.OnPreviewFrame(index, *shared);
    });
  }
  void Log(TLogLevel level, const std::string& msg) override { engine_.Log(level, engine_.TaskName(id_) + ": " + msg); }

 private:
  TFFmpegEngine& engine_;
  TaskList::Id id_;
};

// The scheduler gets five callbacks: one that applies the thread priority on the worker that calls
// it, one that runs task index with its need and allowance, one that ends a task unfinished with
// no error text, one for the end of the run, and one for log lines.
TFFmpegEngine::TFFmpegEngine(NoticeQueue& queue, TFFLogger* logger)
    : queue_(queue),
      logger_(logger),
      scheduler_(control_,
                 {[this] {
                    if (const int error = ApplyThreadPriority(priority_); error != 0) PriorityRefused(error);
                  },
                  [this](int index, uint64_t need, uint64_t allowed) { RunTask(index, need, allowed); },
                  [this](int index) { PostEnd(RunEntry(index).id, false, {}); }, [this] { PostAllDone(); },
                  [this](const std::string& msg) { Log(TLogLevel::llInfo, msg); }}),
      memoryForTasks_(MemoryForTasks()) {}

// Stop(true) joins the workers before alive_ turns false. Notices still queued after that are
// dropped by PostGuarded instead of reaching a destroyed engine; each of them holds its own copy
// of alive_.
TFFmpegEngine::~TFFmpegEngine() {
  Stop(true);
  *alive_ = false;
}

bool TFFmpegEngine::AVLibLoaded() const { return loaded_; }

bool TFFmpegEngine::LoadAVLib(const std::string&) {
  // Nothing to load: the FFmpeg libraries are linked into the program.
  loaded_ = true;
  return true;
}

std::string TFFmpegEngine::LastErrMsg() const {
  std::lock_guard lock(mutex_);
  return lastErr_;
}

ErrorKind TFFmpegEngine::LastErrKind() const {
  std::lock_guard lock(mutex_);
  return lastKind_;
}

void TFFmpegEngine::Fail(std::string msg, ErrorKind kind) {
  std::lock_guard lock(mutex_);
  lastErr_ = std::move(msg);
  lastKind_ = kind;
}

void TFFmpegEngine::Log(TLogLevel level, const std::string& msg) {
  if (logger_) logger_->Log(level, msg);
}

// Copies working_ and releases the lock before calling Fail, which takes the same non-recursive
// mutex.
bool TFFmpegEngine::Refuse(const char* operation) {
  bool working;
  {
    std::lock_guard lock(mutex_);
    working = working_;
  }
  if (!working) return false;
  Fail(std::string("Cannot ") + operation + " while working.", ErrorKind::Busy);
  return true;
}

bool TFFmpegEngine::Running() const { return scheduler_.Running(); }

int TFFmpegEngine::TaskCount() const { return tasks_.Count(); }

std::unique_ptr<IAVProbe> TFFmpegEngine::NewProbe(std::function<bool()> stopped) {
  auto probe = std::make_unique<TAVProbe>(&summaries_);
  probe->Stopped = std::move(stopped);
  return probe;
}

// The input is summarized before a task exists, so an unreadable file is refused with its own
// error and kind. options.FileName is filled in only after success, and only when empty. Returns
// what tasks_.Add gives, or -1.
int TFFmpegEngine::AddTask(const std::string& fileName, TInputOptions& options) {
  if (Refuse("AddTask")) return -1;
  auto task = std::make_shared<EngineTask>();
  task->input = options;
  task->input.FileName = fileName;
  try {
    task->summary = summaries_.Summarize(fileName, options.FileFormat);
  } catch (const EngineError& e) {
    Fail(e.what(), e.Kind());
    return -1;
  }
  if (options.FileName.empty()) options.FileName = fileName;
  return tasks_.Add(std::move(task));
}

std::string TFFmpegEngine::TaskInputFileInfoText(int taskIndex, int inputIndex) {
  const std::shared_ptr<EngineTask> task = tasks_.At(taskIndex);
  // Each task has only input 0; any other index, or a missing task, gives an empty string.
  if (!task || inputIndex != 0) return {};
  // The probe described the file when it analysed it for the add.
  if (!task->summary.description.empty()) return task->summary.description;
  // Without a stored description a fresh probe reopens the file; on failure its error text is
  // returned in place of the description.
  TAVProbe probe;
  if (!probe.LoadFile(task->input.FileName, task->input.FileFormat)) return probe.LastErrMsg();
  return probe.FileInfoText();
}

// Checks run in order: the name, then the plan, then the memory need. Nothing is stored until all
// of them pass, so a refused call leaves the task's earlier output as it was.
bool TFFmpegEngine::SetOutputFile(int taskIndex, const std::string& fileName, TOutputOptions& options) {
  if (Refuse("SetOutputFile")) return false;
  const std::shared_ptr<EngineTask> task = tasks_.At(taskIndex);
  if (!task) {
    Fail("No task " + std::to_string(taskIndex) + ".");
    return false;
  }
  try {
    OutputName(fileName).Check(options.KeepExisting, task->input.FileName, task->summary.namedFiles);
  } catch (const EngineError& e) {
    Fail(e.what(), e.Kind());
    return false;
  }
  OutputPlan plan;
  try {
    plan = PlanOutput(task->summary, fileName, options);
  } catch (const EngineError& e) {
    // Whatever the detail, the chosen format cannot be made of this input,
    // unless the error says more.
    Fail(e.what(), e.Kind() == ErrorKind::Other ? ErrorKind::CannotConvert : e.Kind());
    return false;
  }
  // Alone, a task gets the most codec threads and needs the most memory.
  const uint64_t need = TaskMemory(task->summary, plan, 1);
  if (need > memoryForTasks_) {
    Fail(MemoryRefusal(task->input.FileName, task->summary, plan, need, memoryForTasks_), ErrorKind::OutOfMemory);
    return false;
  }
  for (const std::string& note : plan.notes) Log(TLogLevel::llInfo, note);
  if (options.FileName.empty()) options.FileName = fileName;
  std::lock_guard lock(mutex_);
  task->output = options;
  task->outputPath = fileName;
  task->plan = std::move(plan);
  task->hasOutput = true;
  return true;
}

bool TFFmpegEngine::RemoveTask(int taskIndex) {
  if (Refuse("RemoveTask")) return false;
  if (tasks_.Remove(taskIndex)) return true;
  std::lock_guard lock(mutex_);
  lastErr_ = "No task " + std::to_string(taskIndex) + ".";
  return false;
}

void TFFmpegEngine::ClearTasks() {
  if (Running()) throw std::runtime_error("Cannot ClearTasks while working.");
  // The workers of the last run have given every notice; they may still be
  // leaving their loop.
  scheduler_.Join();
  tasks_.Clear();
  std::lock_guard lock(mutex_);
  run_.clear();
  working_ = false;
}

int TFFmpegEngine::Start(int threadCount) {
  {
    std::lock_guard lock(mutex_);
    if (scheduler_.Running()) {
      lastErr_ = "Cannot Start while working.";
      return runSerial_;
    }
  }
  // Joining first means no worker of the previous run is still reading run_ or runSerial_ when
  // they are replaced.
  scheduler_.Join();
  control_.Reset();
  std::lock_guard lock(mutex_);
  working_ = true;
  ++runSerial_;
  run_ = tasks_.All();
  const int count = static_cast<int>(run_.size());
  // threadCount 4 with 3 tasks gives 3 workers, and threadCount 0 is raised to 1. With no tasks
  // workers is 0, but tasksAtOnce_ stays 1 so the codec budget is still defined.
  const int workers = std::min(std::max(threadCount, 1), count);
  tasksAtOnce_ = std::max(workers, 1);
  // Process-wide, but the run's tasks at once decide it.
  UseHugePages(CodecBudgetFor(tasksAtOnce_).hugePages);
  priorityRefused_ = false;
  // The memory each task needs with the codec threads it gets.
  std::vector<uint64_t> needs(static_cast<size_t>(count), 0);
  for (int i = 0; i < count; ++i) {
    const EngineTask& task = *run_[static_cast<size_t>(i)].task;
    // Tasks without an output keep a need of 0; RunTask ends them with an error.
    if (task.hasOutput) needs[static_cast<size_t>(i)] = TaskMemory(task.summary, task.plan, tasksAtOnce_);
  }
  scheduler_.Start(std::move(needs), workers, memoryForTasks_);
  return runSerial_;
}

void TFFmpegEngine::PriorityRefused(int error) {
  {
    // Every worker meets the same refusal.
    std::lock_guard lock(mutex_);
    // std::exchange returns the old flag, so only the first refusal in a run gets past here; Start
    // clears the flag for the next run.
    if (std::exchange(priorityRefused_, true)) return;
  }
  Log(TLogLevel::llWarning, std::string("Cannot set the thread priority: ") + std::strerror(error));
  // The serial is captured when the notice is posted, not when it is drained.
  PostGuarded([serial = runSerial_.load(), error](TFFmpegEngine& e) {
    if (e.OnPriorityRefused) e.OnPriorityRefused(serial, error);
  });
}

int TFFmpegEngine::TasksRunning() const { return scheduler_.TasksRunning(); }

TaskList::Entry TFFmpegEngine::RunEntry(int index) const {
  std::lock_guard lock(mutex_);
  // Returned by value, so the caller holds no reference into run_ once the lock is released.
  return run_[static_cast<size_t>(index)];
}

std::string TFFmpegEngine::TaskName(TaskList::Id id) const {
  return "Task " + std::to_string(tasks_.IndexOf(id) + 1);
}

// Runs on a worker. It ends the task at once when there is no output or the need exceeds the
// allowance. Otherwise it removes stale temporary outputs, transcodes, returns freed memory and
// posts the end with what the transcode found out.
void TFFmpegEngine::RunTask(int index, uint64_t need, uint64_t allowed) {
  const TaskList::Entry entry = RunEntry(index);
  const EngineTask& task = *entry.task;
  int atOnce;
  {
    std::lock_guard lock(mutex_);
    // Read under the lock, because Start writes it.
    atOnce = tasksAtOnce_;
  }
  const std::string name = TaskName(entry.id);
  const std::string prefix = name + ": ";
  if (!task.hasOutput) {
    PostEnd(entry.id, false, name + " has no output file.");
    return;
  }
  // Less memory than at the add: it cannot convert even alone.
  if (need > allowed) {
    const std::string why = MemoryRefusal(task.input.FileName, task.summary, task.plan, need, allowed);
    Log(TLogLevel::llError, prefix + why);
    PostEnd(entry.id, false, why, ErrorKind::OutOfMemory);
    return;
  }
  Log(TLogLevel::llInfo, prefix + "converting " + task.input.FileName + " to " + task.outputPath);
  for (const std::string& stale : TempOutput::RemoveStale(task.outputPath))
    Log(TLogLevel::llInfo, prefix + "removed " + stale + ", left by a process that ended");
  TranscodeJob job{index, task.input, task.output, task.plan, task.outputPath, atOnce};
  Observer observer(*this, entry.id);
  const TranscodeResult result = Transcode(job, control_, observer);
  // What the task freed goes back to the system before the next one.
  ReturnFreedMemory();
  if (!result.error.empty())
    Log(TLogLevel::llError, prefix + result.error);
  else if (result.stopped)
    Log(TLogLevel::llInfo, prefix + "stopped.");
  else
    Log(TLogLevel::llInfo, prefix + "finished " + result.outputPath);
  // Finished comes from result.finished, while Exception follows only whether result.error is
  // empty.
  PostEnd(entry.id, result.finished, result.error, result.errorKind, &result);
}

void TFFmpegEngine::PostEnd(TaskList::Id id, bool finished, const std::string& error, ErrorKind kind,
                            const TranscodeResult* result) {
  // Filled on the worker. The queued notice ends the task's preview before giving its terminate
  // notice.
  TTerminateInfo info;
  info.RunSerial = runSerial_;
  info.TaskIndex = tasks_.IndexOf(id);
  info.Finished = finished;
  info.Exception = !error.empty();
  info.ExceptionMsg = error;
  info.ExceptionKind = kind;
  if (result) {
    info.EndedEarly = result->endedEarly;
    info.ConvertedDuration = result->convertedUs;
    info.StatedDuration = result->statedUs;
    info.OutputFileName = result->outputPath;
  }
  PostGuarded([info](TFFmpegEngine& e) {
    if (e.OnPreviewEnd) e.OnPreviewEnd(info.TaskIndex);
    if (e.OnTerminate) e.OnTerminate(info);
  });
}

void TFFmpegEngine::PostAllDone() {
  TTerminateInfo info;
  info.RunSerial = runSerial_;
  // A TaskIndex of -1 marks the end of the whole run rather than of one task.
  info.TaskIndex = -1;
  info.Finished = true;
  PostGuarded([info](TFFmpegEngine& e) {
    if (e.OnTerminate) e.OnTerminate(info);
  });
}

// alive is copied into the posted lambda so the flag outlives the engine; the lambda uses this
// only after the flag says the engine still exists.
void TFFmpegEngine::PostGuarded(std::function<void(TFFmpegEngine&)> notice) {
  std::shared_ptr<std::atomic<bool>> alive = alive_;
  queue_.Post([this, alive, notice = std::move(notice)] {
    if (*alive) notice(*this);
  });
}

void TFFmpegEngine::Pause() {
  // Pause acts only during a run, while Resume always forwards to control_.
  if (Running()) control_.Pause();
}

void TFFmpegEngine::Resume() { control_.Resume(); }

void TFFmpegEngine::Stop(bool wait) {
  // A worker waiting for its turn sees the stop when a task running ends.
  if (Running()) control_.Stop();
  if (wait) scheduler_.Join();
}

void TFFmpegEngine::SetPreview(bool on) {
  // exchange returns the old value, so only a switch from on to off posts the -1 end; a repeated
  // SetPreview(false) posts nothing.
  const bool was = preview_.exchange(on);
  if (was && !on)
    PostGuarded([](TFFmpegEngine& e) {
      if (e.OnPreviewEnd) e.OnPreviewEnd(-1);
    });
}

}  // namespace orbanu
