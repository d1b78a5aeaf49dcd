#pragma once
// The eight groups of the main window's controls that a run switches on and
// off together.

namespace orbanu {

enum class ControlGroup { Add, Delete, Rename, Clear, Start, Stop, Pause, Resume };
inline constexpr int kControlGroupCount = 8;

// Switches each group's controls together.
class GroupSwitches {
 public:
  virtual ~GroupSwitches() = default;
  virtual void Switch(ControlGroup group, bool on) = 0;
  // As Switch, leaving the group's speed button as it is (the end of a run
  // switches Delete and Rename off this way).
  virtual void SwitchKeepingSpeedButton(ControlGroup group, bool on) = 0;
};

}  // namespace orbanu
