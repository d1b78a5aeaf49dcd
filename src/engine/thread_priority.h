#pragma once
// Scheduling of the calling thread for a TThreadPriority: tpIdle is
// SCHED_IDLE, tpLowest nice 19, tpLower nice 10, tpNormal as inherited.
// Threads that the codecs start later inherit it.

#include <string>

#include "media/engine_records.h"

namespace orbanu {

// Throws EngineError when the system refuses.
void ApplyThreadPriority(TThreadPriority priority);

}  // namespace orbanu
