#pragma once
// The memory the process may take: the machine's, or less when a control
// group it is in (or a group above that one) sets a limit. Both control
// group versions are read, where /proc/self/mountinfo says they are mounted.

#include <cstdint>
#include <string>

namespace orbanu {

// The lowest memory limit set on the process's control groups or any group
// above them, as the files under `root` tell it (the empty root is the real
// /proc and /sys; tests give a folder of their own). 0 when none is set.
uint64_t ControlGroupMemoryLimit(const std::string& root = {});

// The machine's memory, or the control groups' limit when lower.
uint64_t MemoryForProcess();

}  // namespace orbanu
