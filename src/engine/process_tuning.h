#pragma once
// Settings of the whole process that the engine's memory relies on: the
// program sets the allocator once at its start, and each run says whether
// its tasks use huge pages.

namespace orbanu {

// Pictures are large blocks that live for a few frames. Under glibc's sliding
// mmap threshold they would come from the worker threads' heaps, which keep
// the holes between them; a fixed threshold gives each back when freed.
// Called once by the program (and by the tests and benchmarks that measure
// the engine's memory) before any task runs.
void TuneAllocator();

// x264 asks for huge pages for its picture planes, and each is rounded up to
// 2 MB: about 11 MB more per task at 720p. A task alone keeps them (fewer
// address-translation misses); tasks side by side go without, as their
// memory adds up while the speed is the same. Set by each run, as the number
// of its tasks at once decides.
void UseHugePages(bool use);

}  // namespace orbanu
