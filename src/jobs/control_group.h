#pragma once
// The eight groups of the main window's controls that a run switches on and
// off together.

namespace orbanu {

enum class ControlGroup { Add, Delete, Rename, Clear, Start, Stop, Pause, Resume };
inline constexpr int kControlGroupCount = 8;

}  // namespace orbanu
