#include "jobs/run_controller.h"

#include "platform/engine/conversion_engine.h"

namespace orbanu {

RunController::RunController(const RunServices& services) : s_(services) {}

void RunController::DetachAndStop() {
  s_.engine.OnProgress = nullptr;
  s_.engine.OnTerminate = nullptr;
  s_.engine.Stop(true);
}

}  // namespace orbanu
