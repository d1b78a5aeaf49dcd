#pragma once
// What happens when a run has ended, from "转换完成后：".

namespace orbanu {

enum class AfterRunAction { OpenOutputFolder, PowerOff, Nothing };

// `itemIndex` of "转换完成后：" when the run ends: 0 opens the output folder,
// 1 powers the computer off, anything else does nothing. A run the user
// stopped never powers off: the stop says they are at the machine.
inline AfterRunAction AfterRunActionOf(int itemIndex, bool stopped) {
  if (itemIndex == 0) return AfterRunAction::OpenOutputFolder;
  if (itemIndex == 1 && !stopped) return AfterRunAction::PowerOff;
  return AfterRunAction::Nothing;
}

}  // namespace orbanu
