#include "jobs/run_controller.h"

#include "platform/engine/conversion_engine.h"

namespace orbanu {

RunController::RunController(IConversionEngine& engine, JobListModel& rows, JobSlots& jobSlots, MmoLog& log)
    : engine_(engine), rows_(rows), slots_(jobSlots), log_(log) {}

void RunController::DetachAndStop() {
  engine_.OnProgress = nullptr;
  engine_.OnTerminate = nullptr;
  engine_.Stop(true);
}

}  // namespace orbanu
