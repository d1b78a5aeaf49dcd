#pragma once
// The conversion run: Start, Stop, Pause and Resume, and the engine's
// progress and end notices, over the job rows and the slots beneath them.

#include "platform/engine/engine_records.h"

namespace orbanu {

class IConversionEngine;
class JobListModel;
class JobSlots;
class MmoLog;

class RunController {
 public:
  RunController(IConversionEngine& engine, JobListModel& rows, JobSlots& jobSlots, MmoLog& log);
  RunController(const RunController&) = delete;
  RunController& operator=(const RunController&) = delete;

  // Handlers.
  void Start() {}
  void Stop() {}
  void Pause() {}
  void Resume() {}
  void Progress(const TProgressInfo&) {}
  void Terminate(const TTerminateInfo&) {}

  // The main window closes: the engine's notices are detached first, so a
  // run ended by the close reaches no handler and changes no row, then the
  // engine stops its tasks and waits for them.
  void DetachAndStop();

 private:
  IConversionEngine& engine_;
  JobListModel& rows_;
  JobSlots& slots_;
  MmoLog& log_;
};

}  // namespace orbanu
