#pragma once
// Conversion engine for tests: records every call as a line and answers
// from settable results; no media is touched.

#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/conversion_engine.h"

namespace orbanu::testing {

class FakeProbe : public IAVProbe {
 public:
  bool LoadFile(const std::string& fileName, const std::string& formatName) override;
  std::string LastErrMsg() const override { return lastError; }
  ErrorKind LastErrKind() const override { return lastKind; }
  const TFileStreamInfo& FileStreamInfo() const override { return info; }
  int64_t FileSize() const override { return size; }
  std::string FileInfoText() const override { return infoText; }

  QStringList calls;
  bool loadResult = true;
  // LoadFile of this file fails, as a file that is no media.
  std::string unloadable;
  std::string lastError;
  ErrorKind lastKind = ErrorKind::Other;
  TFileStreamInfo info;
  int64_t size = 0;
  std::string infoText;
};

class FakeEngine : public IConversionEngine {
 public:
  bool AVLibLoaded() const override { return loaded; }
  bool LoadAVLib(const std::string& folder) override;
  std::string LastErrMsg() const override { return lastError; }
  ErrorKind LastErrKind() const override { return lastKind; }
  IAVProbe& AVProbe() override { return probe; }
  // A probe that loads through `probe`, one load at a time whatever the
  // thread; `stopped` serves the hold below.
  std::unique_ptr<IAVProbe> NewProbe(std::function<bool()> stopped) override;
  int AddTask(const std::string& fileName, TInputOptions& options) override;
  std::string TaskInputFileInfoText(int taskIndex, int inputIndex) override;
  bool SetOutputFile(int taskIndex, const std::string& fileName, TOutputOptions& options) override;
  bool RemoveTask(int taskIndex) override;
  void ClearTasks() override;
  int TaskCount() const override { return static_cast<int>(tasks.size()); }
  int Start(int threadCount) override;
  void Pause() override;
  void Resume() override;
  // Recorded as "Stop wait=1 progress=0 terminate=0": the two flags say
  // whether the events were still attached when the stop came.
  void Stop(bool wait) override;
  TThreadPriority ThreadPriority() const override { return priority; }
  void SetThreadPriority(TThreadPriority p) override;
  bool Preview() const override { return preview; }
  void SetPreview(bool on) override;

  // A notice as the engine gives it: stamped with the run started last, and
  // queued until Deliver hands every queued notice to the attached handlers,
  // as the GUI thread drains them. Notify is Post with Deliver at once.
  void Post(TProgressInfo info);
  void Post(TTerminateInfo info);
  void Deliver();
  template <typename Notice>
  void Notify(Notice info) {
    Post(std::move(info));
    Deliver();
  }

  struct Task {
    std::string input;
    TInputOptions in;
    std::string output;
    TOutputOptions out;
  };

  QStringList calls;
  // Runs inside Stop, after the call is recorded (a stop that logs).
  std::function<void()> duringStop;
  // Runs inside AddTask with its input, after the call is recorded.
  std::function<void(const std::string&)> duringAddTask;
  std::vector<Task> tasks;
  FakeProbe probe;
  // A load of one of these files through NewProbe's probes lasts until the
  // test lets it go, it is broken off, or a minute passes; `holding` counts
  // those begun, `breakOffs` those broken off.
  std::set<std::string> heldFiles;
  std::atomic<int> holding{0};
  std::atomic<int> breakOffs{0};
  // Ends the hold of `file`'s load, begun or to come.
  void LetGo(const std::string& file);
  // Waits, running no events, until `count` holds have begun (a minute at
  // most); gives whether they have.
  bool WaitForHolds(int count);
  bool loaded = true;
  bool addResult = true;
  // AddTask of this input fails, as an input that can no longer be opened.
  std::string refusedInput;
  // SetOutputFile of this input's task fails, as an output the engine refuses.
  std::string refusedOutputOf;
  // A run winds down: ClearTasks refuses as the engine does.
  bool working = false;
  bool outputResult = true;
  std::string lastError;
  ErrorKind lastKind = ErrorKind::Other;
  TThreadPriority priority = TThreadPriority::tpNormal;
  bool preview = false;
  int runSerial = 0;  // counts the Starts
  std::vector<std::function<void()>> queued;

  // For the probes: a load begins its hold; whether `file` is let go.
  void HoldBegun();
  bool LetGoOf(const std::string& file);

 private:
  std::mutex holdMutex_;
  std::condition_variable holdsChanged_;
  std::set<std::string> letGo_;
};

}  // namespace orbanu::testing
