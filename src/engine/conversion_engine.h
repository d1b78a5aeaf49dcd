#pragma once
// What the job list, the run and the Options dialog need of a conversion
// engine. The real engine (TFFmpegEngine) and the tests' recording fake both
// implement it.
//
// Notices (OnProgress, OnTerminate, OnPriorityRefused) are never called on a worker thread:
// the engine posts them to its NoticeQueue and they run when the GUI thread
// drains it. Detaching is assigning an empty function.

#include <functional>
#include <memory>
#include <string>

#include "media/engine_records.h"
#include "media/probe/av_probe.h"

namespace orbanu {

class IConversionEngine {
 public:
  using TProgressEvent = std::function<void(const TProgressInfo&)>;
  using TTerminateEvent = std::function<void(const TTerminateInfo&)>;
  // The system refused the run's thread priority, for the errno `error`;
  // given at most once a run, however many of its workers meet it.
  using TPriorityRefusedEvent = std::function<void(int runSerial, int error)>;

  virtual ~IConversionEngine() = default;

  // The first step before the engine's first use. The FFmpeg libraries are
  // linked into the program, so LoadAVLib loads nothing and reads no
  // `folder`: it marks them ready for AVLibLoaded.
  virtual bool AVLibLoaded() const = 0;
  virtual bool LoadAVLib(const std::string& folder) = 0;
  virtual std::string LastErrMsg() const = 0;
  // What the last failure was, for the user; the text is for the log.
  virtual ErrorKind LastErrKind() const { return ErrorKind::Other; }
  virtual IAVProbe& AVProbe() = 0;
  // A probe of its own for one thread besides the GUI thread, which loads
  // as AVProbe() does; a file it loads is not analysed again by AddTask.
  // `stopped` (may be empty) is asked during a load: true breaks it off.
  virtual std::unique_ptr<IAVProbe> NewProbe(std::function<bool()> stopped) = 0;

  // Index of the new task (its position), or -1 with LastErrMsg.
  // Writes the path into options.FileName when that is empty.
  virtual int AddTask(const std::string& fileName, TInputOptions& options) = 0;
  // Multi-line description of a task's input.
  virtual std::string TaskInputFileInfoText(int taskIndex, int inputIndex) = 0;
  // False with LastErrMsg when the output cannot be made. Keeps its own copy
  // of the options; writes the path into options.FileName when empty.
  virtual bool SetOutputFile(int taskIndex, const std::string& fileName, TOutputOptions& options) = 0;
  virtual bool RemoveTask(int taskIndex) = 0;
  // Throws std::runtime_error("Cannot ClearTasks while working.") while a
  // run has started and its all-done notice has not been given.
  virtual void ClearTasks() = 0;
  virtual int TaskCount() const = 0;

  // Returns the serial of the run it began (1 for the first); every notice
  // of that run carries it. While a run goes on, nothing begins and the
  // serial is that run's.
  virtual int Start(int threadCount) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  // Ends running and paused tasks; waiting tasks never start. With `wait`
  // returns when every worker has been joined; never needs the GUI thread.
  virtual void Stop(bool wait) = 0;

  virtual TThreadPriority ThreadPriority() const = 0;
  virtual void SetThreadPriority(TThreadPriority priority) = 0;
  virtual bool Preview() const = 0;
  virtual void SetPreview(bool on) = 0;

  TProgressEvent OnProgress;
  TTerminateEvent OnTerminate;
  TPriorityRefusedEvent OnPriorityRefused;
};

}  // namespace orbanu
