/*
 * Implements the test probe and engine. Each call is logged into `calls` and answered from public
 * fields; tasks live in a vector whose positions are the task indexes. NewProbe hands out
 * ThreadProbes that load through the shared FakeProbe under one global mutex. A load of a named
 * file can be held until the test calls LetGo, with holdMutex_ and holdsChanged_ letting a test
 * wait for holds to begin. Progress and terminate notices are stamped with runSerial and queued as
 * closures until Deliver runs them.
 */
#include "support/fake_engine.h"

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace orbanu::testing {

namespace {
QString ToQString(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

bool FakeProbe::LoadFile(const std::string& fileName, const std::string&) {
  calls << "LoadFile " + ToQString(fileName);
  // Fails when loadResult is false or when the file is `unloadable`; the other probe fields stay
  // as set either way.
  return loadResult && fileName != unloadable;
}

namespace {

// One load at a time through the engine's probe, from any thread.
std::mutex probeMutex;

class ThreadProbe : public IAVProbe {
 public:
  ThreadProbe(FakeEngine& engine, std::function<bool()> stopped) : engine_(engine), stopped_(std::move(stopped)) {}
  bool LoadFile(const std::string& fileName, const std::string& formatName) override {
    // The hold comes before probeMutex is taken, so a held load does not block loads on other
    // probes.
    if (engine_.heldFiles.count(fileName)) Hold(fileName);
    std::lock_guard lock(probeMutex);
    FakeProbe& probe = engine_.probe;
    const bool loaded = probe.LoadFile(fileName, formatName);
    // Results are copied while the lock is still held, so this probe keeps its own answers after
    // another thread's load changes the shared probe.
    error_ = probe.LastErrMsg();
    kind_ = probe.LastErrKind();
    info_ = probe.FileStreamInfo();
    size_ = probe.FileSize();
    infoText_ = probe.FileInfoText();
    return loaded;
  }
  std::string LastErrMsg() const override { return error_; }
  ErrorKind LastErrKind() const override { return kind_; }
  const TFileStreamInfo& FileStreamInfo() const override { return info_; }
  int64_t FileSize() const override { return size_; }
  std::string FileInfoText() const override { return infoText_; }

 private:
  void Hold(const std::string& file) {
    engine_.HoldBegun();
    // The one-minute cap stops a test that never calls LetGo from hanging.
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < until && !engine_.LetGoOf(file)) {
      // A stop ends the hold early and is counted in breakOffs; the load then goes on as usual.
      if (stopped_ && stopped_()) {
        ++engine_.breakOffs;
        return;
      }
      // LetGo signals nothing, so the hold polls every millisecond.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  FakeEngine& engine_;
  std::function<bool()> stopped_;
  std::string error_;
  ErrorKind kind_ = ErrorKind::Other;
  TFileStreamInfo info_;
  int64_t size_ = 0;
  std::string infoText_;
};

}  // namespace

void FakeEngine::HoldBegun() {
  std::lock_guard lock(holdMutex_);
  ++holding;
  // Wakes WaitForHolds, which checks `holding` again under the same mutex.
  holdsChanged_.notify_all();
}

bool FakeEngine::LetGoOf(const std::string& file) {
  std::lock_guard lock(holdMutex_);
  return letGo_.count(file) > 0;
}

void FakeEngine::LetGo(const std::string& file) {
  std::lock_guard lock(holdMutex_);
  // letGo_ is never cleared, so a file let go before its load starts is not held at all, and later
  // loads of that file are not held either.
  letGo_.insert(file);
}

bool FakeEngine::WaitForHolds(int count) {
  std::unique_lock lock(holdMutex_);
  // Gives false when a minute passes with fewer than `count` holds begun.
  return holdsChanged_.wait_for(lock, std::chrono::minutes(1), [&] { return holding >= count; });
}

std::unique_ptr<IAVProbe> FakeEngine::NewProbe(std::function<bool()> stopped) {
  return std::make_unique<ThreadProbe>(*this, std::move(stopped));
}

bool FakeEngine::LoadAVLib(const std::string& folder) {
  calls << "LoadAVLib " + ToQString(folder);
  loaded = true;
  return true;
}

int FakeEngine::AddTask(const std::string& fileName, TInputOptions& options) {
  calls << "AddTask " + ToQString(fileName);
  // The hook runs before the refusal checks, so it also sees inputs that are then refused.
  if (duringAddTask) duringAddTask(fileName);
  if (!addResult || fileName == refusedInput) return -1;
  // options is the caller's object, so an empty FileName comes back filled with the input name.
  if (options.FileName.empty()) options.FileName = fileName;
  tasks.push_back({fileName, options, {}, {}});
  // The index of the new task: 0 for the first, 2 for the third.
  return static_cast<int>(tasks.size()) - 1;
}

std::string FakeEngine::TaskInputFileInfoText(int taskIndex, int inputIndex) {
  calls << QString("TaskInputFileInfoText %1 %2").arg(taskIndex).arg(inputIndex);
  return "info of task " + std::to_string(taskIndex);
}

bool FakeEngine::SetOutputFile(int taskIndex, const std::string& fileName, TOutputOptions& options) {
  calls << QString("SetOutputFile %1 %2").arg(taskIndex).arg(ToQString(fileName));
  // With two tasks, index 2 is out of range and fails.
  if (!outputResult || taskIndex < 0 || taskIndex >= TaskCount()) return false;
  if (tasks[static_cast<size_t>(taskIndex)].input == refusedOutputOf) return false;
  if (options.FileName.empty()) options.FileName = fileName;
  tasks[static_cast<size_t>(taskIndex)].output = fileName;
  tasks[static_cast<size_t>(taskIndex)].out = options;
  return true;
}

bool FakeEngine::RemoveTask(int taskIndex) {
  calls << QString("RemoveTask %1").arg(taskIndex);
  if (taskIndex < 0 || taskIndex >= TaskCount()) return false;
  // Erasing shifts later tasks down, so each of their indexes drops by one.
  tasks.erase(tasks.begin() + taskIndex);
  return true;
}

void FakeEngine::ClearTasks() {
  calls << "ClearTasks";
  // The call is logged before the throw, so the attempt still shows in `calls`.
  if (working) throw std::runtime_error("Cannot ClearTasks while working.");
  tasks.clear();
}

int FakeEngine::Start(int threadCount) {
  calls << QString("Start %1").arg(threadCount);
  // Serials go 1, 2, 3 and so on; each one is returned and stamped onto the notices posted after
  // it.
  return ++runSerial;
}

void FakeEngine::Post(TProgressInfo info) {
  // Stamped when posted, not when delivered, so a notice posted before a restart keeps the old
  // serial.
  info.RunSerial = runSerial;
  queued.push_back([this, info] {
    // The handler is looked up at delivery, so a handler detached between Post and Deliver
    // receives nothing.
    if (OnProgress) OnProgress(info);
  });
}

void FakeEngine::Post(TTerminateInfo info) {
  info.RunSerial = runSerial;
  queued.push_back([this, info] {
    if (OnTerminate) OnTerminate(info);
  });
}

void FakeEngine::Deliver() {
  // The queue is emptied before any notice runs, so notices that a handler posts wait for the next
  // Deliver.
  for (const std::function<void()>& notice : std::exchange(queued, {})) notice();
}
void FakeEngine::Pause() { calls << "Pause"; }
void FakeEngine::Resume() { calls << "Resume"; }

void FakeEngine::Stop(bool wait) {
  calls << QString("Stop wait=%1 progress=%2 terminate=%3")
               .arg(int(wait))
               .arg(int(bool(OnProgress)))
               .arg(int(bool(OnTerminate)));
  if (duringStop) duringStop();
}

void FakeEngine::SetThreadPriority(TThreadPriority p) {
  calls << QString("SetThreadPriority %1").arg(static_cast<int>(p));
  priority = p;
}

void FakeEngine::SetPreview(bool on) {
  calls << QString("SetPreview %1").arg(int(on));
  preview = on;
}

}  // namespace orbanu::testing
