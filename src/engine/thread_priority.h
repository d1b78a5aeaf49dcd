#pragma once
// Scheduling of the calling thread for a TThreadPriority: tpIdle is
// SCHED_IDLE, tpLowest nice 19, tpLower nice 10, tpNormal as inherited;
// never more favoured than the program was started with (under nice 19
// every one stays 19). Threads that the codecs start later inherit it.

#include <string>

#include "media/engine_records.h"

namespace orbanu {

// Throws EngineError the first time the system refuses, and only then.
void ApplyThreadPriority(TThreadPriority priority);

}  // namespace orbanu
