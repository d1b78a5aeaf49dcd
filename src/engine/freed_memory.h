#pragma once
// Giving memory that tasks freed back to the system.

namespace orbanu {

// Trims the allocator's heaps; safe from any thread, one trim at a time.
void ReturnFreedMemory();

}  // namespace orbanu
