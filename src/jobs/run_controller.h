#pragma once
// The conversion run: Start, Stop, Pause and Resume, and the engine's
// progress and end notices, over the job rows and the slots beneath them.

#include "platform/engine/engine_records.h"

namespace orbanu {

class ControlGroups;
class IConversionEngine;
class JobListModel;
class JobSlots;
class MmoLog;

// What the run works with; all outlive the controller.
struct RunServices {
  IConversionEngine& engine;
  JobListModel& rows;
  JobSlots& jobSlots;
  MmoLog& log;  // `mmoLog`
  ControlGroups& groups;
};

class RunController {
 public:
  explicit RunController(const RunServices& services);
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
  RunServices s_;
};

}  // namespace orbanu
