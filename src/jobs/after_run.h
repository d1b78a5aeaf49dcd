#pragma once
// What happens when a run has ended, from "转换完成后：".

#include <iterator>

namespace orbanu {

enum class AfterRunAction { OpenOutputFolder, PowerOff, Nothing };

// The items of "转换完成后：" in their order, each with what it does.
struct AfterRunChoice {
  const char* caption;
  AfterRunAction action;
};
inline constexpr AfterRunChoice kAfterRunChoices[] = {
    {"打开输出文件夹", AfterRunAction::OpenOutputFolder},
    {"关闭计算机", AfterRunAction::PowerOff},
    {"不进行任何操作", AfterRunAction::Nothing},
};

// The action of item `itemIndex` when the run ends; no item does nothing. A
// run the user stopped never powers off: the stop says they are at the
// machine.
inline AfterRunAction AfterRunActionOf(int itemIndex, bool stopped) {
  if (itemIndex < 0 || itemIndex >= static_cast<int>(std::size(kAfterRunChoices))) return AfterRunAction::Nothing;
  const AfterRunAction action = kAfterRunChoices[itemIndex].action;
  return action == AfterRunAction::PowerOff && stopped ? AfterRunAction::Nothing : action;
}

}  // namespace orbanu
