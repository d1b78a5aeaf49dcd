/*
 * Applies the process-wide allocator and huge-page settings through glibc's mallopt and Linux
 * prctl.
 */
#include "engine/process_tuning.h"

#include <malloc.h>
#include <sys/prctl.h>

namespace orbanu {

void TuneAllocator() { mallopt(M_MMAP_THRESHOLD, 256 * 1024); }

void UseHugePages(bool use) { prctl(PR_SET_THP_DISABLE, use ? 0 : 1, 0, 0, 0); }

}  // namespace orbanu
