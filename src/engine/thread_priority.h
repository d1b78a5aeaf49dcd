#pragma once
// Scheduling of the calling thread for a TThreadPriority: tpIdle is
// SCHED_IDLE, tpLowest nice 19, tpLower nice 10, tpNormal as inherited;
// never more favoured than the program was started with (under nice 19
// every one stays 19). Threads that the codecs start later inherit it.

#include "media/engine_records.h"

namespace orbanu {

// 0, or the errno of the system's refusal.
int ApplyThreadPriority(TThreadPriority priority);

// For tests: every later ApplyThreadPriority of a priority other than
// tpNormal fails with `error`, as a system that refuses it; 0 ends that.
void ForceThreadPriorityRefusal(int error);

}  // namespace orbanu
