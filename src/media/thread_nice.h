#pragma once
// The nice value of threads on Linux, where each thread has its own: no
// thread of the program is ever given more of the processor than the
// program was started with.

namespace orbanu {

// The nice the program was started with: its main thread's, which the
// program never changes.
int ProgramNice();

// Gives the calling thread nice `wanted`, or the program's own or its
// present one where either is higher (less favoured): never raises its
// priority above the program's, and never above what it has unless
// something raised it past the program's. Returns 0, or the errno of a
// refusal.
int LowerCallingThread(int wanted);

}  // namespace orbanu
